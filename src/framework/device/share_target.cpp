/*
 * Passes a finished picture to the place where the platform keeps or shares it. Current returns
 * the installed target or else a single platform instance: the page's sharing in a browser build,
 * a copy into the pictures folder elsewhere. The desktop path finds the folder, creates it, picks
 * a free name and copies the file. The Outcome carries a message for the player, while the
 * technical reason for a failed copy goes to the log.
 */
#include "framework/device/share_target.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Korvane {
namespace {

// The slot that Use writes and Current reads. The pointer is not owned.
ShareTarget*& Installed() {
    static ShareTarget* installed = nullptr;
    return installed;
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME both give an empty path, which PicturesFolder takes as having no
    // home.
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

// XDG_PICTURES_DIR="$HOME/Pictures" from the user-dirs file; empty when it has none.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path file =
        (config && *config ? std::filesystem::path(config) : home / ".config") / "user-dirs.dirs";
    // If the file is missing the first getline fails, and the empty path sends the caller on to
    // its next choice.
    std::ifstream in(file);
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(KEY)) {
            continue;
        }
        std::string value = line.substr(KEY.size());
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with("$HOME")) {
            // Dropping the five characters of "$HOME" leaves "/Pictures". Its leading slash has to
            // go too, since joining an absolute path would discard `home`.
            return home / std::filesystem::path(value.substr(5)).relative_path();
        }
        // Only absolute paths are accepted; after any other value the search goes on with the
        // later lines.
        if (!value.empty() && value.front() == '/') {
            return value;
        }
    }
    return {};
}

// `folder`/`fileName`, or with " (2)", " (3)"... before the extension when taken.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& fileName) {
    const std::filesystem::path name(fileName);
    std::filesystem::path candidate = folder / name;
    // With "shot.png" and "shot (2).png" taken, the result is "shot (3).png"; the stem comes from
    // the original name, so suffixes do not pile up. The search ends at "(999)" even if that is
    // taken, and copy_file then refuses to overwrite it.
    for (int n = 2; std::filesystem::exists(candidate) && n < 1000; ++n) {
        candidate = folder / (name.stem().string() + " (" + std::to_string(n) + ")" +
                              name.extension().string());
    }
    return candidate;
}

#ifdef __EMSCRIPTEN__
// The page's share sheet with the file where the browser can share files (phones), a
// download otherwise. The picture is read from the in-memory file system.
// clang-format off
EM_JS(void, ElemixSharePicture, (const char* path, const char* name, const char* text), {
    const file = FS.readFile(UTF8ToString(path));
    const fileName = UTF8ToString(name);
    const words = UTF8ToString(text);
    const blob = new Blob([file], {type: "image/png"});
    const shared = typeof File === "function" ? new File([blob], fileName, {type: "image/png"}) : null;
    if (shared && navigator.canShare && navigator.canShare({files: [shared]})) {
        // The promise is rejected when the player closes the sheet, for example; the empty handler
        // keeps that from surfacing as an unhandled rejection.
        navigator.share({files: [shared], text: words}).catch(function() {});
        return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});
// clang-format on

class WebShareTarget : public ShareTarget {
  public:
    Outcome SharePicture(const std::filesystem::path& png, const std::string& fileName,
                         const std::string& text) override {
        // Returns without waiting for the player's choice, so the outcome below means that the
        // picture was handed to the page.
        ElemixSharePicture(png.c_str(), fileName.c_str(), text.c_str());
        return {true, "Shared " + fileName};
    }
    bool CopyText(const std::string& text) override {
        return SDL_SetClipboardText(text.c_str()) == 0;
    }
};
#endif

ShareTarget& PlatformTarget() {
#ifdef __EMSCRIPTEN__
    static WebShareTarget web;
    return web;
#else
    // Static, so the returned reference stays valid after the call.
    static DesktopShareTarget desktop;
    return desktop;
#endif
}

}  // namespace

ShareTarget& ShareTarget::Current() {
    ShareTarget* installed = Installed();
    return installed ? *installed : PlatformTarget();
}

void ShareTarget::Use(ShareTarget* target) {
    Installed() = target;
}

std::filesystem::path DesktopShareTarget::PicturesFolder() {
    // A relative value is passed over, since it would depend on the working directory.
    if (const char* set = std::getenv("XDG_PICTURES_DIR"); set && *set == '/') {
        return set;
    }
    const std::filesystem::path home = Home();
    if (std::filesystem::path fromFile = FromUserDirs(home); !fromFile.empty()) {
        return fromFile;
    }
    // Without a home directory the system's temporary folder is the last resort.
    return home.empty() ? std::filesystem::temp_directory_path() : home / "Pictures";
}

ShareTarget::Outcome DesktopShareTarget::SharePicture(const std::filesystem::path& png,
                                                      const std::string& fileName,
                                                      const std::string& /*text*/) {
    const std::filesystem::path folder = PicturesFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path target = FreeName(folder, fileName);
    // `error` is tested first so that a failed create_directories skips the copy and its message
    // survives for the log; copy_file would overwrite it. By default copy_file reports an existing
    // target as an error instead of replacing it.
    if (error || !std::filesystem::copy_file(png, target, error) || error) {
        engine::Log::Warning("Share: could not keep the picture in ", folder.string(), ": ",
                             error.message());
        return {false, "Could not save the picture"};
    }
    engine::Log::Info("SHARE picture ", target.string());
    return {true, "Saved to " + target.string()};
}

bool DesktopShareTarget::CopyText(const std::string& text) {
    // SDL returns 0 on success and a negative value on failure.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Info("Share: no clipboard here (", SDL_GetError(), ")");
        return false;
    }
    return true;
}

}  // namespace Korvane
