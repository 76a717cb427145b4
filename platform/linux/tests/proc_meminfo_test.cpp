#include "platform/linux/proc_meminfo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/port/exception.h"

namespace qm {
namespace {

class ProcMeminfoFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("qm-meminfo-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "meminfo").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Rewrites the file in place, as the kernel's content changes under an open descriptor.
    void write(const std::string& text) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string meminfo(int totalKb, int availableKb) {
        return "MemTotal: " + std::to_string(totalKb) +
               " kB\nMemFree: 1 kB\nMemAvailable: " + std::to_string(availableKb) +
               " kB\nSwapTotal: 16 kB\nSwapFree: 8 kB\n";
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(ProcMeminfoFile, ReadsTheFileAfreshOnEverySample) {
    write(meminfo(1000, 400));
    ProcMeminfo source(path_);
    EXPECT_EQ(source.sample(), (MemoryStatus{1000 * 1024, 400 * 1024, 16 * 1024, 8 * 1024}));
    write(meminfo(2000, 300));
    EXPECT_EQ(source.sample(), (MemoryStatus{2000 * 1024, 300 * 1024, 16 * 1024, 8 * 1024}));
}

// Lines after the fields may change on every read; a change in the fields' lines, a file cut
// short and a last line that goes on are each read anew.
TEST_F(ProcMeminfoFile, ReadsAnewWheneverTheLinesThatDecideChange) {
    const std::string fields = meminfo(1000, 400);
    const MemoryStatus first{1000 * 1024, 400 * 1024, 16 * 1024, 8 * 1024};
    write(fields + "Dirty: 1 kB\n");
    ProcMeminfo source(path_);
    EXPECT_EQ(source.sample(), first);
    write(fields + "Dirty: 123456 kB\nWriteback: 0 kB\n");
    EXPECT_EQ(source.sample(), first);
    write(meminfo(1000, 500) + "Dirty: 123456 kB\n");
    EXPECT_EQ(source.sample(), (MemoryStatus{1000 * 1024, 500 * 1024, 16 * 1024, 8 * 1024}));
    write(fields.substr(0, fields.size() - 10));
    EXPECT_THROW(source.sample(), Exception);

    const std::string open = fields.substr(0, fields.size() - 1);
    write(open);
    EXPECT_EQ(source.sample(), first);
    write(open + "x\n");
    EXPECT_THROW(source.sample(), Exception);
}

TEST_F(ProcMeminfoFile, RaisesWhenTheFileFillsTheBuffer) {
    write(meminfo(1000, 400) + std::string(8192, '\n'));
    ProcMeminfo source(path_);
    try {
        source.sample();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read " + path_ + ": larger than 8192 bytes");
    }
}

TEST_F(ProcMeminfoFile, RaisesWhenTheFileIsMissing) {
    try {
        ProcMeminfo source(path_ + ".missing");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open " + path_ + ".missing: No such file or directory");
    }
}

// A FIFO would block the open until a writer comes (start-up hangs with no window); other
// kinds of file read as nothing or fail later. Each is refused at once. The FIFO has a writer
// here, so that a reader that does block would still return.
TEST_F(ProcMeminfoFile, RefusesAnythingButARegularFile) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    const int writer = ::open((dir_ / "fifo").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::filesystem::create_directory(dir_ / "directory");
    for (const std::string& path :
         {(dir_ / "fifo").string(), (dir_ / "directory").string(), std::string("/dev/null")}) {
        try {
            ProcMeminfo source(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot read " + path + ": not a regular file");
        }
    }
    ::close(writer);
}

TEST_F(ProcMeminfoFile, RaisesWhenTheTextIsMalformed) {
    write("MemTotal: lots kB\n");
    ProcMeminfo source(path_);
    EXPECT_THROW(source.sample(), Exception);
}

TEST(ProcMeminfo, SamplesThisMachine) {
    if (!std::filesystem::exists("/proc/meminfo")) GTEST_SKIP() << "no /proc/meminfo";
    ProcMeminfo source;
    const MemoryStatus first = source.sample();
    EXPECT_GT(first.totalPhys, std::uint64_t{16} << 20);
    EXPECT_GE(first.totalPageFile, first.availPageFile);
    EXPECT_EQ(source.sample().totalPhys, first.totalPhys);
}

}  // namespace
}  // namespace qm
