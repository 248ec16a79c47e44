/*
 * Records which reminders have been shown as empty files named by id, so that separate processes
 * can agree on who shows one. ClaimToShow creates the mark, Release takes it back, and
 * ForgetAllBut clears marks whose reminders are no longer pending.
 */
#include "services/notifications/reminder_claims.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/paths.h"

namespace services {

ReminderClaims::ReminderClaims(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) {
        folder_ = engine::Paths::DataDir() / FOLDER;
    }
}

std::filesystem::path ReminderClaims::Mark(int id) const {
    return folder_ / std::to_string(id);
}

ReminderClaims::Claim ReminderClaims::ClaimToShow(int id) const {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // O_EXCL makes the check and the creation one step: when two processes try the same id, one
    // gets the file and the other EEXIST.
    const int fd = open(Mark(id).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return Claim::Mine;
    }
    if (errno == EEXIST) {
        return Claim::AlreadyShown;
    }
    engine::Log::Warning("Reminder ", id, " could not be marked as shown in ", folder_.string(),
                         " (", std::strerror(errno), "); it may show twice");
    return Claim::Unmarked;
}

void ReminderClaims::Release(int id) const {
    std::error_code ignored;
    std::filesystem::remove(Mark(id), ignored);
}

// An error while looking counts as not shown.
bool ReminderClaims::WasShown(int id) const {
    std::error_code ignored;
    return std::filesystem::exists(Mark(id), ignored);
}

void ReminderClaims::ForgetAllBut(const std::vector<int>& pending) const {
    std::error_code error;
    // A folder that does not exist sets error, and the loop ends before its first pass.
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        int id = 0;
        const auto [last, problem] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The whole name must be a number: "12" is a mark, while "12.tmp" is left alone.
        const bool isMark = problem == std::errc() && last == name.data() + name.size();
        if (isMark && std::find(pending.begin(), pending.end(), id) == pending.end()) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace services
