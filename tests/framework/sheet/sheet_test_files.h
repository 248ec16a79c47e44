/*
 * Gives each test an empty folder of its own and reads and writes whole files in binary mode, so
 * that line breaks compare byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder per test under the build's test temp folder.
inline std::filesystem::path FreshTestDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        // Parameterised names contain slashes, as in "Downloads/SheetSyncFailure", which would
        // nest folders.
        if (c == '/') {
            c = '_';
        }
    }
    const auto dir = std::filesystem::path(ELEMIX_TEST_TMP) / "sheet" / name;
    // Files left by an earlier run would upset checks on what exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as empty text.
inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& testCase) const {
        return testCase.param.name;
    }
};
