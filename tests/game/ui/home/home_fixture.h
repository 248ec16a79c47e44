#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"
#include "game/scene_context_fixture.h"
#include "game/ui/common/common_views.h"
#include "game/ui/common/toast_message_ui.h"
#include "game/ui/home/home_menu.h"
#include "game/ui/home/home_views.h"
#include "services/analytics/analytics_manager.h"

namespace Varnel::testing {

// The four starting elements and enough others to reach the challenge unlock.
inline ContentTables HomeCatalogue() {
    ContentTables tables;
    ElementData elements;
    const char* starters[] = {"B", "C", "D", "E"};
    for (int i = 0; i < 4; ++i) {
        elements.elementDic.insert_or_assign(starters[i], ElementInfo{i, starters[i], 1});
    }
    for (char letter = 'F'; letter <= 'Z'; ++letter) {
        elements.elementDic.insert_or_assign(std::string(1, letter),
                                             ElementInfo{letter, "Other", 2});
    }
    const int count = static_cast<int>(elements.elementDic.size());
    tables.elementConfig = ElementDataSO(count, elements, {{0, count}});
    return tables;
}

// Writes down the names of the events the game sends.
class RecordingAnalytics : public services::IAnalyticsService {
  public:
    explicit RecordingAnalytics(std::vector<std::string>* events) : _events(events) {}
    void LogEvent(const std::string& name) override { _events->push_back(name); }
    void LogEvent(const std::string& name, const services::AnalyticsParameters&) override {
        _events->push_back(name);
    }

  private:
    std::vector<std::string>* _events;
};

// A view that only marks its identifier as part of this build.
class StandInView : public Korvane::BaseUIView {};

// The home screen's templates in the current runtime, built with `ctx`.
inline void RegisterHomeScreen(const SceneContext& ctx) {
    RegisterCommonViews();
    RegisterHomeViews(ctx);
}

// A runtime with the view manager, the records of a new player, the combination service
// and analytics, and the home screen's templates.
class HomeTest : public ::testing::Test {
  protected:
    static constexpr double DT = 1.0 / 60.0;

    HomeTest() {
        views = Place<Korvane::UIManager>("UIManager");
        Place<AllConfig>("AllConfig")->SetTables(HomeCatalogue());
        AllConfig::I()->Init();
        user = Place<UserData>("UserData");
        user->SetData("");
        minigame = Place<MinigameSaveData>("MinigameSaveData");
        minigame->SetData("");
        hot = Place<HotModeSaveData>("HotModeSaveData");
        hot->SetData("");
        game = Place<GameManager>("GameManager");
        Place<services::AnalyticsManager>("AnalyticsManager")
            ->SetService(std::make_unique<RecordingAnalytics>(&events));
        ctx.emplace(PlaceSceneContext(rt));
        RegisterHomeScreen(*ctx);
        rt.Frame(DT);
    }

    ~HomeTest() override {
        for (const std::string& id : standIns) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
    }

    template <class T>
    T* Place(const std::string& name) {
        return rt.CreateGameObject(name)->AddComponent<T>();
    }

    // Makes `identifier` part of this build with an empty screen.
    void StandIn(const std::string& identifier) {
        standIns.push_back(identifier);
        Korvane::ViewRegistry::I()->Register<StandInView>(
            identifier, Korvane::EUILayer::Menu,
            [](engine::GameObject& root) { return root.AddComponent<StandInView>(); });
    }

    // A "Game" scene with one marker object; counts its loads.
    void RegisterGameScene() {
        rt.RegisterScene("Game", [this](engine::Scene&) {
            ++gameSceneLoads;
            rt.CreateGameObject("PlayField");
        });
    }

    HomeMenu* OpenHome() {
        HomeMenu* home = views->Open<HomeMenu>(HomeMenu::IDENTIFIER);
        rt.Frame(DT);
        return home;
    }

    // A tap through the real raycast path, at the centre of the button.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const engine::Rect r =
            button->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        rt.Frame(DT, [at](engine::Input& in) {
            in.FeedPointerMove(at);
            in.FeedPointerDown(at);
        });
        rt.Frame(DT, [at](engine::Input& in) { in.FeedPointerUp(at); });
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / DT + 0.5);
        rt.Advance(frames, DT);
    }

    std::string ToastText() const {
        Korvane::BaseUIView* toast = nullptr;
        if (!views->IsSpecificViewShown(ToastMessageUI::IDENTIFIER, toast)) {
            return {};
        }
        return static_cast<ToastMessageUI*>(toast)->Message();
    }

    void UnlockElements(size_t count) {
        for (const auto& [id, info] : AllConfig::I()->ElementConfig().ElementData().elementDic) {
            if (user->ElementsUnlocked().size() >= count) {
                break;
            }
            user->UnlockNewElement(id, false);
        }
    }

    std::vector<std::string> events;  // before rt: the analytics service writes here
    std::vector<std::string> standIns;
    int gameSceneLoads = 0;
    std::optional<SceneContext> ctx;  // outlives the runtime's views
    engine::Runtime rt;
    Korvane::UIManager* views = nullptr;
    UserData* user = nullptr;
    MinigameSaveData* minigame = nullptr;
    HotModeSaveData* hot = nullptr;
    GameManager* game = nullptr;
};

}  // namespace Varnel::testing
