// A reminder handed to a session timer and shown by the game's show-reminder mode, as
// systemd would start it, with the real binary: fake systemctl and systemd-run on PATH
// record what the game asks of the session, and a fake notification daemon on a private
// session bus receives what is shown. The mode shows a due reminder once, leaves the save
// and the preferences untouched, and the game's next start does not show it again. Last,
// a running game shows a reminder itself and hears the player's click on it.
//
//   e2e_reminder_timer ELEMIX OUT_DIR

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/run_program.h"
#include "support/fake_notification_daemon.h"
#include "support/fake_systemd.h"

extern char** environ;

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

// Adds a reminder of the test's own to the schedule the game wrote; returns its id.
int AddReminder(const fs::path& data, const std::string& body, std::time_t when) {
    nlohmann::json queue = nlohmann::json::parse(Read(data / "notifications.json"));
    const int id = queue["nextId"].get<int>();
    queue["nextId"] = id + 1;
    queue["pending"].push_back({{"id", id},
                                {"title", "Elemix"},
                                {"body", body},
                                {"group", "daily_crafting"},
                                {"deliveryTime", LocalText(when)},
                                {"smallIcon", "org.elemix.Elemix"},
                                {"largeIcon", "org.elemix.Elemix"}});
    std::ofstream(data / "notifications.json") << queue.dump(1);
    return id;
}

// Waits up to `seconds` for `done`.
bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Starts a program that runs until it is stopped; its output goes to `output`. 0 when it
// could not be started.
pid_t Start(const std::vector<std::string>& argv, const fs::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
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
    const std::string body = "A cloud could be one drop away (a reminder of the test's own).";
    const int id = AddReminder(data, body, std::time(nullptr) + 86400);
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
    nlohmann::json queue = nlohmann::json::parse(Read(data / "notifications.json"));
    for (nlohmann::json& pending : queue["pending"]) {
        if (pending["id"] == id) {
            pending["deliveryTime"] = LocalText(std::time(nullptr) - 60);
        }
    }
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

    // A reminder comes due while the game runs: the game shows it, the player clicks it,
    // the game hears the click and comes to the front.
    const std::string tonight = "Fire likes company (a reminder the running game shows).";
    AddReminder(data, tonight, std::time(nullptr) - 30);
    std::vector<std::string> running = game;
    running[3] = "1000000";  // frames: tens of seconds, far more than the test needs
    const pid_t pid = Start(running, out / "running.txt");
    Check(pid > 0, "the game did not start");
    const bool shownByGame = WaitFor([&] { return daemon.Snapshot().bodies.size() == 2; }, 30);
    Check(shownByGame && daemon.Snapshot().bodies.back() == tonight,
          "the running game did not show the reminder that came due", Read(out / "running.txt"));
    const uint32_t displayId = 40 + static_cast<uint32_t>(daemon.Snapshot().bodies.size());
    daemon.Click(displayId, "default");
    const std::string clicked = "A reminder was clicked: the game comes to the front";
    Check(WaitFor([&] { return Read(data / "elemix.log").find(clicked) != std::string::npos; }, 30),
          "the running game did not hear the click on its reminder", Read(data / "elemix.log"));
    if (pid > 0) {
        kill(pid, SIGKILL);  // a headless run does not wait for signals; its folder is the test's
        int status = 0;
        waitpid(pid, &status, 0);
    }
    if (failures == 0) {
        std::printf("reminder %d shown once by its timer's show mode; a click reached the game\n",
                    id);
    }
    return failures == 0 ? 0 : 1;
}
