// Rewrites a copy of /proc/meminfo in place every 5 ms, moving the free, available and free-swap
// figures by 4 MiB a step, so that a program that reads it in place of /proc/meminfo (bound
// over it in the program's mount namespace) sees new figures on every 10 ms tick. Every field
// keeps its width, so a reader never sees a line shift. A copy without swap gets 2 GiB of it,
// so that the page-file figure moves too.
//
// Usage: qm_meminfo_feed FILE SECONDS

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qm::bench {
namespace {

constexpr std::uint64_t kStepKiB = 4096;
constexpr int kSteps = 64;

// The digits of one "Key:   123 kB" line: where they may go and the value they held.
struct Field {
    std::size_t begin = 0;
    std::size_t width = 0;
    std::uint64_t value = 0;
};

bool findField(const std::string& text, std::string_view key, Field& field) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        const std::string_view line(text.data() + at, lineEnd - at);
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            const std::size_t unit = line.find(" kB");
            if (unit == std::string_view::npos) return false;
            field.begin = at + key.size() + 1;
            field.width = at + unit - field.begin;
            field.value = std::strtoull(text.c_str() + field.begin, nullptr, 10);
            return true;
        }
        at = lineEnd + 1;
    }
    return false;
}

void write(std::string& text, const Field& field, std::uint64_t value) {
    std::string digits = std::to_string(value);
    digits.insert(0, field.width > digits.size() ? field.width - digits.size() : 0, ' ');
    text.replace(field.begin, field.width, digits, 0, field.width);
}

std::string readAll(const char* path) {
    std::string text;
    if (FILE* file = std::fopen(path, "rb")) {
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
        std::fclose(file);
    }
    return text;
}

int feed(const char* path, double seconds) {
    std::string text = readAll(path);
    Field free, available, swapTotal, swapFree;
    if (!findField(text, "MemFree", free) || !findField(text, "MemAvailable", available) ||
        !findField(text, "SwapTotal", swapTotal) || !findField(text, "SwapFree", swapFree)) {
        std::fprintf(stderr, "meminfo_feed: %s is not a copy of /proc/meminfo\n", path);
        return 1;
    }
    if (swapTotal.value == 0) {
        swapTotal.value = std::uint64_t{2} << 20;
        swapFree.value = swapTotal.value;
        write(text, swapTotal, swapTotal.value);
    }
    const std::uint64_t step =
        std::min({kStepKiB, free.value / (2 * kSteps), available.value / (2 * kSteps),
                  swapFree.value / (2 * kSteps)});
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror("meminfo_feed");
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (std::uint64_t n = 1; std::chrono::steady_clock::now() < end; ++n) {
        const std::uint64_t down = (n % kSteps) * step;
        write(text, free, free.value - down);
        write(text, available, available.value - down);
        write(text, swapFree, swapFree.value - down);
        if (::pwrite(fd, text.data(), text.size(), 0) < 0) {
            std::perror("meminfo_feed");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return 0;
}

}  // namespace
}  // namespace qm::bench

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qm_meminfo_feed FILE SECONDS\n");
        return 2;
    }
    return qm::bench::feed(argv[1], std::atof(argv[2]));
}
