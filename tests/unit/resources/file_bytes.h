#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace qm::test {

// The whole file; empty when it cannot be read.
inline std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed artwork in the source tree.
inline std::filesystem::path resourcesDir() {
    return QM_RESOURCES_DIR;
}

}  // namespace qm::test
