// Shows the rule of tests/support/unexpected_errors_fail.cpp on tests that meet and break
// it: an uncaptured error line fails its test, a captured one or a warning does not.
// Passes (exit 0) when exactly the breaking test failed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/log.h"

TEST(UnexpectedErrors, AnUncapturedErrorLineFailsTheTest) {
    engine::Log::Error("a fault nobody expected");
}

TEST(UnexpectedErrors, ACapturedErrorLineIsTheTestsToJudge) {
    engine::Log::StartCapture();
    engine::Log::Error("a fault provoked on purpose");
    EXPECT_NE(engine::Log::StopCapture().find("on purpose"), std::string::npos);
}

TEST(UnexpectedErrors, AWarningIsNoFailure) {
    engine::Log::Warning("odd but handled");
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    const ::testing::TestSuite& suite = *run.GetTestSuite(0);
    bool asExpected = failed != 0 && run.total_test_count() == 3 && run.failed_test_count() == 1;
    for (int i = 0; i < suite.total_test_count(); ++i) {
        const ::testing::TestInfo& test = *suite.GetTestInfo(i);
        const bool shouldFail = std::string(test.name()) == "AnUncapturedErrorLineFailsTheTest";
        asExpected = asExpected && test.result()->Failed() == shouldFail;
    }
    std::puts(asExpected ? "the unexpected-error rule holds"
                         : "the unexpected-error rule does not hold");
    return asExpected ? 0 : 1;
}
