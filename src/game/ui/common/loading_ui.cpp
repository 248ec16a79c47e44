/*
 * Builds the loading screen and drives its two moving parts, the bar and the caption. Build makes
 * the objects and keeps handles to those that change later. OnOpen empties the bar and starts the
 * caption routine, which runs for as long as `_isLoading` holds. Fill to 1 and ShowProblem both
 * clear that flag, so the routine ends at its next wake and the caption they wrote stays.
 */
#include "game/ui/common/loading_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/common_look.h"
#include "game/ui/common/loading_animation.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Caption returns a reference, so the case without a text needs a string that outlives the call.
const std::string EMPTY;

}  // namespace

LoadingUI* LoadingUI::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<LoadingUI>();
    AddBox(root, Style::PAPER);  // covers everything, takes every touch

    engine::GameObject* group =
        CreateRect(root, "LoadingGroup", CENTER, {}, CommonLook::LOADING_GROUP_SIZE);
    view->_goLoadingGroup = group;

    engine::GameObject* emojiRow =
        CreateRect(*group, "Elements", TOP, {0, 0},
                   {CommonLook::LOADING_GROUP_SIZE.x, CommonLook::LOADING_ROW_HEIGHT});
    std::vector<engine::GameObject*> elements;
    for (int i = 0; i < 4; ++i) {
        // Centres the four on the row: with a spacing of 200 the offsets are -300, -100, 100 and
        // 300.
        engine::GameObject* element = CreateRect(
            *emojiRow, "Element", CENTER, {(i - 1.5f) * CommonLook::LOADING_ELEMENT_SPACING, 0},
            {CommonLook::LOADING_ELEMENT_SIZE, CommonLook::LOADING_ELEMENT_SIZE});
        auto* picture = element->AddComponent<engine::Image>();
        picture->emojiIndex = CommonLook::STARTING_ELEMENT_PICTURES[i];
        picture->raycastTarget = false;
        elements.push_back(element);
    }
    emojiRow->AddComponent<LoadingAnimation>()->SetObjects(elements);

    CreateLabel(*group, "Title", "Elemix", {.size = CommonLook::LOADING_TITLE_SIZE, .bold = true},
                TOP, {0, CommonLook::LOADING_TITLE_TOP},
                {CommonLook::LOADING_GROUP_SIZE.x, CommonLook::LOADING_TITLE_HEIGHT});

    engine::GameObject* track = CreateRect(*group, "Bar", TOP, {0, CommonLook::LOADING_BAR_TOP},
                                           CommonLook::LOADING_BAR_SIZE);
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    engine::Image* fill =
        AddBox(*CreateStretched(*track, "Fill"), Style::ACCENT, engine::RoundedRectCommand::PILL);
    fill->raycastTarget = false;
    fill->SetFillAmount(0.0f);
    view->_fill = fill;

    view->_txtLoading = CreateLabel(
        *group, "Caption", CAPTION, {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP,
        {0, CommonLook::LOADING_CAPTION_TOP},
        {CommonLook::LOADING_GROUP_SIZE.x, CommonLook::LOADING_CAPTION_HEIGHT});
    return view;
}

void LoadingUI::OnOpen() {
    BaseUIView::OnOpen();
    _isLoading = true;
    // A fill left from an earlier opening would go on writing to the bar after the reset below.
    _fillTween.Kill();
    if (_fill) {
        _fill->SetFillAmount(0.0f);
    }
    StartRoutine(AnimateCaption(this));
}

engine::Routine LoadingUI::AnimateCaption(engine::Handle<LoadingUI> self) {
    while (self && self->_isLoading) {
        // The count moves before it is shown, so a first opening begins at one dot. OnOpen does
        // not reset it: a later opening carries on from the last count.
        self->_curDotNumber = self->_curDotNumber >= MAX_DOTS ? 0 : self->_curDotNumber + 1;
        self->SetCaption(self->_curDotNumber);
        co_await engine::WaitForSeconds{DOT_SECONDS};
    }
}

void LoadingUI::SetCaption(int dots) {
    if (_txtLoading) {
        _txtLoading->SetText(std::string(CAPTION) + std::string(static_cast<size_t>(dots), '.'));
    }
}

engine::WaitUntil LoadingUI::Fill(float value, float duration) {
    // Takes effect as the fill starts, not when the bar arrives. The comparison is exact, so a
    // target of 0.99 leaves the dots running.
    if (value == 1.0f) {
        _isLoading = false;
        SetCaption(MAX_DOTS);
    }
    engine::Image* fill = _fill.Get();
    if (!fill) {
        // With no bar to fill, the wait is already over, so a caller awaiting it is not stuck.
        return engine::WaitUntil{[] { return true; }};
    }
    // One fill at a time: a new target replaces the old one (whose waiters are released).
    _fillTween.Kill();
    // The lambdas below run on later frames, when the image may be gone, so they hold a handle and
    // not the raw pointer.
    engine::Handle<engine::Image> image = fill;
    auto tween = engine::DOFloat(
        fill->gameObject(), [image] { return image ? image->FillAmount() : 0.0f; },
        [image](float amount) {
            if (image) {
                image->SetFillAmount(amount);
            }
        },
        value, duration);
    tween->SetEase(engine::Ease::Linear);
    _fillTween = tween->Handle();
    return tween->AwaitCompletion();
}

void LoadingUI::ShowProblem(const std::string& text) {
    _isLoading = false;
    // Freezes the bar where it stands and releases whoever awaits the fill, so the end of that
    // wait does not prove that the bar reached its target.
    _fillTween.Kill();
    if (_txtLoading) {
        _txtLoading->SetText(text);
    }
}

float LoadingUI::FillAmount() const {
    return _fill ? _fill->FillAmount() : 0.0f;
}

const std::string& LoadingUI::Caption() const {
    return _txtLoading ? _txtLoading->text() : EMPTY;
}

}  // namespace Varnel
