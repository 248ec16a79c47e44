/*
 * Shows one element's card and, below it, a scrolling list of the recipes that make it. Build
 * creates the parts, then Init looks up the recipe text for an id, splits it into entries and
 * switches between the list and the "no recipes" note. The scroll list calls back into this class
 * for its rows, which read those same entries, so Init must store them before it reloads the list.
 */
#include "game/ui/library/recipe_menu.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/all_config.h"
#include "game/content/recipe_helper.h"
#include "game/content/tsv_reader.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/library/library_look.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/library/recipe_item_view.h"
#include "game/ui/library/screen_top_bar.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float ELEMENT_TOP = TOP_BAR_BOTTOM + LibraryLook::ELEMENT_GAP;
// Leaves room for the large card between the top bar and the list; the note hangs from the same
// line.
constexpr float LIST_TOP = ELEMENT_TOP + ElementLook::LARGE_CARD_SIZE.y + LibraryLook::RECIPES_GAP;

}  // namespace

RecipeMenu* RecipeMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<RecipeMenu>();
    menu->_ctx = &ctx;
    AddScreenBackground(root);
    const ScreenTopBar bar = CreateScreenTopBar(root, "Recipes");
    menu->_btnBack = bar.back;
    menu->_btnSetting = bar.settings;
    menu->_elementUIView = ElementUIView::Create(
        root, "Element", TOP, {0.0f, ELEMENT_TOP}, ElementLook::LARGE_CARD_SIZE,
        {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});

    engine::GameObject* viewport = CreateStretched(root, "Scroller");
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMin({0.0f, LIST_TOP});
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMax(
        {0.0f, -LibraryLook::RECIPES_BOTTOM_MARGIN});
    auto* scroller = viewport->AddComponent<engine::ScrollList>();
    scroller->SetDelegate(menu);
    menu->_scroller = scroller;
    menu->_goTxtNoRecipes =
        CreateLabel(root, "NoRecipes", "No recipe makes this element.",
                    {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                    {0.0f, LIST_TOP + LibraryLook::NO_RECIPES_DROP}, LibraryLook::EMPTY_NOTE_BOX)
            ->gameObject();

    engine::Handle<RecipeMenu> self(menu);
    // Captures a handle and tests it, so the click does not call into a menu that is already
    // destroyed.
    menu->_btnBack->onClick.Subscribe([self] {
        ViewCalls::PlayClickSound();
        if (self) {
            self->CloseSelf(false);
        }
    });
    // Captures the context's address, not the menu, so the context must outlive this button's
    // subscription.
    menu->_btnSetting->onClick.Subscribe([ctx = &ctx] {
        ViewCalls::PlayClickSound();
        ctx->views.Open(ViewIds::SETTING_POPUP);
    });
    return menu;
}

// Can be called again for another element: the card, note, entries and list are all set anew on
// each call. Build must have run first, as it sets the context used here.
void RecipeMenu::Init(const std::string& id) {
    _id = id;
    SetViewData(_elementUIView, _ctx->gameManager, id);
    _recipe.clear();
    const AllConfig& config = _ctx->allConfig;
    // Copies the result into a string the menu owns; an element with no recipe entry ends up with
    // empty text, the same as one whose entry is blank.
    _recipe = std::string(
        RecipeHelper::GetRecipeCreatedBy(id, config.RecipeCreatedByConfig().RecipeData().recipeDic)
            .value_or(""));
    const bool hasRecipes = !_recipe.empty();
    if (engine::GameObject* notice = _goTxtNoRecipes.Get()) {
        notice->SetActive(!hasRecipes);
    }
    // Semicolons part the recipes and commas the fields within one: "a,b,c;d,e,c" becomes two
    // entries, "a,b,c" and "d,e,c", each split further by its row.
    _datas = hasRecipes ? SplitCellList(_recipe, ';') : std::vector<std::string>{};
    if (engine::ScrollList* scroller = _scroller.Get()) {
        // The list is switched on before it reloads, and stays hidden without a reload when there
        // is nothing to show.
        scroller->gameObject()->SetActive(hasRecipes);
        if (hasRecipes) {
            scroller->ReloadData(0.0f);
        }
    }
}

int RecipeMenu::GetNumberOfCells(engine::ScrollList&) {
    return static_cast<int>(_datas.size());
}

float RecipeMenu::GetCellViewSize(engine::ScrollList&, int) {
    return RecipeItemView::ROW_HEIGHT;
}

engine::ScrollCellView* RecipeMenu::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    auto* row = static_cast<RecipeItemView*>(
        list.GetCellView(RecipeItemView::CELL_IDENTIFIER, &RecipeItemView::Create));
    row->gameObject()->SetName("Cell " + std::to_string(dataIndex));
    // Indexes without a check, so it counts on the list asking only for rows below
    // GetNumberOfCells.
    row->SetData(_ctx->gameManager, _datas[static_cast<size_t>(dataIndex)]);
    return row;
}

bool RecipeMenu::IsNoRecipesShown() const {
    engine::GameObject* notice = _goTxtNoRecipes.Get();
    return notice && notice->activeSelf();
}

}  // namespace Varnel
