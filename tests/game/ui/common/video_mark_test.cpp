// Every button that starts a rewarded video carries the one video mark, looked for in the
// views' templates as the game builds them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "game/content/view_ids.h"
#include "game/scene_context_fixture.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/game_views.h"

namespace Varnel {
namespace {

struct RewardedButton {
    const char* name;
    const char* view;
    const char* button;  // the button's object, by name, somewhere in the view
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it, failures would show the struct's raw bytes.
void PrintTo(const RewardedButton& c, std::ostream* os) {
    *os << c.name;
}

// Searches depth first and returns the first match, or null when there is none. The root's own
// name is not compared. A child is compared before its descendants, so with duplicate names the
// earliest in this order wins.
engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (engine::GameObject* found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Checks the object's own text first, then its descendants, so the mark may sit on a label nested
// inside the button. Active state is not looked at: a mark on a hidden child counts too.
bool CarriesMark(engine::GameObject& object, const std::string& mark) {
    if (const auto* text = object.GetComponent<engine::Text>();
        text && text->text().find(mark) != std::string::npos) {
        return true;
    }
    for (const auto& child : object.Children()) {
        if (CarriesMark(*child, mark)) {
            return true;
        }
    }
    return false;
}

class VideoMarkTest : public ::testing::TestWithParam<RewardedButton> {
  protected:
    VideoMarkTest() {
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        ctx.emplace(testing::PlaceSceneContext(rt));
        RegisterGameViews(*ctx);
    }

    // Members are destroyed in reverse order, so declaring this before rt keeps it alive while the
    // runtime goes down. It is optional because the context needs rt, which does not exist yet at
    // this point; the constructor body fills it.
    std::optional<SceneContext> ctx;  // outlives the runtime's views
    engine::Runtime rt;
    Korvane::UIManager* views = nullptr;
};

// Caches the view without opening it, then searches the whole layer tree. Each parameter gets a
// fresh runtime with one view cached, so a name shared by several screens, such as HintButton, is
// looked up among that view's objects.
TEST_P(VideoMarkTest, TheButtonSaysAVideoComes) {
    const RewardedButton& c = GetParam();
    ASSERT_TRUE(views->TryCacheView(c.view)) << c.view;
    engine::GameObject* layers = views->RootCanvas()->gameObject();
    engine::GameObject* button = FindDeep(*layers, c.button);
    ASSERT_NE(button, nullptr) << c.view << " has no " << c.button;
    EXPECT_TRUE(CarriesMark(*button, VideoMark::Markup()));
}

// The list is kept by hand: a new rewarded button is covered only once it has a row here. The
// first field becomes the test's name suffix, which GoogleTest requires to be unique, hence the
// separate names for the three HintButton rows.
INSTANTIATE_TEST_SUITE_P(
    Buttons, VideoMarkTest,
    ::testing::Values(RewardedButton{"Continue", ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI, "Continue"},
                      RewardedButton{"ChallengeHint", ViewIds::CHALLENGE_MODE_MENU_UI,
                                     "HintButton"},
                      RewardedButton{"ExtraTime", ViewIds::CHALLENGE_MODE_MENU_UI, "TimeAdsButton"},
                      RewardedButton{"EndlessHint", ViewIds::ENDLESS_MENU, "HintButton"},
                      RewardedButton{"NewElementBubble", ViewIds::ENDLESS_MENU, "NewElementBubble"},
                      RewardedButton{"DailyHint", ViewIds::DAILY_MENU, "HintButton"},
                      RewardedButton{"Claim", ViewIds::FIVE_PACK_ELEMENT_POPUP_UI, "Claim"},
                      RewardedButton{"Unlock", ViewIds::HOT_CRAFT_SELECTION_MENU, "AdsUnlock"},
                      RewardedButton{"MissionReward", ViewIds::MISSION_COMPLETE_POPUP_UI, "Ads"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace Varnel
