#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace qm {

// Sends parts of an image straight to an X window on Qt's own connection, so that the requests
// keep their order with Qt's. Only where the window's pixels are 32-bit words laid out as a
// QImage::Format_RGB32 holds them on this machine; otherwise it does not open.
class QtX11ImagePut {
  public:
    QtX11ImagePut() = default;
    QtX11ImagePut(const QtX11ImagePut&) = delete;
    QtX11ImagePut& operator=(const QtX11ImagePut&) = delete;
    ~QtX11ImagePut();

    // Targets `window` (an X window id); false when its pixels cannot take the image's as they
    // are. `largest` is the biggest image area that will be put, so that putting allocates
    // nothing.
    bool open(std::uint32_t window, QSize largest);
    bool isOpenFor(std::uint32_t window) const { return gc_ != 0 && window_ == window; }
    // Queues the pixels of `area` of `image` (RGB32) for the same place in the window.
    void put(const QImage& image, const QRect& area);
    // Sends what is queued.
    void flush();

  private:
    void close();
    bool pixelsMatch(std::uint32_t window);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t gc_ = 0;
    std::uint8_t depth_ = 0;
    // The most bytes of pixels one request may carry.
    std::size_t maxBytes_ = 0;
    std::vector<std::uint32_t> rows_;
};

}  // namespace qm
