/*
 * Builds the gallery's pages of widget samples, with one builder function per page, and lists them
 * by name in the table that WidgetPages returns. Each builder starts with NewPage, which makes a
 * root canvas of the stage's size with a heading, then places its samples down the page at fixed
 * offsets and returns the canvas's object. States that normally need a player, such as a held
 * button or a field being edited, are set directly so that a still picture can show them.
 */
#include "game/ui/gallery/widget_pages.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/library/search_field.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
using engine::Vec2;

// A root canvas with a heading; samples go below it.
engine::GameObject* NewPage(GalleryStage& stage, const std::string& heading) {
    engine::Canvas* canvas =
        engine::CreateCanvas(stage.Runtime(), "Page " + heading, engine::SortingLayer::UIMenu);
    // The canvas takes the stage's size, and the samples are then placed from its top edge.
    canvas->SetSize(stage.CanvasSize());
    engine::GameObject* page = canvas->gameObject();
    CreateLabel(*page, "Heading", heading, {.size = Style::TITLE_SIZE, .bold = true}, TOP, {0, 90},
                {1000, 100});
    return page;
}

// A caption under a sample.
void Caption(engine::GameObject& page, const std::string& text, Vec2 center) {
    // The y value counts down from the page's top, as it does for the samples, so callers add the
    // sample's height and a small gap to its own y.
    CreateLabel(page, "Caption", text, {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT}, TOP,
                {center.x, center.y}, {480, 50});
}

engine::GameObject* ImagePage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Image");
    // Makes an empty rectangle for a sample and puts the caption 16 below it: a sample at y 260
    // that is 220 high gets its caption at 260 + 220 + 16 = 496. The caption also serves as the
    // object's name.
    auto sample = [&](const std::string& caption, Vec2 at, Vec2 size) {
        engine::GameObject* go = CreateRect(*page, caption, TOP, at, size);
        Caption(*page, caption, {at.x, at.y + size.y + 16});
        return go;
    };
    AddBox(*sample("Flat box", {-270, 260}, {360, 220}), Style::ACCENT);
    engine::Image* card = AddBox(*sample("Rounded card, shadow", {270, 260}, {360, 220}),
                                 Style::CARD, Style::CARD_RADIUS);
    card->shadow = engine::Shadow{.color = {0, 0, 0, 60}, .offset = {0, 12}, .blur = 36};
    AddBox(*sample("Pill", {-270, 620}, {360, 110}), Style::REWARD,
           engine::RoundedRectCommand::PILL);
    engine::Image* outlined =
        AddBox(*sample("Outline", {270, 620}, {360, 110}), Style::CARD, 32.0f);
    outlined->outlineWidth = Style::OUTLINE_WIDTH;
    outlined->outlineColor = Style::SUCCESS;

    const int emoji[] = {2815, 2814, 2599, 158, 2608};
    // Subtracting 2 centres the five pictures: x runs from -380 to 380 in steps of 190, which
    // leaves 30 between pictures 160 wide.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* go =
            CreateRect(*page, "Emoji", TOP, {(i - 2) * 190.0f, 880}, {160, 160});
        go->AddComponent<engine::Image>()->emojiIndex = emoji[i];
    }
    Caption(*page, "Emoji pictures", {0, 1060});

    engine::GameObject* track = sample("Bar filled to 60%", {-220, 1220}, {480, 44});
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL);
    // The fill is stretched over the whole track and shows 60% of itself through its fill amount,
    // so no narrower rectangle has to be worked out.
    AddBox(*CreateStretched(*track, "Fill"), Style::ACCENT, engine::RoundedRectCommand::PILL)
        ->SetFillAmount(0.6f);
    engine::Image* radial = AddBox(*sample("Radial 70%", {330, 1160}, {160, 160}), Style::LOSS);
    // Method and origin decide how the amount is drawn: a sweep that starts at the top and covers
    // 0.7 of the circle, or 252 degrees.
    radial->fillMethod = engine::FillMethod::Radial360;
    radial->fillOrigin = engine::FillOrigin::Top;
    radial->SetFillAmount(0.7f);
    return page;
}

engine::GameObject* TextPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Text");
    float y = 240;
    auto line = [&](const std::string& markup, Korvane::ViewBuilder::LabelStyle style,
                    engine::TextAlign align = engine::TextAlign::Center, float height = 90) {
        engine::Text* text = CreateLabel(*page, "Line", markup, style, TOP, {0, y}, {900, height});
        text->alignment = align;
        y += height + 30;
        return text;
    };
    line("Title 68 bold", {.size = Style::TITLE_SIZE, .bold = true});
    line("Body text at 42 pixels", {.size = Style::BODY_SIZE});
    line("Small caption at 32", {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT});
    line("Left aligned", {.size = Style::BODY_SIZE}, engine::TextAlign::Left);
    line("Right aligned", {.size = Style::BODY_SIZE}, engine::TextAlign::Right);
    line(
        "A long paragraph wraps inside its rectangle and keeps to the margins of the card, "
        "line after line.",
        {.size = Style::BODY_SIZE, .wrap = true, .autoSize = false}, engine::TextAlign::Center,
        200);
    // The label's rectangle, shown behind it.
    AddBox(*CreateRect(*page, "Frame", TOP, {0, y}, {340, 90}), Style::TRACK, 16.0f);
    // The frame above was placed at the current y without moving it, so this line lands on the
    // same spot.
    engine::Text* shrunk = line("Philosopher's stone", {.size = Style::BODY_SIZE, .bold = true});
    // The lambda makes each label 900 wide. Narrowing this one to the frame's 340 is what forces
    // the name to shrink, and its style leaves autoSize on for that, unlike the paragraph before
    // it.
    shrunk->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({340, 90});
    // By now y is 120 below the top of the shrunk line, so y - 20 puts the caption 10 under the
    // bottom of the 90 high frame.
    Caption(*page, "long name shrunk to fit 340 px", {0, y - 20});
    return page;
}

// Shown deliberately on the rich text page: what a picture outside the sheet draws.
constexpr int kOutOfSheet = 999999;

engine::GameObject* RichTextPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Rich text");
    // Announced to the text renderer before the label that uses the index is created. Both places
    // use the one constant, so they stay in step if it changes.
    stage.Text().ExpectMissingEmoji(kOutOfSheet);
    // The lines go from well-formed markup to an unclosed colour, a bad colour value, an empty
    // index and an index outside the sheet. Where markup is broken, the text itself says what
    // should be seen, so the picture can be checked without other notes.
    const std::string lines[] = {
        "<sprite index=2815> Water + <sprite index=2814> Fire = <sprite index=2608> "
        "<color=#E03131>Lava</color>",
        "<color=#4C6EF5>Blue</color>, <color=#2F9E44>green</color> and "
        "<color=#F59F00>gold <sprite index=2822></color> spans",
        "Unclosed <color=#E03131>colour runs to the end",
        "Broken tags <color=#zz>stay text</color> <sprite index=>",
        "Out of the sheet: [<sprite index=" + std::to_string(kOutOfSheet) + ">] draws nothing",
    };
    float y = 260;
    for (const std::string& markup : lines) {
        CreateLabel(*page, "Line", markup, {.size = Style::BODY_SIZE}, TOP, {0, y}, {980, 100});
        y += 150;
    }
    // A piece as the play field shows it.
    engine::GameObject* pill = CreateRect(*page, "Piece", TOP, {0, y + 40}, {360, 110});
    engine::Image* face = AddBox(*pill, Style::CARD, engine::RoundedRectCommand::PILL);
    face->shadow = engine::Shadow{.color = {0, 0, 0, 45}, .offset = {0, 6}, .blur = 20};
    // With autoSize off the text keeps its size of 40 and is not fitted to the pill.
    AddLabel(*CreateStretched(*pill, "Name"), "<sprite index=2791> Steam",
             {.size = 40.0f, .autoSize = false});
    return page;
}

engine::GameObject* ButtonPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Button");
    CreateButton(*page, "Primary", "Play", ButtonStyle::Primary, TOP, {0, 280}, {640, 128});
    Caption(*page, "primary", {0, 420});
    CreateButton(*page, "Secondary", "Later", ButtonStyle::Secondary, TOP, {0, 520}, {640, 128});
    Caption(*page, "secondary", {0, 660});
    ButtonParts pressed =
        CreateButton(*page, "Pressed", "Pressed", ButtonStyle::Primary, TOP, {0, 760}, {640, 128});
    engine::PointerEventData press;
    // The press is sent straight to the button and no release follows, so the button is still held
    // when the picture is taken.
    pressed.button->OnPointerDown(press);
    Caption(*page, "held down", {0, 900});
    ButtonParts disabled =
        CreateButton(*page, "Disabled", "Locked", ButtonStyle::Primary, TOP, {0, 1000}, {640, 128});
    disabled.button->interactable = false;
    Caption(*page, "not interactable", {0, 1140});
    ButtonParts round = CreateButton(*page, "Round", "<sprite index=2822>", ButtonStyle::Secondary,
                                     TOP, {0, 1240}, {128, 128});
    // CreateButton is given no font size, so the icon's size is set afterwards on the label it
    // returns.
    round.label->fontSize = 56.0f;
    Caption(*page, "round icon button", {0, 1380});
    return page;
}

engine::GameObject* CanvasGroupPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Canvas group");
    const float alphas[] = {1.0f, 0.6f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* group =
            CreateRect(*page, "Group", TOP, {0, 260.0f + i * 420.0f}, {800, 340});
        // The card, text and button are all made on this object or below it, so this one alpha
        // fades them together.
        group->AddComponent<engine::CanvasGroup>()->alpha = alphas[i];
        engine::Image* card = AddBox(*group, Style::CARD, Style::CARD_RADIUS);
        card->shadow = engine::Shadow{};
        // std::to_string writes six decimals, and the first four characters keep two of them:
        // 0.250000 becomes 0.25 and 1.000000 becomes 1.00.
        CreateLabel(*group, "Text",
                    "<sprite index=2814> alpha " + std::to_string(alphas[i]).substr(0, 4),
                    {.size = Style::BODY_SIZE}, TOP, {0, 60}, {700, 80});
        CreateButton(*group, "Button", "Button", ButtonStyle::Primary, BOTTOM, {0, -50},
                     {420, 120});
    }
    return page;
}

engine::GameObject* InputFieldPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Input field");
    // The library's own search field, in its three states.
    auto field = [&](const std::string& value, float y, bool focus) {
        engine::InputField* input = CreateSearchField(*page, y);
        // Filling in the sample value this way raises no change event, so nothing reacts as if a
        // player had typed.
        input->SetTextWithoutNotify(value);
        if (focus) {
            // Editing starts once the value is in place, so the caret appears in a field that
            // already holds its text.
            input->ActivateInputField();
        }
    };
    field("", 280, false);
    Caption(*page, "empty: placeholder", {0, 420});
    // The value ends in a tag on purpose: if the field read it as markup, the tag would be gone
    // from the picture.
    field("Steam <b>", 540, false);
    Caption(*page, "typed text shows as typed", {0, 680});
    field("Lav", 800, true);
    Caption(*page, "editing, with caret", {0, 940});
    return page;
}

// Rows of element names for the scroll list sample.
class GalleryRows : public engine::Component, public engine::IScrollListDelegate {
  public:
    int GetNumberOfCells(engine::ScrollList&) override { return 40; }
    float GetCellViewSize(engine::ScrollList&, int) override { return 120.0f; }
    // Supplies the cell for one row. The lambda only builds a new cell's parts; the text is set
    // after the request, because a recycled cell still carries the row it showed before.
    engine::ScrollCellView* GetCellView(engine::ScrollList& list, int dataIndex, int) override {
        engine::ScrollCellView* cell = list.GetCellView("row", [](engine::GameObject& content) {
            engine::GameObject* go = CreateStretched(content, "Row");
            auto* row = go->AddComponent<engine::ScrollCellView>();
            // This is the same string as in the request above, and the two have to change
            // together.
            row->cellIdentifier = "row";
            engine::GameObject* face = CreateStretched(*go, "Face");
            // An inset of 8 above and below leaves a face 104 high in a cell of 120. With the
            // list's spacing of 8, neighbouring faces are 24 apart.
            face->GetComponent<engine::RectTransform>()->SetOffsetMin({0, 8});
            face->GetComponent<engine::RectTransform>()->SetOffsetMax({0, -8});
            AddBox(*face, Style::CARD, engine::RoundedRectCommand::PILL);
            AddLabel(*CreateStretched(*face, "Label"), "", {.size = 40.0f, .autoSize = false});
            return row;
        });
        // The pictures repeat every seven rows while the number counts on from one: index 9 takes
        // entry 9 % 7 = 2, picture 2599, and reads "Element 10". The 7 must match the length of
        // this array.
        const int emoji[] = {2815, 2814, 2599, 158, 2608, 2791, 2822};
        cell->gameObject()->GetComponentInChildren<engine::Text>(true)->SetText(
            "<sprite index=" + std::to_string(emoji[dataIndex % 7]) + "> Element " +
            std::to_string(dataIndex + 1));
        return cell;
    }
};

engine::GameObject* ScrollListPage(GalleryStage& stage) {
    engine::GameObject* page = NewPage(stage, "Scroll list");
    engine::GameObject* panel = CreateRect(*page, "Panel", TOP, {0, 240}, {760, 1160});
    AddBox(*panel, Style::TRACK, Style::CARD_RADIUS);
    engine::GameObject* viewport = CreateStretched(*panel, "Viewport");
    // Insets of 40 on each side leave a viewport of 680 by 1080. A row takes 120 plus 8 of
    // spacing, so a little over eight of the 40 rows fit in view.
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMin({40, 40});
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMax({-40, -40});
    auto* list = viewport->AddComponent<engine::ScrollList>();
    list->spacing = 8.0f;
    // The delegate is a component on the viewport, so it lives as long as the page's objects and
    // not just for this call.
    list->SetDelegate(viewport->AddComponent<GalleryRows>());
    // Loading asks the delegate for its rows, so delegate and spacing are set first, and the jump
    // follows because it needs the rows to be known.
    list->ReloadData();
    // The index counts from zero, so 6 is the row that reads "Element 7".
    list->JumpToDataIndex(6, 0.0f, 0.5f);
    Caption(*page, "40 rows on recycled cells, jumped to row 7", {0, 1420});
    return page;
}

}  // namespace

// The table is made on the first call and kept, so the returned reference stays valid between
// calls. Its entries hold functions, and no page exists until its build is called.
const std::vector<WidgetPage>& WidgetPages() {
    static const std::vector<WidgetPage> pages{
        {"widget_image", &ImagePage},
        {"widget_text", &TextPage},
        {"widget_rich_text", &RichTextPage},
        {"widget_button", &ButtonPage},
        {"widget_canvas_group", &CanvasGroupPage},
        {"widget_input_field", &InputFieldPage},
        {"widget_scroll_list", &ScrollListPage},
    };
    return pages;
}

}  // namespace Varnel
