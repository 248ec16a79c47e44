// Draws a sample screen of every widget kind to <build>/gallery/ui/ for people to look
// at; the checks only make sure the picture was written and the widgets drew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/render/headless_target.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {

// The last byte of these colours is alpha, here fully opaque. PAPER is the background handed to
// DrawFrame, the others colour the widgets.
constexpr Color PAPER{0xF6, 0xF4, 0xEF, 0xFF};
constexpr Color INK{0x2B, 0x2D, 0x42, 0xFF};
constexpr Color MUTED{0x8D, 0x8F, 0x9E, 0xFF};
constexpr Color ACCENT{0x4C, 0x6E, 0xF5, 0xFF};
constexpr Color REWARD{0xF5, 0x9F, 0x00, 0xFF};
constexpr Color TRACK{0xE9, 0xE6, 0xDF, 0xFF};

// The result is rich text markup, so it can be joined with ordinary words in one label.
std::string Sprite(int index) {
    return "<sprite index=" + std::to_string(index) + ">";
}

// Builds the sample screen in code, the way view templates are built.
class SampleScreen {
  public:
    explicit SampleScreen(Runtime& rt) : rt_(rt) {
        root_ = CreateCanvas(rt, "Canvas", SortingLayer::UIMenu)->gameObject();
    }

    GameObject* Root() const { return root_; }

    // A null parent means the canvas root. The anchor picks the point of the parent from which the
    // position is counted, with y growing downwards: {0.5, 0} is the middle of the top edge, and
    // {0.5, 1} with a position of {0, -24} sits 24 units above the bottom edge.
    GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
        GameObject* go = CreateUiObject(rt_, name, parent ? parent : root_);
        go->GetComponent<RectTransform>()->Place(anchor, position, size);
        return go;
    }

    Image* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               Color color, float radius, bool shadow = false) {
        auto* image = Node(parent, name, anchor, position, size)->AddComponent<Image>();
        image->color = color;
        image->cornerRadius = radius;
        if (shadow) {
            image->shadow = Shadow{.color = {0, 0, 0, 40}, .offset = {0, 8}, .blur = 28};
        }
        return image;
    }

    // The label fills its parent, so the parent's size decides the text area. Callers that need
    // margins change the offsets of the returned text's RectTransform afterwards. Unlike Node,
    // this passes the parent on as it is, without falling back to the root.
    Text* Label(GameObject* parent, const std::string& markup, float size, Color color,
                bool bold = false, TextAlign align = TextAlign::Center) {
        GameObject* go = CreateUiObject(rt_, "Label", parent);
        go->GetComponent<RectTransform>()->StretchToParent();
        auto* text = go->AddComponent<Text>();
        text->SetText(markup);
        text->fontSize = size;
        text->color = color;
        text->bold = bold;
        text->alignment = align;
        return text;
    }

    // Primary is an accent face with white text. Secondary is a white face with an accent outline
    // and accent text.
    enum class Look { Primary, Secondary };
    // The label string doubles as the name of the face object. The Button goes on the same object
    // as the face Image and is returned so that the caller can change its state, as the locked
    // button does.
    Button* MakeButton(GameObject* parent, const std::string& label, Vec2 anchor, Vec2 position,
                       Vec2 size, Look look) {
        Image* face =
            Box(parent, label, anchor, position, size,
                look == Look::Primary ? ACCENT : colors::White, RoundedRectCommand::PILL, true);
        if (look == Look::Secondary) {
            face->outlineWidth = 5.0f;
            face->outlineColor = ACCENT;
        }
        Label(face->gameObject(), label, 44, look == Look::Primary ? colors::White : ACCENT, true);
        return face->gameObject()->AddComponent<Button>();
    }

    // A square box with the pill radius comes out as a circle.
    Button* RoundIcon(GameObject* parent, int emoji, Vec2 anchor, Vec2 position) {
        Image* face = Box(parent, "Icon", anchor, position, {128, 128}, colors::White,
                          RoundedRectCommand::PILL, true);
        Label(face->gameObject(), Sprite(emoji), 60, INK);
        return face->gameObject()->AddComponent<Button>();
    }

  private:
    Runtime& rt_;
    GameObject* root_ = nullptr;
};

// Tiles of the element panel: one page of three rows of three.
class TilePage : public ScrollCellView {};

// Supplies the horizontal list with two pages. A page is as long as the viewport, so one page
// fills the visible area. The screen pointer must be set before the list loads, because the tiles
// are built through it.
class ElementPages : public Component, public IScrollListDelegate {
  public:
    SampleScreen* screen = nullptr;
    // GetCellView wraps its index at 9, so that number has to change together with the length of
    // this table.
    static constexpr std::pair<const char*, int> ELEMENTS[] = {
        {"Water", 2815},   {"Fire", 2814},     {"Earth", 2619},
        {"Air", 2791},     {"Lava", 2608},     {"Mountain", 2607},
        {"Rainbow", 2804}, {"Seedling", 2450}, {"Philosopher's stone", 2948}};

    int GetNumberOfCells(ScrollList&) override { return 2; }
    float GetCellViewSize(ScrollList& list, int) override { return list.ViewportLength(); }
    // The list receives a function that builds a page under the parent it is given. The function
    // captures dataIndex, which decides the order of the tiles.
    ScrollCellView* GetCellView(ScrollList& list, int dataIndex, int) override {
        return list.GetCellView("Page", [this, dataIndex](GameObject& parent) {
            GameObject* page = CreateUiObject(*Runtime::Current(), "Page", &parent);
            for (int k = 0; k < 9; ++k) {
                // The second page starts four elements later: k = 0 gives Lava, and k = 5 wraps
                // round, (5 + 4) % 9 = 0, to Water. Both pages therefore hold all nine elements in
                // a different order.
                const auto& [name, emoji] = ELEMENTS[(k + dataIndex * 4) % 9];
                // Columns sit at -300, 0 and 300 and rows at -196, 0 and 196 around the page
                // centre, so k = 5 lands at (300, 0). Tiles of 272 by 180 leave gaps of 28 across
                // and 16 down.
                const Vec2 position{static_cast<float>(k % 3) * 300.0f - 300.0f,
                                    static_cast<float>(k / 3) * 196.0f - 196.0f};
                Image* tile = screen->Box(page, name, {0.5f, 0.5f}, position, {272, 180},
                                          colors::White, 32, true);
                Text* picture = screen->Label(tile->gameObject(), Sprite(emoji), 80, INK);
                // The picture gives up the lowest 56 of the tile's 180 units. The name below it
                // gets the strip from 118 to 170, with 14 free on either side, and uses auto size
                // so that a long name can shrink into the 244 units that remain.
                picture->gameObject()->GetComponent<RectTransform>()->SetOffsetMax({0, -56});
                Text* label = screen->Label(tile->gameObject(), name, 34, INK);
                label->autoSize = true;
                auto* labelRect = label->gameObject()->GetComponent<RectTransform>();
                labelRect->SetOffsetMin({14, 118});
                labelRect->SetOffsetMax({-14, -10});
                tile->gameObject()->AddComponent<Button>();
            }
            return page->AddComponent<TilePage>();
        });
    }
};

// The width is 1080 in both cases, so only the height and the output file vary.
struct Screen {
    int height;
    const char* file;
};

class UiGallery : public ::testing::TestWithParam<Screen> {};

// The reference canvas, and a taller phone whose canvas grows to its height: the top bar
// stays at the top and the panel docked at the bottom.
INSTANTIATE_TEST_SUITE_P(Screens, UiGallery,
                         ::testing::Values(Screen{1920, "sample_screen.png"},
                                           Screen{2400, "sample_screen_1080x2400.png"}));

TEST_P(UiGallery, SampleScreenOfWidgets) {
    // The canvas has the same size as the target in pixels, so one canvas unit is one pixel in the
    // picture.
    const Vec2 canvasSize{1080.0f, static_cast<float>(GetParam().height)};
    testing::HeadlessTarget target(1080, GetParam().height, canvasSize);
    ASSERT_NE(target.device, nullptr);
    // Text is measured with the target's own text object from here on, so this comes before any
    // label is built.
    TextMetrics::Use(&target.text);
    Runtime rt;
    rt.SetRenderList(&target.list);
    SampleScreen screen(rt);
    GameObject* root = screen.Root();
    root->GetComponent<Canvas>()->SetSize(canvasSize);

    // Top bar: round buttons in the corners, score and discovery in the middle.
    screen.RoundIcon(root, 2624, {0, 0}, {48, 56});
    // Anchored to the right edge, the button needs a negative x to move inwards, mirroring the one
    // on the left.
    screen.RoundIcon(root, 3105, {1, 0}, {-48, 56});
    Text* score =
        screen.Label(screen.Node(root, "Score", {0.5f, 0}, {0, 60}, {520, 70}),
                     "<b>1,240</b>  <color=#F59F00>" + Sprite(2839) + "</color>", 44, INK);
    score->autoSize = true;
    screen.Label(screen.Node(root, "Discovery", {0.5f, 0}, {0, 128}, {520, 50}), "42% discovered",
                 32, MUTED);

    screen.Label(screen.Node(root, "Title", {0.5f, 0}, {0, 230}, {900, 110}), "Elemix", 72, INK,
                 true);

    // Mode buttons: primary, secondary, disabled, and one held down.
    screen.MakeButton(root, "Endless", {0.5f, 0}, {0, 380}, {720, 140},
                      SampleScreen::Look::Primary);
    screen.MakeButton(root, "Challenge", {0.5f, 0}, {0, 550}, {720, 140},
                      SampleScreen::Look::Secondary);
    Button* locked = screen.MakeButton(root, Sprite(3084) + " Hot craft", {0.5f, 0}, {0, 720},
                                       {720, 140}, SampleScreen::Look::Primary);
    locked->interactable = false;

    // Progress bar with its caption.
    screen.Box(root, "Track", {0.5f, 0}, {0, 910}, {720, 36}, TRACK, RoundedRectCommand::PILL);
    Image* bar =
        screen.Box(root, "Fill", {0.5f, 0}, {0, 910}, {720, 36}, REWARD, RoundedRectCommand::PILL);
    // The fill lies exactly over the track and is created after it, so it draws on top. At 0.62 it
    // covers about 446 of the 720 units.
    bar->SetFillAmount(0.62f);
    screen.Label(screen.Node(root, "Caption", {0.5f, 0}, {0, 956}, {720, 50}), "Tier 3 - 62%", 32,
                 MUTED);

    // The element panel: a rounded card docked at the bottom with a search field, a page
    // of tiles and page dots.
    Image* card =
        screen.Box(root, "Panel", {0.5f, 1}, {0, -24}, {1040, 820}, colors::White, 48, true);
    card->color = Color{0xFB, 0xFA, 0xF7, 0xFF};
    Image* search = screen.Box(card->gameObject(), "Search", {0.5f, 0}, {0, 36}, {940, 104}, TRACK,
                               RoundedRectCommand::PILL);
    auto* field = search->gameObject()->AddComponent<InputField>();
    Text* typed = screen.Label(search->gameObject(), "", 40, INK, false, TextAlign::Left);
    // Typed text and hint share the same left edge at 100, so the hint stands where typing would
    // appear. The space before it is for the icon, which starts at 34.
    typed->gameObject()->GetComponent<RectTransform>()->SetOffsetMin({100, 0});
    Text* hint =
        screen.Label(search->gameObject(), "Search elements", 40, MUTED, false, TextAlign::Left);
    hint->gameObject()->GetComponent<RectTransform>()->SetOffsetMin({100, 0});
    Text* glass = screen.Label(search->gameObject(), Sprite(3007), 48, INK, false, TextAlign::Left);
    glass->gameObject()->GetComponent<RectTransform>()->SetOffsetMin({34, 0});
    field->SetTextComponent(typed);
    field->SetPlaceholder(hint);

    GameObject* scroller =
        screen.Node(card->gameObject(), "Pages", {0.5f, 0}, {0, 156}, {940, 624});
    auto* list = scroller->AddComponent<ScrollList>();
    list->scrollDirection = ScrollDirection::Horizontal;
    auto* pages = scroller->AddComponent<ElementPages>();
    // ReloadData makes the list ask its delegate for pages, so the screen and the delegate are
    // both set before it.
    pages->screen = &screen;
    list->SetDelegate(pages);
    list->ReloadData();
    for (int i = 0; i < 3; ++i) {
        // The dots sit at -40, 0 and 40 around the middle, and the first is darker to mark the
        // page on show.
        screen.Box(card->gameObject(), "Dot", {0.5f, 1}, {(i - 1) * 40.0f, -28}, {18, 18},
                   i == 0 ? INK : Color{0x2B, 0x2D, 0x42, 0x50}, RoundedRectCommand::PILL);
    }

    // Hold the "Challenge" button to show its pressed look.
    rt.Frame(1.0 / 60, [](Input& in) { in.FeedPointerDown({540, 620}); });
    // The pointer went down at (540, 620), the middle of the button that starts at y 550 and is
    // 140 high, and it is not released. Dropping that frame's commands leaves only the next frame
    // in the picture, with the button still held.
    target.list.Clear();
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(target.list.Empty());

    const std::filesystem::path folder =
        std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "ui";
    // The folder must exist before the picture is saved, and DrawFrame must turn the collected
    // commands into pixels first.
    ASSERT_TRUE(Paths::EnsureDir(folder));
    target.DrawFrame(PAPER);
    EXPECT_TRUE(target.device->SavePng(folder / GetParam().file));
    // The target is local to this test, so TextMetrics must let go of its text object before it is
    // destroyed.
    TextMetrics::Use(nullptr);
}

}  // namespace
}  // namespace engine
