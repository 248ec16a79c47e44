#pragma once

#include <filesystem>
#include <vector>

namespace services {

// Which reminders have been shown, as the game and its show-reminder mode (started by a
// session timer while the game may be closed, or running) tell each other: one empty file
// per reminder in a folder of the data folder, made with exclusive creation, so of two
// processes that come to the same reminder at once exactly one shows it. Neither writes
// the other's files: the show mode only makes marks, the game only clears them.
class ReminderClaims {
  public:
    static constexpr const char* FOLDER = "notifications_shown";

    enum class Claim {
        Mine,          // nobody had shown it: the caller shows it now
        AlreadyShown,  // another process did
        Unmarked,      // no mark could be made (the folder is not writable): show it anyway
    };

    // `folder`: default <data folder>/notifications_shown.
    explicit ReminderClaims(std::filesystem::path folder = {});

    Claim ClaimToShow(int id) const;
    // Takes back a claim whose showing came to nothing (no notification service answered),
    // so the game shows the reminder at its next start.
    void Release(int id) const;
    bool WasShown(int id) const;
    // Clears the marks of reminders no longer in the schedule (`pending` the ids still in it).
    void ForgetAllBut(const std::vector<int>& pending) const;

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path Mark(int id) const;

    std::filesystem::path folder_;
};

}  // namespace services
