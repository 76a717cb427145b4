/*
 * The constructor either holds an open regular file or throws. Each sample then reads the text
 * into buffer_ and compares its start with the bytes kept in decided_; on a match it returns
 * last_, otherwise it parses and replaces both.
 */
#include "platform/linux/proc_meminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/port/exception.h"
#include "platform/port/meminfo_parse.h"

namespace qm {

namespace {

[[noreturn]] void failWithErrno(std::string_view what, const std::string& path, int error) {
    throw Exception(std::string(what) + " " + path + ": " + std::system_category().message(error));
}

}  // namespace

ProcMeminfo::ProcMeminfo(std::string path) : path_(std::move(path)) {
    // Without O_NONBLOCK a FIFO would hold the open until a writer comes, with no window and no
    // message; only a regular file is read.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) failWithErrno("Cannot open", path_, errno);
    struct stat status {};
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw Exception("Cannot read " + path_ + ": not a regular file");
    }
}

ProcMeminfo::~ProcMeminfo() {
    ::close(fd_);
}

MemoryStatus ProcMeminfo::sample() {
    ssize_t n;
    do {
        n = ::pread(fd_, buffer_.data(), buffer_.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) failWithErrno("Cannot read", path_, errno);
    // A full buffer cannot be told from a longer file cut short, so 8191 bytes is the most
    // accepted.
    if (static_cast<std::size_t>(n) == buffer_.size()) {
        throw Exception("Cannot read " + path_ + ": larger than " + std::to_string(buffer_.size()) +
                        " bytes");
    }
    const std::string_view text(buffer_.data(), static_cast<std::size_t>(n));
    // Zero means nothing has been parsed yet. The length is checked because a shorter text cannot
    // hold all the deciding bytes.
    if (decidedBy_ != 0 && text.size() >= decidedBy_ &&
        std::memcmp(text.data(), decided_.data(), decidedBy_) == 0)
        return last_;
    // Malformed text throws here, before the saved bytes and status change, so those two still
    // belong together.
    const MeminfoScan scan = scanMeminfo(text);
    std::memcpy(decided_.data(), text.data(), scan.decidedBy);
    decidedBy_ = scan.decidedBy;
    last_ = scan.status;
    return last_;
}

}  // namespace qm
