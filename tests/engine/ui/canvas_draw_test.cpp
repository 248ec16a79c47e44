/*
 * Checks what a widget tree puts into the render list, and which font size a Text settles on. The
 * runtime writes draw commands into the fixture's list during a frame, so the drawing tests build
 * widgets, call Draw and read the commands by index. The sizing tests mostly skip drawing: they
 * ask ResolvedFontSize or StyleFor and compare the result with TextMetrics. The player's text
 * scale is static state on Text, which is why those tests have a fixture of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/render/render_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_builder.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class CanvasDrawTest : public UiFixture {
  protected:
    CanvasDrawTest() { rt.SetRenderList(&list); }

    // Clearing first makes the indices passed to ShapeAt count from this frame, so a test can
    // change a widget and draw again.
    void Draw() {
        list.Clear();
        Frame();
    }
    template <class Shape>
    const Shape& ShapeAt(size_t i) const {
        // A missing command or one of another shape throws here, from at or std::get, so the test
        // fails instead of reading the wrong data.
        return std::get<Shape>(list.Commands().at(i).shape);
    }

    RenderList list;
};

TEST_F(CanvasDrawTest, WidgetsDrawInTreeOrderInTheirCanvasLayer) {
    canvas->SetSorting(SortingLayer::UIPopup, 7);
    GameObject* back = Panel("Back", {0, 0}, {100, 100});
    Panel("Child", {10, 10}, {50, 50}, back);
    Panel("Front", {200, 0}, {100, 100});
    // Back was created first, so this move puts it after Front in the drawing order. Its child
    // moves with it and still draws straight after its parent. The child starts at (10, 10) inside
    // Back and is 50 wide and high, so its centre is 10 + 25 = 35 on both axes.
    back->SetAsLastSibling();
    Draw();
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).center, (Vec2{250, 50}));  // Front
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(1).center, (Vec2{50, 50}));   // Back
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(2).center, (Vec2{35, 35}));   // its child
    for (const DrawCommand& c : list.Commands()) {
        EXPECT_EQ(c.layer, SortingLayer::UIPopup);
        EXPECT_EQ(c.order, 7);
        EXPECT_EQ(c.space, Space::Canvas);
    }
}

TEST_F(CanvasDrawTest, HiddenAndDisabledWidgetsAndTransparentGroupsDrawNothing) {
    Panel("Hidden", {0, 0}, {100, 100})->SetActive(false);
    Panel("Disabled", {0, 0}, {100, 100})->GetComponent<Image>()->SetEnabled(false);
    Panel("Faded", {0, 0}, {100, 100})->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Draw();
    EXPECT_TRUE(list.Empty());
}

TEST_F(CanvasDrawTest, GroupAlphaMultipliesDownTheTree) {
    GameObject* outer = Panel("Outer", {0, 0}, {100, 100});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Panel("Inner", {0, 0}, {50, 50}, outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->GetComponent<Image>()->color = Color{10, 20, 30, 200};
    Draw();
    ASSERT_EQ(list.Commands().size(), 2u);
    // The outer group halves an opaque fill: 255 * 0.5 = 127.5, rounded to 128. The inner image is
    // under both groups, so its own alpha of 200 becomes 200 * 0.5 * 0.5 = 50, while its red,
    // green and blue stay as set.
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).fill.a, 128);
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(1).fill, (Color{10, 20, 30, 50}));
}

TEST_F(CanvasDrawTest, MaskClipsEverythingBelowIt) {
    GameObject* viewport = Panel("Viewport", {100, 200}, {300, 400});
    viewport->AddComponent<RectMask>();
    // The cell starts at 100 + 250 = 350 on the canvas and reaches 450, past the viewport's right
    // edge at 400. The clip on its command is the whole viewport rectangle, not the part of the
    // cell that remains visible.
    Panel("Cell", {250, 0}, {100, 100}, viewport);
    Draw();
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[1].clip, (Rect{100, 200, 300, 400}));
}

TEST_F(CanvasDrawTest, LinearFillShortensTheBoxFromItsOrigin) {
    auto* bar = Panel("Bar", {0, 0}, {400, 40})->GetComponent<Image>();
    bar->cornerRadius = RoundedRectCommand::PILL;
    // A quarter of 400 is 100. Filled from the left, the box runs from 0 to 100 with its centre at
    // 50. From the right it runs from 300 to 400 with its centre at 350. The height stays 40, and
    // an amount of 0 emits no command at all.
    bar->SetFillAmount(0.25f);
    Draw();
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).size, (Vec2{100, 40}));
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).center, (Vec2{50, 20}));
    bar->fillOrigin = FillOrigin::Right;
    Draw();
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).center, (Vec2{350, 20}));
    bar->SetFillAmount(0.0f);
    Draw();
    EXPECT_TRUE(list.Empty());
}

TEST_F(CanvasDrawTest, PressedScaleShrinksShapesAndText) {
    GameObject* button = Panel("Button", {0, 0}, {200, 100});
    // With the pivot in the middle, the position has to be (100, 50) for the box to keep covering
    // 0 to 200 by 0 to 100. The scale then shrinks box and text around that centre, which is why
    // the text position does not move.
    button->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    button->GetComponent<RectTransform>()->SetAnchoredPosition({100, 50});
    GameObject* label = CreateUiObject(rt, "Label", button);
    label->GetComponent<RectTransform>()->StretchToParent();
    label->AddComponent<Text>()->SetText("Play");
    button->transform().SetLocalScale({0.5f, 0.5f, 1});
    Draw();
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(ShapeAt<RoundedRectCommand>(0).size, (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(ShapeAt<TextCommand>(1).style.size, 20.0f);
    EXPECT_EQ(ShapeAt<TextCommand>(1).position, (Vec2{100, 50}));
}

TEST_F(CanvasDrawTest, OverridingCanvasDrawsItsOwnTreeOnce) {
    Canvas* popup = CreateCanvas(rt, "Popups", SortingLayer::UIPopup, 2, canvasObject);
    Panel("InPopup", {0, 0}, {10, 10}, popup->gameObject());
    Panel("InMenu", {0, 0}, {10, 10});
    Draw();
    // The popup canvas is nested in the menu canvas. If the outer canvas also drew the nested
    // tree, InPopup would appear twice and the count would be 3.
    ASSERT_EQ(list.Commands().size(), 2u);
    int popupCommands = 0;
    for (const DrawCommand& c : list.Commands()) {
        popupCommands += c.layer == SortingLayer::UIPopup && c.order == 2 ? 1 : 0;
    }
    EXPECT_EQ(popupCommands, 1);
}

TEST(TextAutoSize, ShrinksToFitButNeverGrowsOrGoesBelowTheMinimum) {
    Runtime rt;
    GameObject* go = CreateUiObject(rt, "Label");
    go->GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {200, 60});
    auto* text = go->AddComponent<Text>();
    text->fontSize = 40.0f;
    text->autoSize = true;
    text->minFontSize = 28.0f;
    struct Case {
        const char* markup;
        float low, high;  // the fitted size lies in [low, high]
    };
    // The first case would have room for larger text but stays at 40, the second has to shrink to
    // fit 200 units, and the third is still too long at 28 and stops there.
    for (const Case& c : {Case{"Air", 40, 40}, Case{"Philosopher", 28, 39},
                          Case{"Philosopher's stone of the ages", 28, 28}}) {
        SCOPED_TRACE(c.markup);
        text->SetText(c.markup);
        const float size = text->ResolvedFontSize();
        EXPECT_GE(size, c.low);
        EXPECT_LE(size, c.high);
        // At the minimum size the text may overflow, so the width is checked only above it. The
        // extra half unit allows for rounding in the measurement.
        if (size > text->minFontSize) {
            TextStyle style = text->StyleFor({200, 60});
            EXPECT_LE(TextMetrics::Measure(c.markup, style).x, 200.5f);
        }
    }
}

// The player's text scale, put back for the next test.
class TextScaleTest : public UiFixture {
  protected:
    TextScaleTest() { rt.SetRenderList(&list); }
    // The scale is set through a static call and outlives the runtime and its labels, so it would
    // otherwise carry over into later tests.
    ~TextScaleTest() override { Text::SetPlayerScale(1.0f); }

    // The box is the rectangle the size has to fit. The text is left empty for the caller to set.
    Text* Label(Vec2 box, float size, bool autoSize) {
        auto* text = Widget("Label", {0, 0}, box)->AddComponent<Text>();
        text->fontSize = size;
        text->autoSize = autoSize;
        return text;
    }

    RenderList list;
};

TEST_F(TextScaleTest, LabelsGrowWithTheScaleAsFarAsTheirRectangleHoldsThem) {
    struct Case {
        const char* markup;
        Vec2 box;
        bool autoSize;
        float scale;
        float low, high;  // the set size lies in [low, high]
    };
    // With room to spare the size is the authored 40 times the scale: 40 * 1.3 = 52 and 40 * 1.15
    // = 46. A scale of 0.5 gives 40, the same as a scale of 1, so the setting cannot make text
    // smaller than authored.
    const Case cases[] = {
        // Room to spare: the whole scale.
        {"Air", {400, 120}, false, 1.3f, 52, 52},
        {"Air", {400, 120}, true, 1.15f, 46, 46},
        // Tight: grows only until the rectangle is full, never below the authored size.
        {"Philosopher", {260, 120}, false, 1.3f, 40, 51},
        // Does not fit even as authored: a fixed label stays as it was, an auto-sized one
        // shrinks as before.
        {"Philosopher's stone of the ages", {200, 60}, false, 1.3f, 40, 40},
        {"Philosopher's stone of the ages", {200, 60}, true, 1.3f, 28, 28},
        // Out-of-range scales are clamped.
        {"Air", {400, 120}, false, 0.5f, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.markup) + " x" + std::to_string(c.scale));
        Text::SetPlayerScale(c.scale);
        Text* text = Label(c.box, 40.0f, c.autoSize);
        text->SetText(c.markup);
        const float size = text->ResolvedFontSize();
        EXPECT_GE(size, c.low);
        EXPECT_LE(size, c.high);
    }
}

TEST_F(TextScaleTest, AScaledLongLabelStaysInsideItsRectangleAndWrapsWithinIt) {
    Text::SetPlayerScale(1.3f);
    const Vec2 box{420, 200};
    Text* text = Label(box, 42.0f, false);
    text->wrap = true;
    text->SetText("Tried with, nothing yet: Water, Fire, Earth and Air");
    // StyleFor returns the style with the size already fitted to the box, so measuring with it
    // shows the space the wrapped text really takes. The size check proves that the label grew at
    // all, since staying at 42 could also pass the two bounds.
    const TextStyle style = text->StyleFor(box);
    const Vec2 measured = TextMetrics::Measure(text->text(), style);
    EXPECT_GT(style.size, 42.0f);
    EXPECT_LE(measured.x, box.x + 0.5f);
    EXPECT_LE(measured.y, box.y + 0.5f);
}

TEST_F(TextScaleTest, ADrawnLabelIsSetLargerAfterTheScaleChanges) {
    Label({400, 120}, 40.0f, false)->SetText("Steam");
    // Runs a fresh frame and returns the size in the first text command, or 0 if no text was
    // drawn.
    auto drawnSize = [&] {
        list.Clear();
        Frame();
        for (const DrawCommand& command : list.Commands()) {
            if (const auto* shown = std::get_if<TextCommand>(&command.shape)) {
                return shown->style.size;
            }
        }
        return 0.0f;
    };
    const float authored = drawnSize();
    // Nothing touches the label between the two frames, so the drawn size must follow the scale by
    // itself, without a new SetText call.
    Text::SetPlayerScale(1.3f);
    EXPECT_NEAR(drawnSize(), authored * 1.3f, 1.0f);
}

}  // namespace
}  // namespace engine
