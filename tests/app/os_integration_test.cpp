// The Linux mapping of the game's operating-system services.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/os_integration.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

TEST(SpecialFolder, OneTrailingSeparator) {
    ScopedEnv data("XDG_DATA_HOME", "/tmp/data//");
    EXPECT_EQ(specialFolderPath(), u"/tmp/data/");
}

TEST(SpecialFolder, FallsBackToHomeAndIgnoresRelativeValues) {
    ScopedEnv data("XDG_DATA_HOME", "relative/path");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(specialFolderPath(), u"/home/player/.local/share/");
}

TEST(SpecialFolder, EmptyWithoutAnyHome) {
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(specialFolderPath(), u"");
}

// flock locks belong to an open file, so a second take in the same process meets the first.
TEST(SaveFolderLock, IsHeldOnceAndNeverFromAFolderThatCannotHoldIt) {
    const std::string folder = ::testing::TempDir() + "lock-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(holdLock(toString16(folder + "Pendrel.lock")), 1);
    EXPECT_EQ(holdLock(toString16(folder + "Pendrel.lock")), 0);
    EXPECT_EQ(holdLock(toString16(folder + "missing/Pendrel.lock")), -1);
    std::filesystem::remove_all(folder);
}

}  // namespace
