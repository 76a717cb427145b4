/*
 * Keeps one memory DC with its bitmap and replaces both only when a request does not fit.
 */
#include "platform/win32/win32_back_buffer.h"

#include "platform/port/exception.h"

namespace qm::win32 {

BackBuffer::~BackBuffer() {
    release();
}

void BackBuffer::release() {
    if (!dc_) return;
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
}

HDC BackBuffer::prepare(HDC screen, Size size) {
    // Both sides must fit: a 300 by 100 buffer asked for 200 by 150 is remade at 200 by 150.
    if (dc_ && size.width <= size_.width && size.height <= size_.height) return dc_;
    release();
    dc_ = CreateCompatibleDC(screen);
    // Based on the screen DC, since a new memory DC would yield a monochrome bitmap.
    bitmap_ = CreateCompatibleBitmap(screen, size.width, size.height);
    if (!dc_ || !bitmap_) {
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
        dc_ = nullptr;
        bitmap_ = nullptr;
        throw Exception("Cannot create the window's drawing buffer");
    }
    previous_ = SelectObject(dc_, bitmap_);
    size_ = size;
    return dc_;
}

}  // namespace qm::win32
