#pragma once

#include <filesystem>
#include <string>

namespace Korvane {

// Where a picture the player shares goes, and the clipboard its text goes to: the desktop
// keeps the picture in the user's pictures folder, a browser hands it to the page's share
// sheet (or downloads it), a phone build plugs in its share sheet.
class ShareTarget {
  public:
    virtual ~ShareTarget() = default;

    struct Outcome {
        bool shared = false;
        // For the player: where the picture went, or why it did not.
        std::string message;
    };
    // `png` is a finished file; `fileName` the name it is offered under.
    virtual Outcome SharePicture(const std::filesystem::path& png, const std::string& fileName,
                                 const std::string& text) = 0;
    // False (logged) when the platform has no clipboard to put `text` on.
    virtual bool CopyText(const std::string& text) = 0;

    // The platform's target, or the one a test installed.
    static ShareTarget& Current();
    // Null goes back to the platform's. The target must outlive its use.
    static void Use(ShareTarget* target);
};

// The desktop's: the picture is copied into the XDG pictures folder (XDG_PICTURES_DIR,
// else the user-dirs file, else ~/Pictures), never over an existing file; the text goes
// to SDL's clipboard.
class DesktopShareTarget : public ShareTarget {
  public:
    // The folder pictures go to, from the environment and `home`'s user-dirs file.
    static std::filesystem::path PicturesFolder();

    Outcome SharePicture(const std::filesystem::path& png, const std::string& fileName,
                         const std::string& text) override;
    bool CopyText(const std::string& text) override;
};

}  // namespace Korvane
