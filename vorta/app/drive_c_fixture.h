#pragma once
// For tests: "c:" mapped to a fresh temporary folder for the length of a test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vorta::testing {

class DriveC {
public:
    DriveC() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                (std::string("vorta_app_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        ::setenv("VORTA_DRIVE_C", root_.c_str(), 1);
    }
    ~DriveC() {
        ::unsetenv("VORTA_DRIVE_C");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    DriveC(const DriveC&) = delete;
    DriveC& operator=(const DriveC&) = delete;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace vorta::testing
