#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/paths.h"

namespace elemix_testing {

// The generated catalogue the real-content tests run on. The build writes it, so a run
// without it is a broken build: the test fails instead of skipping.
inline ::testing::AssertionResult GeneratedContentExists() {
    const std::filesystem::path dir = engine::Paths::ContentDir();
    if (std::filesystem::exists(dir)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no generated content in " << dir;
}

}  // namespace elemix_testing
