// A reminder handed to a session timer and shown by the game's show-reminder mode, as
// systemd would start it, with the real binary: fake systemctl and systemd-run on PATH
// record what the game asks of the session, and a fake notification daemon on a private
// session bus receives what is shown. The mode shows a due reminder once, leaves the save
// and the preferences untouched, and the game's next start does not show it again.
//
//   e2e_reminder_timer ELEMIX OUT_DIR

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/run_program.h"
#include "support/fake_notification_daemon.h"
#include "support/fake_systemd.h"

namespace fs = std::filesystem;
using test_support::FakeNotificationDaemon;
using test_support::FakeSystemd;
using test_support::PrivateBus;
using test_support::ScopedEnv;

namespace {

int failures = 0;

void Check(bool ok, const std::string& what, const std::string& detail = {}) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n%s\n", what.c_str(), detail.c_str());
    }
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the folder but the ones the show mode may write, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = fs::relative(entry.path(), data).string();
        if (entry.is_regular_file() && !name.starts_with("notifications_shown")) {
            files[name] = Read(entry.path());
        }
    }
    return files;
}

// The arguments of a recorded call ("name [a] [b]").
std::vector<std::string> Arguments(const std::string& line) {
    std::vector<std::string> args;
    for (std::size_t at = line.find(" ["); at != std::string::npos; at = line.find(" [", at)) {
        const std::size_t end = line.find("]", at);
        args.push_back(line.substr(at + 2, end - at - 2));
        at = end;
    }
    return args;
}

std::string LocalText(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ELEMIX OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path elemix = fs::canonical(argv[1]);
    const fs::path out = argv[2];
    const fs::path data = fs::absolute(out / "data");
    fs::remove_all(out);
    fs::create_directories(data);
    const FakeSystemd systemd(out, "running");
    PrivateBus bus;
    if (bus.Address().empty()) {
        std::fprintf(stderr, "FAIL: dbus-daemon could not start a session bus\n");
        return 1;
    }
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    FakeNotificationDaemon daemon(bus.Address());
    Check(daemon.Owned(), "the fake daemon does not own the notifications name");
    const std::vector<std::string> game = {
        elemix.string(), "--headless",       "--frames", "30",
        "--data-dir",    data.string(),      "--set",    "time_load_startapp=0",
        "--set",         "reminder_timers=1"};

    // A first start schedules the month; a reminder of the test's own joins the schedule
    // (due tomorrow: the month may have no reminder left this late), and the next start
    // sets a timer for it that runs the show mode.
    engine::ProgramResult run = engine::RunProgram(game, std::chrono::seconds(60));
    Check(run.exitCode == 0, "the first start failed", run.output);
    nlohmann::json queue = nlohmann::json::parse(Read(data / "notifications.json"));
    const int id = queue["nextId"].get<int>();
    const std::string body = "A cloud could be one drop away (a reminder of the test's own).";
    queue["nextId"] = id + 1;
    queue["pending"].push_back({{"id", id},
                                {"title", "Elemix"},
                                {"body", body},
                                {"group", "daily_crafting"},
                                {"deliveryTime", LocalText(std::time(nullptr) + 86400)},
                                {"smallIcon", "org.elemix.Elemix"},
                                {"largeIcon", "org.elemix.Elemix"}});
    std::ofstream(data / "notifications.json") << queue.dump(1);
    systemd.Calls();
    run = engine::RunProgram(game, std::chrono::seconds(60));
    Check(run.exitCode == 0, "the second start failed", run.output);
    std::vector<std::string> command;
    for (const std::string& call : systemd.Calls()) {
        if (call.find("[--unit=elemix-reminder-" + std::to_string(id) + "]") != std::string::npos) {
            const std::vector<std::string> args = Arguments(call);
            command.assign(args.end() - 5, args.end());
        }
    }
    Check(command == std::vector<std::string>{elemix.string(), "--data-dir", data.string(),
                                              "--show-reminder", std::to_string(id)},
          "no timer runs this game's show mode for reminder " + std::to_string(id));
    if (failures > 0) {
        return 1;
    }

    // The reminder comes due; the timer fires, twice (say, once more after a resume).
    queue["pending"].back()["deliveryTime"] = LocalText(std::time(nullptr) - 60);
    std::ofstream(data / "notifications.json") << queue.dump(1);
    const auto before = Snapshot(data);
    run = engine::RunProgram(command);
    Check(run.exitCode == 0 &&
              run.output.find("Showing reminder " + std::to_string(id)) != std::string::npos &&
              run.output.find("is on screen") != std::string::npos,
          "the show mode did not show the due reminder", run.output);
    run = engine::RunProgram(command);
    Check(run.exitCode == 0 && run.output.find("was shown already") != std::string::npos,
          "the show mode did not see it had shown the reminder", run.output);
    std::vector<std::string> other = command;
    other.back() = std::to_string(id + 1000);
    run = engine::RunProgram(other);
    Check(run.exitCode == 0 && run.output.find("is not in the schedule") != std::string::npos,
          "an id not in the schedule was not refused", run.output);
    other.back() = "../" + std::to_string(id);
    Check(engine::RunProgram(other).exitCode == 2, "an id that is no number was accepted");
    Check(Snapshot(data) == before, "the show mode changed a file of the data folder");
    test_support::FakeNotificationDaemon::Seen seen = daemon.Snapshot();
    Check(seen.bodies == std::vector<std::string>{body},
          "the daemon did not get the reminder once");

    // The game's next start knows the timer showed it.
    run = engine::RunProgram(game, std::chrono::seconds(60));
    Check(run.exitCode == 0, "the third start failed", run.output);
    seen = daemon.Snapshot();
    Check(seen.bodies.size() == 1, "the game showed the reminder again");
    Check(Read(data / "elemix.log").find("Notification " + std::to_string(id) + " of ") !=
              std::string::npos,
          "the game did not log the reminder its timer showed", Read(data / "elemix.log"));
    if (failures == 0) {
        std::printf("reminder %d shown once by its timer's show mode\n", id);
    }
    return failures == 0 ? 0 : 1;
}
