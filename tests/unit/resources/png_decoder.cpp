/*
 * Turns a PNG held in memory into pixels without a real inflater. The signature is checked first,
 * the file is then cut into chunks, the IDAT data is joined into one zlib stream, its stored
 * blocks are copied out, and the rows are read as RGBA. A form outside this narrow subset ends in
 * an exception, while a chunk CRC mismatch is only recorded in the chunk for the caller to judge.
 */
#include "tests/unit/resources/png_decoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tests/unit/resources/byte_reader.h"

namespace qm::test {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Bitwise, reflected CRC-32 as PNG uses it, so the low bit is shifted out first.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, which
            // applies the polynomial without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// b sums the successive values of a, so a must be updated first. The single byte 1 gives a = 2, b
// = 2 and the result 0x00020002.
std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& zlib) {
    const ByteReader in(zlib);
    // The low nibble 8 means deflate, and the two bytes read big-endian must divide by 31: 0x7801
    // is 30721 = 31 * 991.
    if ((in.byte(0) & 0x0F) != 8 || (in.byte(0) << 8 | in.byte(1)) % 31 != 0) {
        throw std::runtime_error("bad zlib header");
    }
    std::vector<std::uint8_t> out;
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        // A stored block ends on a byte boundary, so each header starts in a fresh byte: bit 0
        // marks the last block, the next two give the type.
        const std::uint32_t head = in.byte(at);
        if ((head >> 1 & 3u) != 0) {
            throw std::runtime_error("compressed deflate block");
        }
        last = (head & 1u) != 0;
        const std::uint32_t len = in.le16(at + 1);
        // The length is followed by its complement: 5 is stored as 0x0005, 0xFFFA.
        if ((len ^ in.le16(at + 3)) != 0xFFFFu) {
            throw std::runtime_error("stored block length check fails");
        }
        const auto block = in.slice(at + 5, len);
        out.insert(out.end(), block.begin(), block.end());
        at += 5 + len;
    }
    if (in.be32(at) != adler32(out)) {
        throw std::runtime_error("adler32 mismatch");
    }
    return out;
}

}  // namespace

bool hasPngSignature(std::span<const std::uint8_t> file) {
    return file.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

std::vector<PngChunk> readPngChunks(std::span<const std::uint8_t> file) {
    if (!hasPngSignature(file)) {
        throw std::runtime_error("no PNG signature");
    }
    const ByteReader in(file);
    std::vector<PngChunk> chunks;
    std::size_t at = kSignature.size();
    while (at < in.size()) {
        const std::uint32_t len = in.be32(at);
        // The CRC covers type and data but not the length field, so the slice starts at the type.
        const auto typed = in.slice(at + 4, 4 + static_cast<std::size_t>(len));
        chunks.push_back({std::string(typed.begin(), typed.begin() + 4), typed.subspan(4),
                          crc32(typed) == in.be32(at + 8 + len)});
        // Length, type and CRC add 12 bytes: a 13-byte IHDR at 8 puts the next chunk at 33.
        at += 12 + static_cast<std::size_t>(len);
    }
    return chunks;
}

Picture decodeStoredPng(std::span<const std::uint8_t> file) {
    const std::vector<PngChunk> chunks = readPngChunks(file);
    if (chunks.empty() || chunks.front().type != "IHDR") {
        throw std::runtime_error("IHDR is not first");
    }
    const ByteReader header(chunks.front().data);
    Picture picture;
    picture.width = static_cast<int>(header.be32(0));
    picture.height = static_cast<int>(header.be32(4));
    if (header.byte(8) != 8 || header.byte(9) != 6 || header.byte(12) != 0) {
        throw std::runtime_error("not 8-bit non-interlaced RGBA");
    }
    std::vector<std::uint8_t> zlib;
    // The stream may be split at any byte, so it is joined before decoding.
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == "IDAT") {
            zlib.insert(zlib.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    const std::vector<std::uint8_t> raw = inflateStored(zlib);
    const ByteReader rows(raw);
    // Each row starts with a filter byte: width 16 gives 65 bytes.
    const std::size_t stride = 1 + static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * stride;
        if (rows.byte(start) != 0) {
            throw std::runtime_error("filtered row");
        }
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = start + 1 + static_cast<std::size_t>(x) * 4;
            picture.pixels.push_back({static_cast<std::uint8_t>(rows.byte(at)),
                                      static_cast<std::uint8_t>(rows.byte(at + 1)),
                                      static_cast<std::uint8_t>(rows.byte(at + 2)),
                                      static_cast<std::uint8_t>(rows.byte(at + 3))});
        }
    }
    if (raw.size() != stride * static_cast<std::size_t>(picture.height)) {
        throw std::runtime_error("image data size does not match the header");
    }
    return picture;
}

}  // namespace qm::test
