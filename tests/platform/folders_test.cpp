/*
 * Checks where the data, cache, picture, content and sound folders are placed for a given
 * environment, data directory and program path. The environment is passed in as a map, so the
 * tests neither read nor change that of the process. Asking for a data, cache or picture folder
 * also creates it, while content and sounds are looked up among folders that must already exist.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Folders;

TEST(Folders, FollowTheEnvironmentOrTheDataDirectory) {
    struct Case {
        const char* what;
        std::optional<std::string> dataDir;
        Folders::Environment environment;  // "@" stands for the test's folder
        std::string userDirs;              // the pictures line of user-dirs.dirs, if any
        std::string data;
        std::string pictures;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", {}, {{"HOME", "@/h"}, {"XDG_DATA_HOME", "@/x"}}, "", "x/ambergrove", "h/Pictures"},
        {"no XDG_DATA_HOME", {}, {{"HOME", "@/h"}}, "", "h/.local/share/ambergrove", "h/Pictures"},
        {"a relative XDG_DATA_HOME is ignored",
         {},
         {{"HOME", "@/h"}, {"XDG_DATA_HOME", "x"}},
         "",
         "h/.local/share/ambergrove",
         "h/Pictures"},
        {"pictures under home",
         {},
         {{"HOME", "@/h"}},
         "XDG_PICTURES_DIR=\"$HOME/My Photos\"",
         "h/.local/share/ambergrove",
         "h/My Photos"},
        {"pictures anywhere",
         {},
         {{"HOME", "@/h"}},
         "XDG_PICTURES_DIR=\"@/elsewhere\"",
         "h/.local/share/ambergrove",
         "elsewhere"},
        {"a data dir holds everything, and needs no HOME",
         "@/./run/",
         {{"XDG_DATA_HOME", "@/x"}},
         "XDG_PICTURES_DIR=\"@/elsewhere\"",
         "run",
         "run/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TemporaryFolder root;
        auto place = [&](std::string text) {
            // Replaces one "@" per text, which is enough for the rows above.
            if (auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, root.Path().string());
            return text;
        };
        // Points the configuration folder at the test's own, so that the user-dirs.dirs written
        // below is the one found. Rows without that line write no file and get the default
        // pictures folder.
        Folders::Environment environment{{"XDG_CONFIG_HOME", root.Path().string()}};
        for (const auto& [name, value] : c.environment) environment[name] = place(value);
        if (!c.userDirs.empty()) {
            // The comment line at the top has to be skipped to reach the setting.
            Testing::WriteWhole(root / "user-dirs.dirs", "# written by a test\n" + place(c.userDirs) + "\n");
        }
        std::optional<fs::path> dataDir;
        if (c.dataDir) dataDir = place(*c.dataDir);

        Folders folders(dataDir, environment, "/nowhere/bin/ambergrove");
        // Paths are compared part by part, so "@/./run/" has to lose both its dot and its closing
        // slash to equal "run".
        EXPECT_EQ(folders.Data(), root / c.data);
        EXPECT_EQ(folders.PersistentData(), root / c.data / "persistent");
        EXPECT_EQ(folders.Cache(), root / c.data / "cache");
        EXPECT_EQ(folders.Pictures(), root / c.pictures);
        for (const fs::path& made : {folders.PersistentData(), folders.Cache(), folders.Pictures()}) {
            EXPECT_TRUE(fs::is_directory(made)) << made;
        }
        struct stat info {};
        ASSERT_EQ(::stat(folders.Data().c_str(), &info), 0);
        // The data folder is open to its owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST(Folders, ProblemsNameTheFolder) {
    Testing::TemporaryFolder root;
    EXPECT_THROW(Folders({}, {}, "/bin/ambergrove"), Engine::FolderError);  // no HOME

    Testing::WriteWhole(root / "taken", "a file where the data folder should be");
    // Constructing over a plain file raises nothing; the error comes when the folder is asked for.
    Folders folders(root / "taken", {}, "/bin/ambergrove");
    try {
        folders.Data();
        FAIL() << "made a folder over a file";
    } catch (const Engine::FolderError& error) {
        EXPECT_NE(std::string(error.what()).find((root / "taken").string()), std::string::npos)
            << error.what();
    }
}

// Candidates are created from the lowest priority to the highest, so each new folder must win over
// those already there: the installed share folder, then one level up, then beside the program.
// Creating them in another order would hide a wrong priority.
TEST(Folders, ContentAndRenderedSoundsAreFoundBesideTheProgramOneLevelUpInstalledOrWhereTheEnvironmentSays) {
    Testing::TemporaryFolder root;
    fs::create_directories(root / "build");
    fs::path program = root / "build" / "ambergrove";
    EXPECT_THROW(Folders(root.Path(), {}, program).Content(), Engine::FolderError);

    fs::create_directories(root / "share" / "ambergrove" / "content");
    EXPECT_EQ(Folders(root.Path(), {}, program).Content(), root / "share" / "ambergrove" / "content");

    fs::create_directories(root / "content");
    EXPECT_EQ(Folders(root.Path(), {}, program).Content(), root / "content");
    fs::create_directories(root / "build" / "content");
    EXPECT_EQ(Folders(root.Path(), {}, program).Content(), root / "build" / "content");

    // Missing sounds give an empty path, whereas missing content throws.
    EXPECT_TRUE(Folders(root.Path(), {}, program).RenderedSounds().empty());
    fs::create_directories(root / "share" / "ambergrove" / "sounds");
    EXPECT_EQ(Folders(root.Path(), {}, program).RenderedSounds(), root / "share" / "ambergrove" / "sounds");
    fs::create_directories(root / "build" / "sounds");
    EXPECT_EQ(Folders(root.Path(), {}, program).RenderedSounds(), root / "build" / "sounds");

    fs::create_directories(root / "set");
    Folders::Environment set{{"AMBERGROVE_CONTENT_DIR", (root / "set").string()}};
    EXPECT_EQ(Folders(root.Path(), set, program).Content(), root / "set");
    // The folder beside the program still exists, so a wrong setting is reported and does not fall
    // back to it.
    set["AMBERGROVE_CONTENT_DIR"] = (root / "missing").string();
    EXPECT_THROW(Folders(root.Path(), set, program).Content(), Engine::FolderError);
}

}  // namespace
