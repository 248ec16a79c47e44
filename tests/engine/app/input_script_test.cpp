/*
 * Checks input scripts in two stages: the parser turns text into steps or an error, and the player
 * feeds those steps into the input state frame by frame. The parsing tests look at step fields and
 * messages. The playback tests hand parsed steps to a player with a fixed 0.01 s frame, then ask
 * the input what happened in the current frame.
 */
#include "engine/app/input_script.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"

using namespace engine;

TEST(InputScript, ParsesEveryStepKindSkippingBlanksAndComments) {
    const auto parsed = ParseInputScript(
        "# a comment\n"
        "tap 10 20\n"
        "\n"
        "press 1 2\r\n"
        "move 3 4\n"
        "release 5 6\n"
        "drag 0 0 100 50 0.5\n"
        "key escape\n"
        "wait 1.5\n"
        "screenshot out/a.png\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.steps.size(), 8u);
    EXPECT_EQ(parsed.steps[0].kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(parsed.steps[0].from, (Vec2{10, 20}));
    EXPECT_EQ(parsed.steps[4].to, (Vec2{100, 50}));
    EXPECT_DOUBLE_EQ(parsed.steps[4].seconds, 0.5);
    EXPECT_EQ(parsed.steps[5].text, "escape");
    EXPECT_EQ(parsed.steps[7].text, "out/a.png");
    EXPECT_EQ(parsed.steps[7].line, 10);
}

TEST(InputScript, TypeFeedsTheRestOfTheLineAsText) {
    // The text after "type" is kept verbatim, with its double space and markup, and a bare "type"
    // is a valid step with empty text.
    auto parsed = ParseInputScript("type Ada  Lovelace <b>\ntype\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].text, "Ada  Lovelace <b>");
    EXPECT_EQ(parsed.steps[1].text, "");
    ScriptPlayer player(parsed.steps, 0.01);
    Input input;
    input.BeginFrame();
    player.Feed(input);
    EXPECT_EQ(input.TextThisFrame(), "Ada  Lovelace <b>");
}

TEST(InputScript, BadLinesAreRejectedWithTheirLineNumber) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"tap 1 2\nfly 3 4\n", "line 2: unknown step 'fly'"},
        {"tap 1\n", "line 1: 'tap' takes 2 values"},
        {"tap 1 2 3\n", "takes 2 values"},
        {"move x 2\n", "'x' is not a number"},
        {"drag 0 0 1 1 -2\n", "negative"},
        {"wait -1\n", "negative"},
        {"key nosuchkey\n", "unknown key"},
        {"screenshot\n", "takes 1 values"},
        {"tap inf 2\n", "not a number"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInputScript(c.text);
        EXPECT_FALSE(parsed.ok()) << c.text;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
        EXPECT_TRUE(parsed.steps.empty());
    }
}

TEST(InputScript, PlayerSpreadsStepsOverFrames) {
    // At 0.01 s per frame the 0.05 s drag takes five moves of 20 units each, between a frame for
    // the press and one for the release. The 0.03 s wait takes three frames.
    auto parsed = ParseInputScript("tap 10 10\ndrag 0 0 100 0 0.05\nwait 0.03\nkey back\n");
    ASSERT_TRUE(parsed.ok());
    ScriptPlayer player(parsed.steps, 0.01);
    Input input;
    auto frame = [&] {
        // The frame has to begin before the player feeds it, so that presses and releases count as
        // this frame's events.
        input.BeginFrame();
        player.Feed(input);
    };
    frame();  // tap: down
    EXPECT_TRUE(input.PointerPressedThisFrame());
    frame();  // tap: up
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    frame();  // drag: down at the start
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vec2{0, 0}));
    for (int i = 1; i <= 5; ++i) {
        frame();
        EXPECT_NEAR(input.PointerPosition().x, 20.0f * i, 1e-3);
        EXPECT_TRUE(input.IsPointerHeld());
    }
    frame();  // drag: up at the end
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vec2{100, 0}));
    for (int i = 0; i < 3; ++i) {
        frame();  // wait
        EXPECT_FALSE(input.BackPressedThisFrame());
    }
    // The wait has run out but the key step is still pending, so the player is finished only after
    // one more frame.
    EXPECT_FALSE(player.Finished());
    frame();
    EXPECT_TRUE(input.BackPressedThisFrame());
    EXPECT_TRUE(player.Finished());
}
