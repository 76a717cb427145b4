/*
 * Turns pictures into GDI bitmaps that stay selected into memory DCs, so repeated paints skip the
 * conversion. get() searches the entries and calls convert() on a miss. The DCs it returns belong
 * to the cache and stay valid until its destructor releases them.
 */
#include "platform/win32/win32_dib_cache.h"

#include <cstring>

#include "platform/port/exception.h"

namespace qm::win32 {

int dibStride24(int width) {
    // Rounds up to a multiple of 4: width 5 gives 15 bytes, and 18 with the low two bits cleared
    // is 16.
    return (width * 3 + 3) & ~3;
}

DibCache::~DibCache() {
    for (const Entry& entry : entries_) release(entry);
}

void DibCache::release(const Entry& entry) {
    // The bitmap is deselected first, because GDI does not delete one still selected into a DC.
    SelectObject(entry.dc, entry.previous);
    DeleteObject(entry.dib);
    DeleteDC(entry.dc);
}

DibCache::Entry DibCache::convert(const Bitmap& picture) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down, like the picture's rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) throw Exception("Cannot create the picture's bitmap");
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    const std::size_t stride = static_cast<std::size_t>(dibStride24(picture.width));
    auto* target = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(target + y * stride, picture.bgr.data() + y * rowBytes, rowBytes);
    GdiFlush();
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        // No entry owns the bitmap yet, so it must be freed before throwing.
        DeleteObject(dib);
        throw Exception("Cannot create a memory device context");
    }
    HGDIOBJ previous = SelectObject(dc, dib);
    return {&picture, picture.bgr.data(), picture.width, picture.height, dc, dib, previous};
}

HDC DibCache::get(const Bitmap& picture) {
    for (const Entry& entry : entries_) {
        // Address, pixel pointer and size must all match, so a new picture reusing an old address
        // is normally converted afresh. The pixel values are not compared.
        if (entry.picture == &picture && entry.pixels == picture.bgr.data() &&
            entry.width == picture.width && entry.height == picture.height)
            return entry.dc;
    }
    entries_.push_back(convert(picture));
    return entries_.back().dc;
}

}  // namespace qm::win32
