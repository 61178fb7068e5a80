// Finding the data folder: $PENDREL_DATA, then share/games/pendrel/ and an older install's
// share/pendrel/ beside the program's folder, then the working folder's data/.
#include <gtest/gtest.h>

#include "app/data_folder.h"
#include "test_support.h"

using Folders = std::vector<std::string>;

// The second argument is the program's own path, and the installed candidates come from the folder
// above its folder: "/usr/games/pendrel" leads to "/usr", which gives "/usr/share/games/pendrel"
// and then "/usr/share/pendrel". "data" always comes last.
TEST(DataFolder, CandidatesComeInLookupOrder) {
    EXPECT_EQ(dataFolderCandidates("/opt/mine", "/usr/games/pendrel"),
              (Folders{"/opt/mine", "/usr/share/games/pendrel", "/usr/share/pendrel", "data"}));
    // A null environment value adds no first entry. "/home/ann/.local/bin/pendrel" climbs to
    // "/home/ann/.local", so a user install is found the same way.
    EXPECT_EQ(dataFolderCandidates(nullptr, "/home/ann/.local/bin/pendrel"),
              (Folders{"/home/ann/.local/share/games/pendrel", "/home/ann/.local/share/pendrel", "data"}));
    // An empty environment value counts as unset.
    EXPECT_EQ(dataFolderCandidates("", "/usr/games/pendrel"),
              (Folders{"/usr/share/games/pendrel", "/usr/share/pendrel", "data"}));
    // An empty program path gives no installed candidates, which leaves only the environment
    // folder and "data".
    EXPECT_EQ(dataFolderCandidates("/opt/mine", ""), (Folders{"/opt/mine", "data"}));
}

TEST(DataFolder, TheFirstFolderThatExistsWins) {
    const ScopedWorkDir work;
    work.write("env/readme.txt", "");
    work.write("prefix/share/pendrel/readme.txt", "");
    work.write("data/readme.txt", "");
    // A regular file that is not a folder; later checks show that it never counts as a found
    // folder.
    work.write("plain-file", "");
    const std::string root = work.path().string();
    const Folders all = dataFolderCandidates((root + "/env").c_str(), root + "/prefix/bin/pendrel");
    EXPECT_EQ(firstExistingFolder(all), root + "/env");
    // Dropping the environment entry leaves the two installed places and "data".
    const Folders installed(all.begin() + 1, all.end());
    EXPECT_EQ(firstExistingFolder(installed), root + "/prefix/share/pendrel") << "an older install is still found";
    work.write("prefix/share/games/pendrel/readme.txt", "");
    EXPECT_EQ(firstExistingFolder(installed), root + "/prefix/share/games/pendrel") << "the current place comes first";
    // The first two entries fail, one because it is missing and one because it is a plain file.
    // all[1] (share/games/pendrel) exists by now, so it wins over "data".
    EXPECT_EQ(firstExistingFolder({root + "/missing", root + "/plain-file", all[1], "data"}), all[1]);
    // "data" is relative and is looked up in the working folder, which here is the work folder
    // where "data/readme.txt" was written.
    EXPECT_EQ(firstExistingFolder({root + "/missing", "data"}), "data");
    // With nothing found, the result is an empty optional, not an empty string.
    EXPECT_EQ(firstExistingFolder({root + "/missing", root + "/plain-file"}), std::nullopt);
}

TEST(DataFolder, MessageNamesEveryFolderTriedAsAnAbsolutePath) {
    const ScopedWorkDir work;
    const std::string message = missingDataMessage({"/opt/mine", "/usr/share/pendrel", "data"});
    for (const std::string& folder :
         {std::string("/opt/mine"), std::string("/usr/share/pendrel"), (work.path() / "data").string()}) {
        EXPECT_NE(message.find("\n  " + folder + "\n"), std::string::npos) << folder << " in " << message;
    }
    EXPECT_NE(message.find("PENDREL_DATA"), std::string::npos);
}
