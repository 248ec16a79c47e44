/*
 * Builds the profile card and carries data both ways between it and the player's record. Build
 * creates the widgets, keeps handles to them and subscribes to the name field and the score event;
 * OnOpen then fills in the name, ranks and score from the record. Edits travel back from the field
 * through OnChangeName into the record. The subscriptions last from Build to OnDestroy, so they
 * also work while the popup is closed, whereas the ranks are read only on opening.
 */
#include "game/ui/popups/profile_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// TextOf returns a reference, so its fallback for a label that is gone must be an object that
// outlives the call.
const std::string EMPTY;

engine::InputField* CreateNameField(engine::GameObject& parent) {
    engine::GameObject* go = CreateRect(parent, "Name", TOP, {0.0f, PopupsLook::PROFILE_FIELD_TOP},
                                        {0.0f, PopupsLook::PROFILE_FIELD_HEIGHT});
    auto* rect = go->GetComponent<engine::RectTransform>();
    // The x anchors at 0 and 1 tie the field to both sides of its parent, so a size delta of 0 in
    // x means the parent's full width. The y anchors coincide, so there the delta is the height
    // itself, 120.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetSizeDelta({0.0f, PopupsLook::PROFILE_FIELD_HEIGHT});
    engine::Image* face = AddBox(*go, Style::PAPER, PopupsLook::PROFILE_FIELD_RADIUS);
    face->outlineWidth = PopupsLook::PROFILE_FIELD_OUTLINE;
    face->outlineColor = Style::TRACK;

    auto* field = go->AddComponent<engine::InputField>();
    // A name holds only what the game can draw; a saved one keeps all it has.
    field->acceptsCharacter = engine::TextMetrics::CanType;
    // The text stops 110 short of the right edge to leave room for the pencil, whose box is 70
    // wide and sits 28 from that edge: 28 + 70 = 98, which leaves a gap of 12. Changing the
    // pencil's size or place means checking PROFILE_NAME_RIGHT too.
    engine::GameObject* textArea = CreateStretched(*go, "Text");
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMin(
        {PopupsLook::PROFILE_NAME_LEFT, 0.0f});
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMax(
        {-PopupsLook::PROFILE_NAME_RIGHT, 0.0f});
    // A name longer than the field shrinks to the smallest size, then is cut at the edge.
    textArea->AddComponent<engine::RectMask>();
    // The pencil hangs on the field and not on the text area, because the mask there would cut it
    // off.
    CreateLabel(*go, "Edit", IconMarkup("✏️", ""),
                {.size = PopupsLook::PROFILE_PENCIL_SIZE, .autoSize = false}, {1.0f, 0.5f},
                {-PopupsLook::PROFILE_PENCIL_RIGHT, 0.0f},
                {PopupsLook::PROFILE_PENCIL_BOX, PopupsLook::PROFILE_PENCIL_BOX});
    engine::Text* text = AddLabel(*textArea, "", {.size = Style::BODY_SIZE, .bold = true});
    text->alignment = engine::TextAlign::Left;
    engine::Text* placeholder =
        AddLabel(*CreateStretched(*textArea, "Placeholder"), "Your name",
                 {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .autoSize = false});
    placeholder->alignment = engine::TextAlign::Left;
    engine::GameObject* caret =
        CreateRect(*textArea, "Caret", {0.0f, 0.5f}, {0.0f, 0.0f}, PopupsLook::PROFILE_CARET_SIZE);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCaret(AddBox(*caret, Style::ACCENT));
    return field;
}

// Under the field: why a typed character did not appear.
engine::Text* CreateRefusedLine(engine::GameObject& parent) {
    // The line starts at 180 + 120 = 300 and is 40 high, so it ends at 340, just where the figure
    // rows begin. It is created hidden, and SetRefusedShown switches the whole object on and off.
    engine::Text* line = CreateLabel(
        parent, "Refused", ProfilePopup::REFUSED_CHARACTERS_TEXT,
        {.size = Style::MIN_TEXT_SIZE, .color = Style::LOSS}, TOP,
        {0.0f, PopupsLook::PROFILE_FIELD_TOP + PopupsLook::PROFILE_FIELD_HEIGHT},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::PROFILE_REFUSED_HEIGHT});
    line->gameObject()->SetActive(false);
    return line;
}

// A line of the card: a caption on the left, its figure on the right.
engine::Text* CreateFigureRow(engine::GameObject& parent, const std::string& name,
                              const std::string& caption, int index) {
    // Rows are stacked downwards by index: the score, index 3, starts at 340 + 3 * 100 = 640.
    const float top =
        PopupsLook::PROFILE_ROWS_TOP + PopupsLook::PROFILE_ROW_HEIGHT * static_cast<float>(index);
    engine::GameObject* row =
        CreateRect(parent, name, TOP, {0.0f, top}, {0.0f, PopupsLook::PROFILE_ROW_HEIGHT});
    auto* rect = row->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetSizeDelta({0.0f, PopupsLook::PROFILE_ROW_HEIGHT});
    engine::Text* label = CreateLabel(
        *row, "Caption", caption, {.size = Style::BODY_SIZE, .color = Style::INK_SOFT},
        {0.0f, 0.5f}, {PopupsLook::PROFILE_ROW_INSET, 0.0f}, PopupsLook::PROFILE_CAPTION_BOX);
    label->alignment = engine::TextAlign::Left;
    engine::Text* figure =
        CreateLabel(*row, "Figure", "0", {.size = Style::BODY_SIZE, .bold = true}, {1.0f, 0.5f},
                    {-PopupsLook::PROFILE_ROW_INSET, 0.0f}, PopupsLook::PROFILE_FIGURE_BOX);
    figure->alignment = engine::TextAlign::Right;
    // The rule lies along the top of its own row, so skipping row 0 puts rules between the rows
    // and none above the first.
    if (index > 0) {
        engine::GameObject* rule =
            CreateRect(*row, "Rule", TOP, {}, {0.0f, PopupsLook::PROFILE_RULE_WIDTH});
        rule->GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        AddBox(*rule, Style::TRACK)->raycastTarget = false;
    }
    return figure;
}

const std::string& TextOf(const engine::Handle<engine::Text>& text) {
    return text ? text->text() : EMPTY;
}

}  // namespace

ProfilePopup* ProfilePopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<ProfilePopup>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::PROFILE_CARD_HEIGHT, "Profile");
    popup->SetAnimator(frame.animator);

    CreateLabel(*frame.body, "Avatar", IconMarkup("🧑‍🔬", "🙂"),
                {.size = PopupsLook::PROFILE_AVATAR_EMOJI_SIZE, .autoSize = false}, TOP,
                {0.0f, 0.0f}, {PopupsLook::PROFILE_AVATAR_SIZE, PopupsLook::PROFILE_AVATAR_SIZE});
    engine::InputField* name = CreateNameField(*frame.body);
    popup->infName = name;
    popup->txtRefused = CreateRefusedLine(*frame.body);
    popup->txtDailyRank = CreateFigureRow(*frame.body, "DailyRank", "Daily rank", 0);
    popup->txtMonthlyRank = CreateFigureRow(*frame.body, "MonthlyRank", "Monthly rank", 1);
    popup->txtAllTimeRank = CreateFigureRow(*frame.body, "AllTimeRank", "All-time rank", 2);
    popup->txtScore = CreateFigureRow(*frame.body, "Score", "Score", 3);
    const ButtonParts close = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1);
    popup->btnClose = close.button;

    // The event callbacks hold a handle and not the bare pointer, so they can tell whether the
    // popup still exists. Each token is kept because OnDestroy needs it to unsubscribe.
    engine::Handle<ProfilePopup> self(popup);
    popup->_nameToken =
        name->onValueChanged.Subscribe(engine::IfAlive(self, &ProfilePopup::OnChangeName));
    popup->_refusedToken = name->onRefuseCharacters.Subscribe(
        engine::IfAlive(self, &ProfilePopup::OnRefuseCharacters));
    BindClick(*close.button, popup, &ProfilePopup::OnClickClose);
    // This event belongs to the UserData class and not to a widget of the popup, so it goes on
    // after the popup is destroyed and the subscription has to be ended by hand.
    popup->_scoreToken =
        UserData::OnUpdateScore.Subscribe(engine::IfAlive(self, &ProfilePopup::OnUpdateScore));
    return popup;
}

void ProfilePopup::OnOpen() {
    BasePopup::OnOpen();
    const UserData& user = _ctx->userData;
    // Closing does not touch the refusal line, so without this a popup that is opened again could
    // still show the one from last time.
    SetRefusedShown(false);
    if (infName) {
        // Reports a change, which stores the same name again.
        infName->SetText(user.PlayerName());
    }
    // No event updates the ranks here: a rank that changes while the popup is open shows at the
    // next opening.
    const Varnel::UserRank& rank = user.UserRank();
    if (txtDailyRank) {
        txtDailyRank->SetText(std::to_string(rank.Daily));
    }
    if (txtMonthlyRank) {
        txtMonthlyRank->SetText(std::to_string(rank.Monthly));
    }
    if (txtAllTimeRank) {
        txtAllTimeRank->SetText(std::to_string(rank.AllTime));
    }
    // Goes through the event's own handler, so the score is written the same way on opening and on
    // later changes.
    OnUpdateScore(user.Score());
}

void ProfilePopup::OnClickClose() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

// Runs for each change the field reports, including the one caused by SetText in OnOpen. The name
// is passed on as it stands, an empty one too.
void ProfilePopup::OnChangeName(const std::string& name) {
    // A keystroke that types something takes the refusal's line away again.
    SetRefusedShown(false);
    _ctx->userData.UpdatePlayerName(name);
}

// The refused characters are not used, since the line's text is fixed. OnChangeName hides the same
// line, so when one input brings both accepted and refused characters, the event raised last
// decides whether it shows.
void ProfilePopup::OnRefuseCharacters(const std::string&) {
    SetRefusedShown(true);
}

void ProfilePopup::SetRefusedShown(bool shown) {
    if (engine::Text* line = txtRefused.Get()) {
        line->gameObject()->SetActive(shown);
    }
}

// Looks at the line's own switch only, so the answer can be true while the popup around it is
// hidden.
bool ProfilePopup::IsRefusalShown() const {
    const engine::Text* line = txtRefused.Get();
    return line && line->gameObject()->activeSelf();
}

const std::string& ProfilePopup::ScoreText() const {
    return TextOf(txtScore);
}

// Every value other than 0 and 1 gives the all-time rank, not just 2.
const std::string& ProfilePopup::RankText(int which) const {
    switch (which) {
        case 0:
            return TextOf(txtDailyRank);
        case 1:
            return TextOf(txtMonthlyRank);
        default:
            return TextOf(txtAllTimeRank);
    }
}

// The field can be gone before the popup, and its events with it, so it is checked first. The
// score event does not depend on a widget and needs no such check.
void ProfilePopup::OnDestroy() {
    if (infName) {
        infName->onValueChanged.Unsubscribe(_nameToken);
        infName->onRefuseCharacters.Unsubscribe(_refusedToken);
    }
    UserData::OnUpdateScore.Unsubscribe(_scoreToken);
    BasePopup::OnDestroy();
}

void ProfilePopup::OnUpdateScore(int score) {
    if (txtScore) {
        txtScore->SetText(std::to_string(score));
    }
}

}  // namespace Varnel
