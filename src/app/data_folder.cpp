// Data folder lookup.
#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// The running program's path from /proc/self/exe; "" when it cannot be read.
std::string executablePath() {
    // The error_code overload of read_symlink reports failure instead of throwing. On failure an
    // empty string comes back, and dataFolderCandidates then leaves out both install folders.
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace

// The order decides the winner, because firstExistingFolder takes the first entry that exists. An
// empty PENDREL_DATA counts as unset.
std::vector<std::string> dataFolderCandidates(const char* environment, const std::string& executable) {
    std::vector<std::string> candidates;
    if (environment != nullptr && environment[0] != '\0') candidates.push_back(environment);
    if (!executable.empty()) {
        // Two parent steps lead from the program to its install prefix. For example,
        // /usr/bin/pendrel gives /usr, and so /usr/share/games/pendrel.
        const fs::path prefix = fs::path(executable).parent_path().parent_path();
        candidates.push_back((prefix / "share" / "games" / "pendrel").lexically_normal().string());
        // Installs made before the data moved below share/games/ keep working.
        candidates.push_back((prefix / "share" / "pendrel").lexically_normal().string());
    }
    // The working folder's "data" always comes last, so the list is never empty.
    candidates.push_back("data");
    return candidates;
}

std::optional<std::string> firstExistingFolder(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates) {
        std::error_code error;
        // A missing or unreadable path counts as not a folder, because the error_code overload
        // does not throw.
        if (fs::is_directory(folder, error)) return folder;
    }
    return std::nullopt;
}

std::string missingDataMessage(const std::vector<std::string>& tried) {
    std::string message = "The game's data folder was not found. Folders tried:";
    for (const std::string& folder : tried) {
        std::error_code error;
        // Relative entries are resolved against the current working folder. If that fails, the
        // entry is shown as given.
        const fs::path absolute = fs::absolute(folder, error);
        message += "\n  " + (error ? folder : absolute.lexically_normal().string());
    }
    return message + "\nSet PENDREL_DATA to the folder that holds the game's data.";
}

// The optional is inverted here: nullopt means success. It holds a message only when no candidate
// exists, and in that case setDataFolder is never called.
std::optional<std::string> locateDataFolder() {
    const std::vector<std::string> candidates = dataFolderCandidates(std::getenv("PENDREL_DATA"), executablePath());
    const std::optional<std::string> folder = firstExistingFolder(candidates);
    if (!folder) return missingDataMessage(candidates);
    setDataFolder(*folder);
    return std::nullopt;
}
