/*
 * Pages through the unlocked elements, showing each with its recipe and what is still to be found
 * with it. Build creates the widgets once, and Init must follow opening to choose the page. The
 * position `_curIndex` leads: the arrows move it, and RefreshUI derives `_id` and all the texts
 * from it. Share and the family tree then act on `_id`, and do nothing while it is empty. The
 * collection is read again on each refresh, so a page shows the record as it stands.
 */
#include "game/ui/element/combination_popup.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/share/share_actions.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/extensions.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/element/discovery_layout.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/family_tree_popup.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/round_button.h"
#include "game/ui/element/uses_left_text.h"
#include "game/ui/element/view_calls.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

const std::string EMPTY;

// A handle whose object is gone is skipped, so callers need no check of their own.
void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) {
        object->SetActive(shown);
    }
}

// Reads the object's own flag, so the answer does not depend on whether its parents are active.
bool IsShown(const engine::Handle<engine::GameObject>& go) {
    engine::GameObject* object = go.Get();
    return object && object->activeSelf();
}

}  // namespace

CombinationPopup* CombinationPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<CombinationPopup>();
    popup->_ctx = &ctx;
    const PopupFrame frame =
        CreatePopupFrame(root, ElementLook::RECIPE_POPUP_CARD_HEIGHT, "Recipe");
    popup->SetAnimator(frame.animator);

    // The discovery layout supplies the three views: the result becomes view 1 and its ingredients
    // views 2 and 3. RefreshUI relies on this order.
    const DiscoveryParts discovery = CreateDiscoveryLayout(*frame.body);
    popup->_elementUIView1 = discovery.result;
    popup->_elementUIView2 = discovery.first;
    popup->_elementUIView3 = discovery.second;
    popup->_goLine = discovery.line;
    // Takes the place of the recipe line, and RefreshUI shows at most one of the two. It is placed
    // relative to the middle of the discovery area.
    popup->_goNoRecipe =
        CreateLabel(*frame.body, "NoRecipe", "Unlocked without a recipe",
                    {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP,
                    {0.0f, DISCOVERY_HEIGHT * 0.5f + ElementLook::RECIPE_POPUP_NO_RECIPE_DROP},
                    {ElementLook::POPUP_BODY_WIDTH, ElementLook::RECIPE_POPUP_NO_RECIPE_HEIGHT})
            ->gameObject();
    // What the element still holds: its recipes left to find, and the pairs that failed.
    popup->_txtMoreToFind = CreateLabel(
        *frame.body, "MoreToFind", "",
        {.size = ElementLook::RECIPE_POPUP_FINDINGS_TEXT_SIZE, .color = Style::INK, .bold = true},
        BOTTOM, {0.0f, -ElementLook::RECIPE_POPUP_FINDINGS_BOTTOM},
        {ElementLook::POPUP_BODY_WIDTH, ElementLook::RECIPE_POPUP_FINDINGS_LINE_HEIGHT});
    popup->_txtTriedWith = CreateLabel(
        *frame.body, "TriedWith", "",
        {.size = ElementLook::RECIPE_POPUP_FINDINGS_TEXT_SIZE, .color = Style::INK_SOFT}, BOTTOM,
        {0.0f, -ElementLook::RECIPE_POPUP_TRIED_BOTTOM},
        {ElementLook::POPUP_BODY_WIDTH, ElementLook::RECIPE_POPUP_FINDINGS_LINE_HEIGHT});
    popup->_txtPage =
        CreateLabel(*frame.body, "Page", "", {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT},
                    BOTTOM, {}, ElementLook::RECIPE_POPUP_PAGE_BOX);

    const RoundButtonParts left =
        CreateRoundButton(*frame.body, "Left", "‹", TOP,
                          {-ElementLook::RECIPE_POPUP_ARROW_X, ElementLook::RECIPE_POPUP_ARROW_Y});
    const RoundButtonParts right =
        CreateRoundButton(*frame.body, "Right", "›", TOP,
                          {ElementLook::RECIPE_POPUP_ARROW_X, ElementLook::RECIPE_POPUP_ARROW_Y});
    popup->_btnLeft = left.parts.button;
    // The greyed face is an object of its own, so UpdateArrows must switch it together with the
    // button's `interactable` flag.
    popup->_goDisableBtnLeft = left.greyedFace;
    popup->_btnRight = right.parts.button;
    popup->_goDisableBtnRight = right.greyedFace;
    popup->_btnFamilyTree =
        CreateCardButton(frame, "FamilyTree", "How I got here", ButtonStyle::Secondary, 0, 2)
            .button;
    popup->_btnClose = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 1, 2).button;
    // Share sits in the card's top right corner, clear of the title.
    popup->_btnShare =
        CreateRoundButton(*frame.card, "Share", SpriteMarkup(ElementLook::SHARE_ICON), {1.0f, 0.0f},
                          ElementLook::SHARE_BUTTON_OFFSET)
            .parts.button;
    BindClick(*popup->_btnShare, popup, &CombinationPopup::OnSharePressed);

    // The click handlers go through a handle, so a click that arrives after the popup has been
    // destroyed does nothing.
    engine::Handle<CombinationPopup> self(popup);
    popup->_btnLeft->onClick.Subscribe(engine::IfAlive(self, &CombinationPopup::OnLeftPressed));
    popup->_btnRight->onClick.Subscribe(engine::IfAlive(self, &CombinationPopup::OnRightPressed));
    popup->_btnClose->onClick.Subscribe(engine::IfAlive(self, &CombinationPopup::OnClosePressed));
    popup->_btnFamilyTree->onClick.Subscribe(
        engine::IfAlive(self, &CombinationPopup::OnFamilyTreePressed));
    return popup;
}

// Turns `id` into a page number and draws that page. For an id that is not unlocked the index
// stays 0, and RefreshUI then replaces `_id` with the first element's id, or clears it when the
// collection is empty.
void CombinationPopup::Init(const std::string& id) {
    _id = id;
    _curIndex = 0;
    const ElementSaveDataDic& collection = _ctx->userData.ElementsUnlocked();
    // Copied in the record's order, as the pages follow it.
    tsl::ordered_map<std::string, ElementSaveData> unlocked(collection.begin(), collection.end());
    int index = 0;
    if (Korvane::DictionaryExtension::TryGetIndexByKey(unlocked, id, index)) {
        _curIndex = index;
    }
    // Holds the number of pages, not the index of the last one: with 5 elements it is 5 and the
    // last page has index 4.
    _lastIndex = static_cast<int>(unlocked.size());
    RefreshUI();
}

// Sets each arrow and its greyed face from `_curIndex` and `_lastIndex`. With 5 elements, index 4
// gives 4 + 1 >= 5 and the right arrow greys. With one element or none, both do.
void CombinationPopup::UpdateArrows() {
    const bool atFirst = _curIndex <= 0;
    // An empty collection has no next page either.
    const bool atLast = _curIndex + 1 >= _lastIndex;
    if (_btnLeft) {
        _btnLeft->interactable = !atFirst;
    }
    SetShown(_goDisableBtnLeft, atFirst);
    if (_btnRight) {
        _btnRight->interactable = !atLast;
    }
    SetShown(_goDisableBtnRight, atLast);
}

// Redraws the whole page from `_curIndex`, so anything that moves the index must call this
// afterwards. `_id` is set before ShowFindings runs, because the findings are looked up by it.
void CombinationPopup::RefreshUI() {
    UpdateArrows();
    const ElementSaveDataDic& collection = _ctx->userData.ElementsUnlocked();
    const int count = static_cast<int>(collection.size());
    if (_curIndex < 0 || _curIndex >= count) {
        // Nothing unlocked (or the record shrank under the popup): an empty page.
        _id.clear();
        // The empty id replaces the earlier page's elements in all three views.
        for (const auto& view : {_elementUIView1, _elementUIView2, _elementUIView3}) {
            SetViewData(view, _ctx->gameManager, std::string());
        }
        SetShown(_goLine, false);
        SetShown(_goNoRecipe, false);
        if (_txtPage) {
            _txtPage->SetText("");
        }
        ShowFindings();
        return;
    }
    // The map keeps insertion order and allows stepping by index, so a page number leads straight
    // to its element.
    _id = (collection.begin() + _curIndex)->first;
    std::string id1;
    std::string id2;
    _ctx->userData.GetCombinationRecipe(_id, id1, id2);
    const GameManager& catalogue = _ctx->gameManager;
    SetViewData(_elementUIView1, catalogue, _id);
    SetViewData(_elementUIView2, catalogue, id1);
    SetViewData(_elementUIView3, catalogue, id2);
    // Both ingredients are needed for a recipe. If either id is empty, the line is hidden and the
    // "Unlocked without a recipe" label is shown.
    const bool hasRecipe = !id1.empty() && !id2.empty();
    SetShown(_goLine, hasRecipe);
    SetShown(_goNoRecipe, !hasRecipe);
    if (_txtPage) {
        // Pages are counted from 1 for the player, so index 0 of 12 reads "1 / 12".
        _txtPage->SetText(std::to_string(_curIndex + 1) + " / " + std::to_string(count));
    }
    ShowFindings();
}

void CombinationPopup::ShowFindings() {
    UsesLeftTracker* tracker = _ctx->usesLeftTracker;
    if (engine::Text* text = _txtMoreToFind.Get()) {
        // The count needs both an element and a tracker, and the line is blank without either.
        text->SetText(_id.empty() || !tracker ? ""
                                              : UsesLeftText::MoreToFind(tracker->CountFor(_id)));
    }
    if (engine::Text* text = _txtTriedWith.Get()) {
        const EGameMode current = _ctx->gameManager.CurGameMode;
        // The popup can be open while no mode is being played, and then the failed pairs are taken
        // from Endless.
        const EGameMode mode = current != EGameMode::None ? current : EGameMode::Endless;
        text->SetText(_id.empty() ? ""
                                  : UsesLeftText::TriedWith(
                                        UsesLeftText::TriedPartnerNames(*_ctx, mode, _id)));
    }
}

const std::string& CombinationPopup::MoreToFindText() const {
    return _txtMoreToFind ? _txtMoreToFind->text() : EMPTY;
}

const std::string& CombinationPopup::TriedWithText() const {
    return _txtTriedWith ? _txtTriedWith->text() : EMPTY;
}

void CombinationPopup::OnLeftPressed() {
    ViewCalls::PlayClickSound();
    // Held at 0 even if the handler runs while the arrow is greyed.
    _curIndex = std::max(0, _curIndex - 1);
    RefreshUI();
}

void CombinationPopup::OnRightPressed() {
    ViewCalls::PlayClickSound();
    // The inner max keeps the limit from falling to -1 when there are no pages. With 5 pages,
    // index 4 gives min(4, 5) and stays at 4. With none, min(0, 1) gives 0.
    _curIndex = std::min(std::max(0, _lastIndex - 1), _curIndex + 1);
    RefreshUI();
}

void CombinationPopup::OnSharePressed() {
    ViewCalls::PlayClickSound();
    if (!_id.empty()) {
        ShareActions::ShareElement(*_ctx, _id);
    }
}

void CombinationPopup::OnFamilyTreePressed() {
    ViewCalls::PlayClickSound();
    if (_id.empty()) {
        return;
    }
    // The tree is given its element only if the view opened, and it needs Init after opening just
    // as this popup does.
    if (auto* tree = _ctx->views.Open<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER)) {
        tree->Init(_id);
    }
}

void CombinationPopup::OnClosePressed() {
    ViewCalls::PlayClickSound();
    // Closing waits for the interstitial's callback, and by then the popup may be gone, so the
    // callback goes through a handle.
    engine::Handle<CombinationPopup> self(this);
    ViewCalls::ShowInterstitial(
        engine::IfAlive(self, [](CombinationPopup& live) { live.CloseSelf(false); }),
        "close_combination");
}

// Reports what the player sees, the greyed face, and not the button's `interactable` flag.
// UpdateArrows keeps the two in step.
bool CombinationPopup::IsLeftGreyed() const {
    return IsShown(_goDisableBtnLeft);
}

bool CombinationPopup::IsRightGreyed() const {
    return IsShown(_goDisableBtnRight);
}

bool CombinationPopup::IsLineShown() const {
    return IsShown(_goLine);
}

const std::string& CombinationPopup::PageText() const {
    return _txtPage ? _txtPage->text() : EMPTY;
}

}  // namespace Varnel
