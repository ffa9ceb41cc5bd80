// Where the programs find pi.txt and liesmich.txt: beside themselves first,
// then in the installed data directory.

#include "common/datafile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(DataFile, BesideTheProgramThenInstalledThenTheUsualPlace) {
    std::string pattern = (fs::temp_directory_path() / "datafile_test.XXXXXX").string();
    const fs::path prefix = ::mkdtemp(pattern.data());
    const fs::path programs = prefix / "lib" / "trevalo";
    const fs::path data = (programs / trevalo::kDataFromProgram).lexically_normal();
    fs::create_directories(programs);
    fs::create_directories(data);
    const auto touch = [](const fs::path& p) { std::ofstream(p) << "3.14"; };

    // Neither place has it: the place beside the program, for the message.
    EXPECT_EQ(trevalo::dataFile(programs, "pi.txt"), programs / "pi.txt");
    // Installed only.
    touch(data / "pi.txt");
    EXPECT_EQ(trevalo::dataFile(programs, "pi.txt"), data / "pi.txt");
    // A directory of that name beside the program does not count.
    fs::create_directory(programs / "pi.txt");
    EXPECT_EQ(trevalo::dataFile(programs, "pi.txt"), data / "pi.txt");
    fs::remove(programs / "pi.txt");
    // Beside the program wins over the installed one.
    touch(programs / "pi.txt");
    EXPECT_EQ(trevalo::dataFile(programs, "pi.txt"), programs / "pi.txt");
    // Each name on its own.
    touch(data / "liesmich.txt");
    EXPECT_EQ(trevalo::dataFile(programs, "liesmich.txt"), data / "liesmich.txt");

    fs::remove_all(prefix);
}

} // namespace
