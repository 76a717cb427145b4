/*
 * Gives the picture decoders integers from byte offsets, with the multi-byte reads built on
 * byte(), where the bounds check sits.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace qm::test {

// Bounds-checked little- and big-endian reads; a short file throws instead of reading past it.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The bytes 42 4D give 0x4D42. byte() returns 32 bits unsigned, so the shifts lose nothing.
    std::uint32_t le16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t le32(std::size_t at) const { return le16(at) | le16(at + 2) << 16; }
    std::uint32_t be32(std::size_t at) const {
        return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    }
    std::uint32_t byte(std::size_t at) const {
        if (at >= bytes_.size()) {
            throw std::out_of_range("read past the end of the file");
        }
        return bytes_[at];
    }
    std::span<const std::uint8_t> slice(std::size_t at, std::size_t size) const {
        // Testing at first keeps the subtraction from wrapping; adding at and size instead could
        // overflow.
        if (at > bytes_.size() || size > bytes_.size() - at) {
            throw std::out_of_range("slice past the end of the file");
        }
        return bytes_.subspan(at, size);
    }
    std::size_t size() const { return bytes_.size(); }

  private:
    // A view, not a copy: the file's bytes must outlive the reader and its slices.
    std::span<const std::uint8_t> bytes_;
};

}  // namespace qm::test
