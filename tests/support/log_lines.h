#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The messages of the error lines in a captured log (Log::StopCapture), so a test that
// provokes an error can check it got that one and no other:
//   EXPECT_THAT(ErrorLines(log), ElementsAre(HasSubstr("no player record")));
inline std::vector<std::string> ErrorLines(const std::string& captured) {
    constexpr std::string_view PREFIX = "error: ";
    std::vector<std::string> errors;
    std::istringstream lines(captured);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(PREFIX)) {
            errors.push_back(line.substr(PREFIX.size()));
        }
    }
    return errors;
}

}  // namespace test_support
