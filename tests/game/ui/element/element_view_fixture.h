#pragma once

// A runtime with the view manager, the library views, a player record and a small
// catalogue with a few recipes, driven through the real input path.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/pool_manager.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/progress/user_data.h"
#include "game/scene_context_fixture.h"
#include "game/ui/library/library_views.h"

namespace Varnel::testing {

// The four starting elements and a few results, with their symbols on the emoji sheet.
inline ContentTables RecipeCatalogue() {
    ContentTables tables;
    ElementData elements;
    const std::pair<const char*, ElementInfo> entries[] = {
        {"B", {10, "Water", 1}}, {"C", {11, "Fire", 1}},  {"D", {12, "Earth", 1}},
        {"E", {13, "Air", 1}},   {"S", {14, "Steam", 2}}, {"L", {15, "Lava", 5}},
        {"M", {16, "Mud", 3}},   {"R", {17, "Rain", 9}},  {"P", {18, "Plant", 12}},
        {"G", {19, "Stone", 6}}};
    for (const auto& [id, info] : entries) {
        elements.elementDic.insert_or_assign(id, info);
    }
    const int count = static_cast<int>(elements.elementDic.size());
    tables.elementConfig = ElementDataSO(count, elements, {{0, count}});
    RecipeCreatedByInfo createdBy;
    createdBy.recipeDic.insert_or_assign("S", "B,C,S");
    createdBy.recipeDic.insert_or_assign("L", "C,D,L;G,C,L");
    createdBy.recipeDic.insert_or_assign("M", "B,D,M");
    tables.recipeCreatedConfig = RecipeCreatedByDataSO(4, createdBy);
    return tables;
}

class ElementViewFixture : public ::testing::Test {
  protected:
    static constexpr double DT = 1.0 / 30.0;

    ElementViewFixture() {
        scene.emplace(PlaceSceneContext(rt));
        const auto before = Korvane::ViewRegistry::I()->Identifiers();
        RegisterLibraryViews(*scene);
        for (const std::string& id : Korvane::ViewRegistry::I()->Identifiers()) {
            if (std::find(before.begin(), before.end(), id) == before.end()) {
                _registered.push_back(id);
            }
        }
        config->SetTables(RecipeCatalogue());
        config->Init();
        user->SetData("");  // a new player: Water, Fire, Earth, Air
    }

    ~ElementViewFixture() override {
        for (const std::string& id : _registered) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
    }

    // Runs frames for `seconds` of game time.
    void Run(double seconds) {
        const double end = rt.clock().Time() + seconds - DT * 0.5;
        while (rt.clock().Time() < end) {
            rt.Frame(DT);
        }
    }

    // A press and release on the centre of `object`, through the event system.
    void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* rect = object->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const engine::Rect r = rect->CanvasRect();
        const engine::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        rt.Frame(DT, [centre](engine::Input& in) { in.FeedPointerDown(centre); });
        rt.Frame(DT, [centre](engine::Input& in) { in.FeedPointerUp(centre); });
    }
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->gameObject());
    }

    // Opens a view and lets its opening animation settle so taps land where it rests.
    template <class T>
    T* OpenSettled(const std::string& identifier) {
        T* view = views->Open<T>(identifier);
        Run(0.5);
        return view;
    }

    // Crafts `result` from the two ids, as the modes record it.
    void Craft(const std::string& result, const std::string& id1, const std::string& id2) {
        user->SaveRecipe(result, id1, id2);
    }

    std::vector<std::string> _registered;
    std::optional<SceneContext> scene;  // outlives the runtime's views
    engine::Runtime rt;
    Korvane::UIManager* views =
        rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
    Korvane::PoolManager* pools =
        rt.CreateGameObject("PoolManager")->AddComponent<Korvane::PoolManager>();
    AllConfig* config = rt.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    UserData* user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
};

}  // namespace Varnel::testing
