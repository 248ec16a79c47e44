/*
 * Finds the font file of each face, opens it at the sizes asked for and caches the result by face
 * and size. A file that turns up while the program runs is announced through a record shared by
 * all libraries; each library notices the raised arrival count at its next Get and switches to the
 * new file. A face that cannot be opened is logged once and then answered with null until
 * SetFontFile gives it a fresh start.
 */
#include "engine/render/font_library.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "engine/paths.h"

namespace engine {

namespace {

struct FaceFile {
    const char* fileName;
    const char* usualFolder;
};

// Indexed by the numeric value of FontFace, so the order here must follow the enum.
constexpr std::array<FaceFile, 3> FACE_FILES = {{
    {"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu"},
    {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu"},
    {"NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto"},
}};

std::optional<std::filesystem::path> FindBelow(const std::filesystem::path& root,
                                               const std::string& fileName) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        return std::nullopt;
    }
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error_code forms keep an unreadable folder from throwing; an error in the walk ends it,
    // and the file counts as not found.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) {
            return it->path();
        }
    }
    return std::nullopt;
}

// The two known places are tried first because they cost one check each; walking whole font
// folders comes last. The first match wins.
std::optional<std::filesystem::path> SearchFace(const FaceFile& file) {
    std::error_code ec;
    const std::string name = file.fileName;
    for (const std::filesystem::path& candidate :
         {std::filesystem::path(file.usualFolder) / name, Paths::AssetsDir() / "fonts" / name}) {
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // HOME may be unset, and a path cannot be built from a null pointer.
    if (const char* home = std::getenv("HOME")) {
        roots.push_back(std::filesystem::path(home) / ".local/share/fonts");
        roots.push_back(std::filesystem::path(home) / ".fonts");
    }
    for (const auto& root : roots) {
        if (auto found = FindBelow(root, name)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace

FontLibrary::FontLibrary() {
    // When this fails the object still exists, and Get answers null for every face.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        Log::Error("FontLibrary: SDL_ttf did not start: ", TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so the cache is emptied before
    // TTF_Quit.
    open_.clear();
    if (ttfReady_) {
        TTF_Quit();
    }
}

const std::optional<std::filesystem::path>& FontLibrary::PathFor(FontFace face) {
    FaceState& state = faces_[static_cast<int>(face)];
    // The search runs once per face, and a fruitless one is remembered too, so the folders are not
    // walked again.
    if (!state.searched) {
        state.searched = true;
        state.path = SearchFace(FACE_FILES[static_cast<int>(face)]);
    }
    return state.path;
}

FontLibrary::LaterFiles& FontLibrary::Later() {
    // One record for the whole program, made on first use, so a file can be announced before any
    // library exists.
    static LaterFiles later;
    return later;
}

void FontLibrary::ExpectLaterFile(FontFace face) {
    Later().expected[static_cast<int>(face)] = true;
}

bool FontLibrary::LaterFileExpected(FontFace face) {
    return Later().expected[static_cast<int>(face)];
}

void FontLibrary::LaterFileArrived(FontFace face, const std::filesystem::path& path) {
    LaterFiles& later = Later();
    later.expected[static_cast<int>(face)] = false;
    later.arrived[static_cast<int>(face)] = path;
    // Libraries compare this count with the one they last saw; without the step they would not
    // look at the new path.
    ++later.arrivals;
}

void FontLibrary::ResetLaterFiles() {
    Later() = LaterFiles{};
}

// The count makes this cheap enough for every Get. After a change all arrived faces are applied
// again, not just the newest, so their cached fonts are dropped and reopened on demand.
void FontLibrary::TakeArrivedFiles() {
    const LaterFiles& later = Later();
    if (arrivalsSeen_ == later.arrivals) {
        return;
    }
    arrivalsSeen_ = later.arrivals;
    for (int face = 0; face < static_cast<int>(later.arrived.size()); ++face) {
        if (later.arrived[face]) {
            SetFontFile(static_cast<FontFace>(face), *later.arrived[face]);
        }
    }
}

// Fetch the font again for each use rather than keeping the pointer: a later Get, even for another
// face, may take in an arrived file and drop this font from the cache.
TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    if (!ttfReady_) {
        return nullptr;
    }
    TakeArrivedFiles();
    // Emoji have one fixed size, so all requests for them share one cache entry. Other faces get
    // at least 1: a size of 0 or -3 opens at 1.
    pixelSize = face == FontFace::Emoji ? EMOJI_STRIKE_SIZE : std::max(1, pixelSize);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) {
        return it->second.get();
    }
    FaceState& state = faces_[static_cast<int>(face)];
    // One failure stands for every size of the face, which avoids a new attempt and log line per
    // size. Sizes already open were returned above.
    if (state.missingLogged) {
        return nullptr;
    }
    const auto& path = PathFor(face);
    TTF_Font* font = path ? TTF_OpenFont(path->string().c_str(), pixelSize) : nullptr;
    if (font == nullptr) {
        if (!state.missingLogged) {
            state.missingLogged = true;
            Log::Error("FontLibrary: cannot open ", FACE_FILES[static_cast<int>(face)].fileName,
                       path ? " at " + path->string() + ": " + TTF_GetError()
                            : std::string(" (not found); its text will not be drawn"));
        }
        return nullptr;
    }
    if (face != FontFace::Emoji) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    open_.emplace(key, font);
    return font;
}

void FontLibrary::SetFontFile(FontFace face, const std::filesystem::path& path) {
    // Without this Get would go on finding the old file's fonts in the cache.
    CloseFace(face);
    FaceState& state = faces_[static_cast<int>(face)];
    // Clears the missing mark, so a face that failed before is tried again.
    state = FaceState{};
    // Keeps PathFor from searching the folders. If `path` is not a regular file, the face
    // therefore has no file at all.
    state.searched = true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        state.path = path;
    }
}

void FontLibrary::CloseFace(FontFace face) {
    // The key is a pair of face and size, so this drops the face at every size.
    std::erase_if(open_, [face](const auto& entry) { return entry.first.first == face; });
}

}  // namespace engine
