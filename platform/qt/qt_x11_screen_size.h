#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/port/geometry.h"

namespace qm {

// The X screen's size as the server has it now (one round trip); none on a platform other
// than X11. Qt 6.4 keeps its screens' old geometry when the X screen itself changes size, as a
// nested server's does when its window is resized.
std::optional<Size> x11ScreenSize();

// Calls back each time the X server announces that its screen changed size. Does nothing on a
// platform other than X11 or on a server without RandR.
class QtX11ScreenResizeWatch final : public QAbstractNativeEventFilter {
  public:
    explicit QtX11ScreenResizeWatch(std::function<void()> resized);
    ~QtX11ScreenResizeWatch() override;
    QtX11ScreenResizeWatch(const QtX11ScreenResizeWatch&) = delete;
    QtX11ScreenResizeWatch& operator=(const QtX11ScreenResizeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void()> resized_;
    std::optional<std::uint8_t> screenChangeEvent_;
};

}  // namespace qm
