// Share cards: what an element's card says, the daily card's text, the card's layout for a
// long name and at the largest text, the picture it draws, and where the desktop keeps it.

#include "game/ui/share/share_card.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/files/scratch_folder.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_builder.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/device/share_target.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/content/recipe_helper.h"
#include "game/progress/user_data.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/share/share_look.h"
#include "game/ui/share/share_picture.h"
#include "support/generated_content.h"

namespace Varnel::testing {
namespace {

// Half a unit of slack on each edge absorbs layout rounding: an inner left edge at -0.4 against an
// outer one at 0 still counts as inside, one at -0.6 does not. The outer rectangle comes first.
bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.Right() <= outer.Right() + 0.5f && inner.Bottom() <= outer.Bottom() + 0.5f;
}

// Strict comparisons let blocks touch: one that ends at y 100 and one that starts at y 100 do not
// overlap. Unlike Inside there is no slack, so a real overlap of any size counts.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

class ShareCardTest : public ::testing::Test {
  protected:
    // A fatal assertion here also keeps the test body from running, so the tests can use the
    // config without checking it again. The check for the content on disk comes before Load, so
    // missing content is reported as such.
    void SetUp() override {
        ASSERT_TRUE(elemix_testing::GeneratedContentExists());
        ASSERT_TRUE(config->Load());
        ASSERT_TRUE(config->Init());
        user->SetData("");
    }
    const ElementDic& Elements() const { return config->ElementConfig().ElementData().elementDic; }
    std::string NameOf(const std::string& id) const { return Elements().at(id).name; }

    // Members are built in the order they are declared, and config and user are created out of the
    // runtime, so it has to stay above them.
    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    UserData* user = runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    // A fixed day keeps the date text on the card predictable; the first test expects it as "Thu 6
    // May".
    CalendarDate day = ParseDate("2027-05-06").value();
};

TEST_F(ShareCardTest, AnElementsCardShowsThePlayersOwnRecipeAndItsSteps) {
    // Steam from Water and Fire as the catalogue has it, then as this player made it.
    const auto basic = ElementCardOf("B", *config, user, day);
    ASSERT_TRUE(basic.has_value());
    EXPECT_EQ(basic->name, NameOf("B"));
    EXPECT_FALSE(basic->recipe.has_value()) << "a basic is made from nothing";
    EXPECT_EQ(basic->steps, 0);
    EXPECT_EQ(basic->date, "Thu 6 May");

    // The test searches the loaded recipes for a pair of tier 1 elements that combines, so it does
    // not depend on one particular recipe staying in the content.
    const RecipeDic& usedIn = config->RecipeUsedInConfig().RecipeData().recipeDic;
    std::string made, first, second;
    for (const std::string& a : Define::TIER_1_ELEMENTS) {
        for (const std::string& b : Define::TIER_1_ELEMENTS) {
            const auto result = RecipeHelper::GetRecipeResult(a, b, usedIn);
            // The empty check keeps the first pair found while the loops run on, and IsCombination
            // is asked before the result is dereferenced.
            if (made.empty() && RecipeHelper::IsCombination(result)) {
                made = *result, first = a, second = b;
            }
        }
    }
    ASSERT_FALSE(made.empty());
    // The pair is saved the other way round from how it was found, while the expectation below
    // sorts the two ids. If B and C were found, the recipe is saved as C, B and the card must
    // still list B, then C.
    user->SaveRecipe(made, second, first);
    const auto card = ElementCardOf(made, *config, user, day);
    ASSERT_TRUE(card.has_value());
    ASSERT_TRUE(card->recipe.has_value());
    // Both ingredients are basics, which count 0 steps, so the one combination makes 1.
    EXPECT_EQ(card->steps, 1);
    EXPECT_EQ(std::vector<std::string>({card->recipe->first.name, card->recipe->second.name}),
              std::vector<std::string>(
                  {NameOf(std::min(first, second)), NameOf(std::max(first, second))}));

    // An unknown id must give an empty card and also name that id in the log, so the capture has
    // to surround the call.
    engine::Log::StartCapture();
    EXPECT_FALSE(ElementCardOf("no such element", *config, user, day).has_value());
    EXPECT_NE(engine::Log::StopCapture().find("no such element"), std::string::npos);
}

// One green square stands for each try up to par and a yellow one for each try beyond it: 6 tries
// at par 4 give four green and two yellow. The row stops at 20 squares, so 23 tries at par 5 give
// five green, fifteen yellow and "+3". A streak of 0 has wording of its own.
TEST(DailyShareText, KeepsTheTargetSecretAndCountsTheTriesAgainstPar) {
    struct Case {
        DailyShareCard card;
        const char* text;
    };
    const Case cases[] = {
        {{"2027-05-06", 4, 4, 1},
         "Elemix daily 2027-05-06\n🟩🟩🟩🟩\n4 tries, par 4, 1-day streak"},
        {{"2027-05-07", 6, 4, 2},
         "Elemix daily 2027-05-07\n🟩🟩🟩🟩🟨🟨\n6 tries, par 4, 2-day streak"},
        {{"2027-05-08", 23, 5, 0},
         "Elemix daily "
         "2027-05-"
         "08\n🟩🟩🟩🟩🟩🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨🟨 "
         "+3\n23 tries, par 5, No streak "
         "yet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyShareText(c.card), c.text);
    }
}

// The card on its own canvas at each text scale, with a short and a very long name: every
// label fits its box, and the blocks of the card neither overlap nor leave it.
TEST_F(ShareCardTest, TheLayoutHoldsALongNameAtTheLargestText) {
    ElementShareCard card = *ElementCardOf("B", *config, user, day);
    // B is a basic and has no recipe, so one is put in by hand, with a long ingredient name to
    // strain that part of the layout as well.
    card.recipe.emplace(ElementShareCard::Ingredient{1, "Artificial Intelligence Extraordinaire"},
                        ElementShareCard::Ingredient{2, "Fire"});
    card.steps = 7;
    for (const int percent : {100, 130}) {
        for (const std::string& name :
             {std::string("Ice"),
              std::string("Extraordinarily Long Crystalline Thunderstorm Cloud")}) {
            SCOPED_TRACE(std::to_string(percent) + "% " + name);
            Korvane::ComfortSettings comfort;
            comfort.SetTextScalePercent(percent);
            // The scope is declared before the stage, so the text scale holds while the card is
            // built and measured, and it ends with each pass, before the next scale is set.
            const Korvane::ScopedComfortSettings scope(comfort);
            card.name = name;
            GalleryStage stage(SHARE_CARD_SIZE, test_files::ScratchFolder());
            ASSERT_TRUE(stage.IsReady());
            engine::Canvas* canvas =
                engine::CreateCanvas(stage.Runtime(), "Card", engine::SortingLayer::UIMenu);
            canvas->SetSize(SHARE_CARD_SIZE);
            BuildShareCard(*canvas->gameObject(), card);
            stage.Step(0.1);
            const engine::Rect whole{0.0f, 0.0f, SHARE_CARD_SIZE.x, SHARE_CARD_SIZE.y};
            std::vector<std::pair<std::string, engine::Rect>> blocks;
            for (const auto& child : canvas->gameObject()->Children()) {
                const engine::Rect rect = engine::RectTransform::PlacementOf(*child).CanvasBounds();
                EXPECT_TRUE(Inside(whole, rect)) << child->name();
                // The band must lie inside the card like the other blocks, but it is left out of
                // the overlap check.
                if (child->name() != "Band") {
                    blocks.emplace_back(child->name(), rect);
                }
            }
            for (size_t i = 0; i < blocks.size(); ++i) {
                // Starting at i + 1 compares each pair once and never a block with itself.
                for (size_t j = i + 1; j < blocks.size(); ++j) {
                    EXPECT_FALSE(Overlap(blocks[i].second, blocks[j].second))
                        << blocks[i].first << " and " << blocks[j].first;
                }
            }
            stage.Runtime().ForEachObject([](engine::GameObject& go) {
                if (const auto* text = go.GetComponent<engine::Text>()) {
                    const engine::Rect box = engine::RectTransform::PlacementOf(go).CanvasBounds();
                    // The style is asked for with the label's own box, so the text is measured as
                    // it would be styled there, not at a nominal size. One unit of slack covers
                    // rounding.
                    const engine::Vec2 size =
                        engine::TextMetrics::Measure(text->text(), text->StyleFor({box.w, box.h}));
                    EXPECT_LE(size.x, box.w + 1.0f) << go.name() << ": " << text->text();
                }
                return true;
            });
        }
    }
}

TEST_F(ShareCardTest, TheCardIsA1080By1350PictureWithTheBandOfItsTierFamily) {
    const std::filesystem::path file = test_files::ScratchFolder() / "card.png";
    const ElementShareCard card = *ElementCardOf("B", *config, user, day);
    ASSERT_TRUE(WriteShareCardPng(card, file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever format the
    // loader chose, and the pixel reader below relies on that. The conversion makes a new surface,
    // so the loaded one can be freed at once.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1350);
    auto pixel = [picture](int x, int y) {
        // Rows are stepped by pitch, since a row may be padded beyond its pixels. Each pixel takes
        // four bytes, so x = 2 reads bytes 8, 9 and 10.
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        return engine::Color{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
    };
    const ShareLook::Band band = ShareLook::BandFor(card.tier);
    const engine::Color corner = pixel(2, 2);
    EXPECT_NEAR(corner.r, band.from.r, 12);
    EXPECT_NEAR(corner.g, band.from.g, 12);
    EXPECT_NEAR(corner.b, band.from.b, 12);
    // The band shades to its second colour at the far corner.
    const engine::Color far = pixel(1077, 510);
    // The tolerance is twice that of the first corner.
    EXPECT_NEAR(far.r, band.to.r, 24);
    EXPECT_NEAR(far.b, band.to.b, 24);
    // Under the band, the paper.
    const engine::Color paper = pixel(20, 700);
    // The paper is held to a tight tolerance: red 0xF6 is 246, so 242 to 250 passes.
    EXPECT_NEAR(paper.r, 0xF6, 4);
    EXPECT_NEAR(paper.g, 0xF4, 4);
    EXPECT_NEAR(paper.b, 0xEF, 4);
    SDL_FreeSurface(picture);
}

// The desktop keeps shared pictures in the XDG pictures folder and never overwrites one.
TEST(DesktopShareTarget, KeepsPicturesInThePicturesFolderUnderAFreeName) {
    const std::filesystem::path scratch = test_files::ScratchFolder();
    const std::filesystem::path source = scratch / "drawn.png";
    // The content need not be a real picture, because the checks look only at results, messages
    // and file names.
    std::ofstream(source) << "png bytes";
    struct Case {
        const char* what;
        std::string userDirs;  // the user-dirs file's line; empty for none
        std::filesystem::path expected;
    };
    const std::filesystem::path home = scratch / "home";
    const Case cases[] = {
        {"the user-dirs file", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", home / "Bilder"},
        {"an absolute folder", "XDG_PICTURES_DIR=\"" + (scratch / "elsewhere").string() + "\"",
         scratch / "elsewhere"},
        {"no user-dirs file", "", home / "Pictures"},
    };
    // The value is copied into a string before setenv runs, because the pointer from getenv may
    // not survive a change to the environment.
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // The variable is cleared so that the cases are decided by the user-dirs file; the last part
    // of the test sets it directly instead.
    unsetenv("XDG_PICTURES_DIR");
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the folder keeps one case's user-dirs file from answering for the next, which
        // matters most for the case that has none.
        std::filesystem::remove_all(home / ".config");
        if (!c.userDirs.empty()) {
            std::filesystem::create_directories(home / ".config");
            // The temporary stream closes at the end of the statement, so the file is complete
            // before PicturesFolder reads it. The leading comment line checks that such lines are
            // passed over.
            std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by hand\n"
                                                               << c.userDirs << "\n";
        }
        EXPECT_EQ(Korvane::DesktopShareTarget::PicturesFolder(), c.expected);
        Korvane::DesktopShareTarget target;
        const auto first = target.SharePicture(source, "elemix-B.png", "");
        // The same name is shared twice on purpose: the first picture takes elemix-B.png and the
        // second must land beside it as "elemix-B (2).png".
        const auto second = target.SharePicture(source, "elemix-B.png", "");
        EXPECT_TRUE(first.shared);
        EXPECT_TRUE(second.shared);
        EXPECT_TRUE(std::filesystem::exists(c.expected / "elemix-B.png"));
        EXPECT_TRUE(std::filesystem::exists(c.expected / "elemix-B (2).png"));
        EXPECT_NE(first.message.find((c.expected / "elemix-B.png").string()), std::string::npos);
    }
    // A pictures folder that cannot be made: told, not crashed.
    std::ofstream(scratch / "a file") << "x";
    // The parent of this path is a regular file, so no folder can be made below it, whatever
    // rights the test runs with.
    setenv("XDG_PICTURES_DIR", (scratch / "a file" / "pictures").c_str(), 1);
    engine::Log::StartCapture();
    const auto refused = Korvane::DesktopShareTarget().SharePicture(source, "elemix-B.png", "");
    engine::Log::StopCapture();
    EXPECT_FALSE(refused.shared);
    EXPECT_EQ(refused.message, "Could not save the picture");
    // Environment variables belong to the whole process, so they are put back for the tests that
    // run after this one. The checks above are EXPECTs, which do not return early and skip this.
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace Varnel::testing
