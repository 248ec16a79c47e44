/*
 * Holds the source files as lines of text and turns them into a ContentBuild. A test edits the
 * lines it wants, then Sources() joins them into text and Build() passes that to BuildContent with
 * a matching emoji sheet. Tests depend on the exact rows, ids and line numbers, so a row added
 * here shifts the lines they expect.
 */
#pragma once

// A small, valid content set (four starters, a few recipes, two challenge levels and one
// hot craft theme) that tests copy and break one line at a time.

#include <string>
#include <vector>

#include "game/content/content_builder.h"

namespace Varnel::testing {

struct FixtureFile {
    std::string name;
    std::vector<std::string> lines;  // lines[0] is line 1 (the header)

    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }
};

struct ContentFixture {
    FixtureFile elements{"elements.tsv",
                         {"Id\tName\tEmoji\tTier", "B\tWater\t💧\t1", "C\tFire\t🔥\t1",
                          "D\tEarth\t🪨\t1", "E\tAir\t🌬️\t1", "F\tSteam\t🌫️\t2",
                          "G\tLava\t🌋\t2", "H\tCloud\t☁️\t3", "I\tMountain\t⛰️\t3"}};
    // Mountain is made in two ways, once from Earth with itself, which gives five recipes for four
    // results.
    FixtureFile recipes{"recipes.tsv",
                        {"First\tSecond\tResult", "Water\tFire\tSteam", "Earth\tFire\tLava",
                         "Steam\tAir\tCloud", "Lava\tEarth\tMountain", "Earth\tEarth\tMountain"}};
    FixtureFile levels{
        "challenge_levels.tsv",
        {"Level\tTarget\tStartElements\tHintSteps", "1\tSteam\tWater, Fire\tWater + Fire = Steam",
         "2\tCloud\tWater, Fire, Air\tWater + Fire = Steam; Steam + Air = Cloud"}};
    FixtureFile hotLevels{
        "hotcraft_levels.tsv",
        {"Id\tThemeName\tThemeEmoji\tUnlockPrice\tHomeElements\tIngameElements\tStartElements\t"
         "ThemeColors",
         "1\tGarden\t🌱\t0\tSeed, Sprout, Pot\tSeed, Soil, Sprout, Pot\tSeed, Soil\t#C0EB75, "
         "#38D9A9"}};
    FixtureFile hotElements{
        "hotcraft_elements.tsv",
        {"Theme\tId\tName\tEmoji\tTier", "1\tHAB\tSeed\t🌱\t1", "1\tHAC\tSoil\t🧱\t1",
         "1\tHAD\tSprout\t🌱\t2", "1\tHAE\tPot\t🪴\t3"}};
    // Each row ends in a tab, which leaves an empty fifth cell for DiffersFromMain.
    FixtureFile hotRecipes{"hotcraft_recipes.tsv",
                           {"Theme\tFirst\tSecond\tResult\tDiffersFromMain",
                            "1\tSeed\tSoil\tSprout\t", "1\tSprout\tSoil\tPot\t"}};

    // Reads the lines as they are at the call, so edits must come first. elementMarks stays unset;
    // a test that needs it sets it on the result.
    ContentSources Sources() const {
        ContentSources sources;
        sources.elements = TsvSource{elements.name, elements.Text()};
        sources.recipes = TsvSource{recipes.name, recipes.Text()};
        sources.challengeLevels = TsvSource{levels.name, levels.Text()};
        sources.hotcraftLevels = TsvSource{hotLevels.name, hotLevels.Text()};
        sources.hotcraftElements = TsvSource{hotElements.name, hotElements.Text()};
        sources.hotcraftRecipes = TsvSource{hotRecipes.name, hotRecipes.Text()};
        return sources;
    }

    // Indexes run from 100 in array order, so 🌫️ is 104 and 🌱 is 108. Tests expect these numbers,
    // so new emoji belong at the end.
    static EmojiSheet Emoji() {
        EmojiSheet sheet;
        const char* emoji[] = {"💧",      "🔥",      "🪨", "🌬️", "🌫️", "🌋",
                               "☁️", "⛰️", "🌱",    "🧱",    "🪴"};
        int index = 100;
        for (const char* e : emoji) {
            sheet.Add(e, index++);
        }
        return sheet;
    }

    ContentBuild Build() const { return BuildContent(Sources(), Emoji()); }
};

}  // namespace Varnel::testing
