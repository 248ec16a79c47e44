// Sharing from the daily result card and from the element popup: the picture handed to the
// platform's share target, the clipboard text, and the toast that says where it went.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "daily_fixture.h"
#include "framework/device/share_target.h"
#include "game/ui/common/toast_message_ui.h"
#include "game/ui/daily/daily_result_popup.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/share/share_card.h"

namespace Varnel::testing {
namespace {

// Keeps what it is handed, as a share sheet would take it.
class RecordingShareTarget : public Korvane::ShareTarget {
  public:
    // Decodes the file while the call is still running, so the test checks a picture that can be
    // read, not just a path that was passed on.
    Outcome SharePicture(const std::filesystem::path& png, const std::string& fileName,
                         const std::string& text) override {
        SDL_Surface* picture = IMG_Load(png.c_str());
        // A file that does not load gives a zero size, which then fails the tests' 1080 by 1350
        // check instead of stopping here.
        size = picture
                   ? engine::Vec2{static_cast<float>(picture->w), static_cast<float>(picture->h)}
                   : engine::Vec2{};
        SDL_FreeSurface(picture);
        name = fileName;
        sharedText = text;
        return {true, "Shared " + fileName};
    }
    bool CopyText(const std::string& text) override {
        copied = text;
        return true;
    }

    engine::Vec2 size;
    std::string name;
    std::string sharedText;
    std::string copied;
};

class DailyShareTest : public DailyFixture {
  protected:
    void SetUp() override {
        DailyFixture::SetUp();
        // Only the address is handed over, so `target` must stay alive until TearDown replaces it.
        Korvane::ShareTarget::Use(&target);
    }
    void TearDown() override {
        // Taken out before the fixture goes down, because `target` is destroyed with this test
        // object and the pointer would be left dangling.
        Korvane::ShareTarget::Use(nullptr);
        DailyFixture::TearDown();
    }
    RecordingShareTarget target;
};

TEST_F(DailyShareTest, TheResultCardSharesASpoilerFreePictureAndCopiesItsText) {
    TryInVain();
    PlayToTheTarget();
    auto* result = Shown<DailyResultPopup>(DailyResultPopup::IDENTIFIER);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->ShareButton(), nullptr);
    result->ShareButton()->onClick.Invoke();
    Frame();

    const DailyResult& standing = *daily->ResultOn(Day(DAILY_TODAY));
    // Built from the stored result with the game's own DailyShareText, so this checks that the
    // right tries and par reach the share, not how the text is worded.
    const std::string text = DailyShareText({DAILY_TODAY, standing.tries, standing.par, 1});
    EXPECT_EQ(target.copied, text);
    EXPECT_EQ(target.sharedText, text);
    EXPECT_EQ(target.name, std::string("elemix-daily-") + DAILY_TODAY + ".png");
    EXPECT_EQ(target.size, (engine::Vec2{1080.0f, 1350.0f}));
    // Looked up through the session's puzzle, so the check follows whatever target the day has.
    const std::string targetName =
        config->ElementConfig().ElementData().elementDic.at(Session().puzzle->targetId).name;
    EXPECT_EQ(text.find(targetName), std::string::npos) << "the day's target stays secret";
    auto* toast = Shown<ToastMessageUI>(ToastMessageUI::IDENTIFIER);
    ASSERT_NE(toast, nullptr) << "the player is told where the picture went";
}

TEST_F(DailyShareTest, TheElementPopupSharesTheElementsCard) {
    auto* popup = views->Open<CombinationPopup>(CombinationPopup::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    popup->Init("B");
    ASSERT_NE(popup->ShareButton(), nullptr);
    popup->ShareButton()->onClick.Invoke();
    Frame();
    EXPECT_EQ(target.name, std::string("elemix-B-") + DAILY_TODAY + ".png");
    EXPECT_EQ(target.size, (engine::Vec2{1080.0f, 1350.0f}));
    // The reverse of the daily card: here the element's name has to be in the text.
    EXPECT_NE(target.sharedText.find(config->ElementConfig().ElementData().elementDic.at("B").name),
              std::string::npos);
    // Each test gets a fresh recorder, so an empty string here means nothing was copied earlier
    // either.
    EXPECT_TRUE(target.copied.empty()) << "an element's card puts nothing on the clipboard";
}

}  // namespace
}  // namespace Varnel::testing
