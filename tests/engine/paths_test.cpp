#include "engine/paths.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"

namespace {

using engine::InstallLayout;
namespace fs = std::filesystem;

// A folder tree of an installed copy, a source tree, a build tree and a spare folder,
// each with the marker files that say "assets here" or "content here" only where asked.
class InstallLayoutTest : public testing::Test {
  protected:
    void SetUp() override { root = test_files::ScratchFolder(); }

    static void Mark(const fs::path& assets, const fs::path& content) {
        fs::create_directories(assets / "emoji");
        test_files::WriteBytes(assets / "emoji" / "sheet.tsv", "");
        fs::create_directories(content);
        test_files::WriteBytes(content / "elements.json", "");
    }

    InstallLayout Layout(const fs::path& executableFolder) const {
        fs::create_directories(executableFolder);
        return {executableFolder, root / "src", root / "build", root / "elsewhere"};
    }

    fs::path root;
};

TEST_F(InstallLayoutTest, EachWayOfRunningFindsItsOwnFolders) {
    Mark(root / "src" / "assets", root / "build" / "assets" / "content");
    const struct {
        const char* what;
        fs::path executable;
        bool installed;
        bool elsewhere;
        fs::path assets;
        fs::path content;
    } cases[] = {
        {"installed", root / "prefix" / "bin", true, false, root / "prefix/share/elemix/assets",
         root / "prefix/share/elemix/content"},
        {"installed into the build tree's folder too", root / "build" / "bin", true, false,
         root / "build/share/elemix/assets", root / "build/share/elemix/content"},
        {"from the build tree", root / "build", false, false, root / "src/assets",
         root / "build/assets/content"},
        {"moved, with an override", root / "moved", false, true, root / "elsewhere",
         root / "elsewhere"},
        // Nothing found: the installed folders, which the game reports missing; never
        // the build tree of a program that no longer runs from it.
        {"moved", root / "moved", false, false, root / "share/elemix/assets",
         root / "share/elemix/content"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "elsewhere");
        fs::remove_all(c.executable / ".." / "share");
        if (c.installed) {
            Mark(c.executable / "../share/elemix/assets", c.executable / "../share/elemix/content");
        }
        if (c.elsewhere) {
            Mark(root / "elsewhere", root / "elsewhere");
        }
        const InstallLayout layout = Layout(c.executable);
        EXPECT_EQ(engine::FindAssetsDir(layout), c.assets.lexically_normal());
        EXPECT_EQ(engine::FindContentDir(layout), c.content.lexically_normal());
    }
}

}  // namespace
