// The loading bar takes as long as the configuration server says, from the start after
// the fetch: a first headless run fetches time_load_startapp=2 from a loopback server
// and saves it; the next start fills the bar in 2 s. The seconds are read off the frame
// at which the home screen opens, against a run whose bar takes no time.
//
//   e2e_remote_config_startup ELEMIX OUT_DIR

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/loopback_http_server.h"

namespace {

constexpr double DT = 0.05;
constexpr const char* HOME_LINE = "Start-up finished: home screen open at frame ";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Run(const std::string& elemix, const std::filesystem::path& data, const std::string& extra) {
    const std::string command = "'" + elemix + "' --headless --frames 300 --dt 0.05 --data-dir '" +
                                data.string() + "' --set plain_save=1 " + extra;
    const int rc = std::system(command.c_str());
    if (rc != 0) {
        std::fprintf(stderr, "FAIL: %s exited with %d\n", command.c_str(), rc);
    }
    return rc == 0;
}

// The frame of the last start's home screen.
std::optional<long> HomeFrame(const std::filesystem::path& data) {
    const std::string log = Read(data / "elemix.log");
    const std::size_t at = log.rfind(HOME_LINE);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::atol(log.c_str() + at + std::string(HOME_LINE).size());
}

int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ELEMIX OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string elemix = argv[1];
    const std::filesystem::path out = argv[2];
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);

    LoopbackHttpServer server;
    server.Route("/elemix/config.json", {200, R"({"time_load_startapp": 2})", ""});
    const std::string fromServer =
        "--set remote_config_url=" + server.BaseAddress() + "/elemix/config.json";

    const std::filesystem::path fetched = out / "fetched";
    if (!Run(elemix, fetched, fromServer)) {
        return 1;
    }
    std::string prefs = Read(fetched / "prefs.json");
    std::erase_if(prefs, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    const std::string saved = "\"time_load_startapp\":2";
    const std::size_t at = prefs.find(saved);
    if (at == std::string::npos ||
        std::isdigit(static_cast<unsigned char>(prefs[at + saved.size()]))) {
        return Fail("the first run did not save the fetched time_load_startapp of 2");
    }
    if (!Run(elemix, fetched, fromServer)) {
        return 1;
    }
    const std::filesystem::path instant = out / "instant";
    if (!Run(elemix, instant, "--set time_load_startapp=0")) {
        return 1;
    }
    const auto slow = HomeFrame(fetched);
    const auto fast = HomeFrame(instant);
    if (!slow || !fast) {
        return Fail("a run never opened the home screen");
    }
    const double barSeconds = static_cast<double>(*slow - *fast) * DT;
    std::printf("loading bar on the start after the fetch: %.2f s\n", barSeconds);
    if (std::abs(barSeconds - 2.0) > 3 * DT) {
        return Fail("the loading bar did not take the 2 s the server asked for");
    }
    return 0;
}
