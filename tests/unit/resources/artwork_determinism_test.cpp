#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/unit/resources/file_bytes.h"

namespace qm::test {
namespace {

// Every file the artwork program writes, all committed.
const char* const kArtworkFiles[] = {
    "skin.bmp",    "about.bmp",   "quellmark.ico", "quellmark.svg", "icon-128.png", "icon-96.png",
    "icon-72.png", "icon-64.png", "icon-48.png",   "icon-32.png",   "icon-24.png",  "icon-16.png",
};

// ctest passes the program and a scratch directory; run by hand without them, this is skipped.
TEST(ArtworkDeterminism, RedrawingGivesTheCommittedFiles) {
    const char* program = std::getenv("QM_ARTWORK");
    const char* scratch = std::getenv("QM_ARTWORK_OUT");
    if (program == nullptr || scratch == nullptr) {
        GTEST_SKIP() << "QM_ARTWORK and QM_ARTWORK_OUT are not set";
    }
    const std::filesystem::path out = scratch;
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::string command = "\"";
    command += program;
    command += "\" \"";
    command += out.string();
    command += '"';
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : kArtworkFiles) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> committed = readFileBytes(resourcesDir() / name);
        ASSERT_FALSE(committed.empty());
        EXPECT_TRUE(readFileBytes(out / name) == committed) << "differs from the committed file";
    }
}

}  // namespace
}  // namespace qm::test
