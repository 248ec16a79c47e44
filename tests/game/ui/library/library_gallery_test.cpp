// Pictures of the library screens and the element popups on the real catalogue, written to
// <build>/gallery/library/ for people to look at; the checks only make sure each was written.
#include <gtest/gtest.h>

#include "game/ui/gallery/sample_player.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/ui/input_field.h"
#include "framework/pool/pool_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/content/recipe_helper.h"
#include "game/modes/challenge_hints.h"
#include "game/progress/user_data.h"
#include "game/scene_context_fixture.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/highlight_element_popup.h"
#include "game/ui/element/hint_step_popup.h"
#include "game/ui/element/new_element_popup.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/library/library_views.h"
#include "game/ui/library/recipe_menu.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

// Builds a player with a crafted collection on a gallery stage, then opens the library views one
// after another, steps time so each can settle, and takes a picture. The same run is repeated for
// each canvas size, with a folder for each. The steps share the list of unlocked ids and the last
// element's recipe, so their order matters. The collection size also decides how many library
// pages are written, and the final count depends on it.
constexpr size_t COLLECTION_SIZE = 40;

// Crafts, as a player would, whatever the unlocked elements make until the collection
// holds `size` elements.
// The level with the longest hint chain stands in for the challenge being played.
class LongestLevel : public IChallengeHints {
  public:
    // Keeps a copy of the level with the most hint steps. The comparison is strict, so the first
    // one met wins a tie, and with no hints in the config the level stays empty.
    explicit LongestLevel(const AllConfig& config) {
        for (const auto& [level, data] : config.MinigameConfigDic()) {
            if (data.HintStepList.size() > _level.HintStepList.size()) {
                _level = data;
            }
        }
    }
    std::string TargetElementId() const override { return _level.targetElementId; }
    std::vector<RecipeElement> GetListStep() const override { return _level.HintStepList; }
    // No challenge clock runs here, so pausing and starting it do nothing.
    void PauseCountdown() override {}
    void StartCountdown() override {}

  private:
    MinigameConfigData _level;
};

class LibraryGallery : public ::testing::TestWithParam<engine::Vec2> {};

TEST_P(LibraryGallery, WritesEveryScreenAndPopup) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    const engine::Vec2 canvas = GetParam();
    // The casts to int keep decimals out of the folder name, giving for example 1080x1920.
    const std::string size = std::to_string(static_cast<int>(canvas.x)) + "x" +
                             std::to_string(static_cast<int>(canvas.y));
    // Locals are destroyed in reverse order, so declaring this before the stage makes it live
    // longer. It is optional because its content needs the stage's runtime, which doesn't exist
    // yet.
    std::optional<SceneContext> ctx;  // outlives the stage's views
    GalleryStage stage(canvas,
                       std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "library" / size);
    ASSERT_TRUE(stage.IsReady());
    engine::Runtime& rt = stage.Runtime();
    auto* config = rt.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    ASSERT_TRUE(config->Load());
    ASSERT_TRUE(config->Init());
    rt.CreateGameObject("PoolManager")->AddComponent<Korvane::PoolManager>();
    auto* user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
    user->SetData("");
    CraftSampleCollection(*config, *user, COLLECTION_SIZE);
    // Later steps index into the unlocked ids and need a recipe for the last one, so a collection
    // that came out too small stops the test here.
    ASSERT_GE(user->ElementsUnlocked().size(), 20u);
    ctx.emplace(testing::PlaceSceneContext(rt));
    RegisterLibraryViews(*ctx);
    const std::vector<std::string> ids = user->UnlockedIds();
    Korvane::UIManager& views = stage.Views();

    auto* library = views.Open<LibraryMenu>(LibraryMenu::IDENTIFIER);
    stage.Step(0.3);
    stage.Shot("library");
    // The rest of the collection, a screenful of rows at a time, so every picture of it
    // can be looked at.
    for (int row = 4, page = 2; row * 3 < static_cast<int>(ids.size()); row += 4, ++page) {
        // The scroller counts rows, not elements. Rows hold three elements and a page four rows,
        // so the first picture covers rows 0 to 3. With 40 elements the jumps go to rows 4, 8 and
        // 12; row 16 would start at element 48.
        library->Scroller()->JumpToDataIndex(row);
        stage.Step(0.1);
        stage.Shot("library_page" + std::to_string(page));
    }
    library->Scroller()->JumpToDataIndex(0);
    library->SearchField()->SetText("st");
    stage.Step(0.1);
    stage.Shot("library_search");
    library->SearchField()->SetText("qqq");
    stage.Step(0.1);
    stage.Shot("library_search_nothing");
    library->SearchField()->SetText("");

    auto* combination = views.Open<CombinationPopup>(CombinationPopup::IDENTIFIER);
    combination->Init(ids[6]);
    stage.Step(0.6);
    stage.Shot("combination_popup");
    // Init() on the open popup swaps its element without reopening it.
    combination->Init(ids[0]);
    stage.Step(0.1);
    stage.Shot("combination_popup_starting_element");
    views.Close(combination);
    views.Close(library);

    auto* recipes = views.Open<RecipeMenu>(RecipeMenu::IDENTIFIER);
    recipes->Init(ids.back());
    stage.Step(0.3);
    stage.Shot("recipe_menu");
    recipes->Init(ids[0]);
    stage.Step(0.1);
    stage.Shot("recipe_menu_no_recipes");
    views.Close(recipes);

    std::string id1;
    std::string id2;
    // Fills id1 and id2 with the two ingredients of the newest element; the new element popup and
    // the formula popup below both use them.
    user->GetCombinationRecipe(ids.back(), id1, id2);
    auto* newElement = views.Open<NewElementPopup>(NewElementPopup::IDENTIFIER);
    newElement->Init(ids.back(), id1, id2);
    stage.Step(0.6);
    stage.Shot("new_element_popup");
    views.Close(newElement);

    const ElementDic& table = config->ElementConfig().ElementData().elementDic;
    auto* formula = views.Open<FormulaPopup>(FormulaPopup::IDENTIFIER);
    // The popup receives pointers into the config's table, not copies. at() throws if an id isn't
    // in the table.
    formula->SetData(&table.at(ids.back()), &table.at(id1), &table.at(id2));
    stage.Step(0.6);
    stage.Shot("formula_popup");
    views.Close(formula);
    // Opened again without SetData(), which gives the picture of the popup with no hint.
    views.Open<FormulaPopup>(FormulaPopup::IDENTIFIER);
    stage.Step(0.6);
    stage.Shot("formula_popup_no_hint");
    views.Close(FormulaPopup::IDENTIFIER);

    LongestLevel level(*config);
    // The callback holds a reference to the local `level`, so it is cleared again once the popup
    // is closed and before `level` goes out of scope.
    SetChallengeHints([&level] { return &level; });
    auto* hint = views.Open<HintStepPopup>(HintStepPopup::IDENTIFIER);
    hint->SetData(EGameMode::Challenge);
    stage.Step(0.6);
    stage.Shot("hint_step_popup");
    views.Close(hint);
    SetChallengeHints({});

    auto* highlight = views.Open<HighlightElementPopup>(HighlightElementPopup::IDENTIFIER);
    highlight->Init(-2.0f, 3.0f, {});
    stage.Step(0.3);
    stage.Shot("highlight_overlay");

    EXPECT_EQ(stage.Failures(), 0);
    // The three extra pages need 37 to 48 unlocked elements, so a change to COLLECTION_SIZE or to
    // the page step can change this number.
    EXPECT_EQ(stage.Written(), 15) << "twelve pictures and three more library pages";
}

INSTANTIATE_TEST_SUITE_P(BothPhoneShapes, LibraryGallery,
                         ::testing::Values(engine::Vec2{1080, 1920}, engine::Vec2{1080, 2400}));

}  // namespace
}  // namespace Varnel
