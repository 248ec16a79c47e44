/*
 * Checks how an argument list becomes either run options or an error text. One test passes every
 * option at once, one passes nothing to pin the defaults, and a table feeds malformed input. Each
 * test checks whether options are present before going further, because a refused command line has
 * none to read.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

using engine::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    const auto r = ParseCommandLine({"--headless", "--frames", "12", "--dt", "0.05", "--data-dir",
                                     "/tmp/d", "--screenshot", "s.png", "--script", "in.txt",
                                     "--set", "time_load_startapp=0", "--verbose", "--size",
                                     "1080x2400", "--from-notification", "17"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_DOUBLE_EQ(r.options->dt, 0.05);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->screenshot, "s.png");
    EXPECT_EQ(r.options->script, "in.txt");
    EXPECT_EQ(r.options->settings.at("time_load_startapp"), "0");
    EXPECT_TRUE(r.options->verbose);
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 2400);
    EXPECT_EQ(r.options->fromNotification, 17);
}

// The default run lasts ten seconds of game time: 600 frames of 1/60 s each.
TEST(CommandLine, DefaultsAre600FramesAtSixtyPerSecond) {
    const auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->frames, 600);
    EXPECT_DOUBLE_EQ(r.options->dt, 1.0 / 60.0);
    EXPECT_FALSE(r.options->fromNotification);
}

TEST(CommandLine, RejectsBadInputNamingIt) {
    // Each row must give no options and an error that contains the option at fault. Some rows look
    // numeric on purpose: "nan" is neither above nor below zero, "1e400" overflows a double,
    // "17;rm" starts with valid digits, and "10x20" has the right form but is still refused as a
    // size.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "1e400"}, "--dt"},
        {{"--set", "novalue"}, "--set"},
        {{"--set", "=1"}, "--set"},
        {{"--screenshot"}, "--screenshot"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "10x20"}, "--size"},
        {{"--size", "axb"}, "--size"},
        {{"--from-notification"}, "--from-notification"},
        {{"--from-notification", "-3"}, "--from-notification"},
        {{"--from-notification", "17;rm"}, "--from-notification"},
    };
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}
