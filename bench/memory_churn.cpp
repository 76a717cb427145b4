// Moves the machine's used memory by 8 MiB every 5 ms, for the given number of seconds, so that
// a memory readout sees a different figure on every 10 ms tick.

#include <sys/mman.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    constexpr std::size_t kBytes = std::size_t{8} << 20;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        void* block = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) {
            std::perror("memory_churn: mmap");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::munmap(block, kBytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}
