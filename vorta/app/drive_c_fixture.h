#pragma once
// For tests: "c:" mapped to a fresh temporary folder for the length of a test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "vorta/platform/test_folder.h"

namespace vorta::testing {

class DriveC {
public:
    DriveC() { ::setenv("VORTA_DRIVE_C", root_.path().c_str(), 1); }
    ~DriveC() { ::unsetenv("VORTA_DRIVE_C"); }
    DriveC(const DriveC&) = delete;
    DriveC& operator=(const DriveC&) = delete;
    const std::filesystem::path& root() const { return root_.path(); }

private:
    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("app_") + info->test_suite_name() + "_" + info->name();
    }
    TestFolder root_{testName()};
};

}  // namespace vorta::testing
