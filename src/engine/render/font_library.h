#pragma once

#include <SDL2/SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

enum class FontFace { Regular = 0, Bold = 1, Emoji = 2 };

// Opens the game's fonts by file name: the UI family (DejaVu Sans, two weights) and the
// colour emoji font. Each face is looked for in its usual system folder, then under the
// assets' "fonts" folder, then anywhere below the system font folders. A face that cannot
// be found logs once; asking for it afterwards gives null, and text in it draws nothing.
class FontLibrary {
  public:
    // Noto Color Emoji is a bitmap font with a single strike of this size; its pictures
    // are rasterised there and scaled when drawn.
    static constexpr int EMOJI_STRIKE_SIZE = 109;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at `pixelSize` (sizes below 1 are raised to 1); the emoji face ignores the
    // size. Null when the face is missing.
    TTF_Font* Get(FontFace face, int pixelSize);

    // Points a face at another file, dropping what was opened for it (tests, mods).
    void SetFontFile(FontFace face, const std::filesystem::path& path);

    // A face whose whole file comes while the game runs: the browser build starts with a
    // cut of the emoji font holding the first screens' pictures and fetches the rest
    // after the first frame. Until it arrives, a picture the cut lacks is one to draw
    // later (see TextRenderer), not a missing one.
    static void ExpectLaterFile(FontFace face);
    static bool LaterFileExpected(FontFace face);
    // The face's whole file is at `path`: every library opens it from its next Get on.
    static void LaterFileArrived(FontFace face, const std::filesystem::path& path);
    // Forgets expected and arrived files (tests).
    static void ResetLaterFiles();

  private:
    struct FaceState {
        std::optional<std::filesystem::path> path;
        bool searched = false;
        bool missingLogged = false;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    const std::optional<std::filesystem::path>& PathFor(FontFace face);
    void CloseFace(FontFace face);

    struct LaterFiles {
        std::array<bool, 3> expected{};
        std::array<std::optional<std::filesystem::path>, 3> arrived;
        int arrivals = 0;  // grows with each arrival, so every library sees it once
    };
    static LaterFiles& Later();
    void TakeArrivedFiles();

    bool ttfReady_ = false;
    int arrivalsSeen_ = 0;
    std::array<FaceState, 3> faces_;
    std::map<std::pair<FontFace, int>, std::unique_ptr<TTF_Font, FontCloser>> open_;
};

}  // namespace engine
