#pragma once

#include <memory>
#include <optional>

#include "platform/port/backend.h"
#include "platform/port/display_scale.h"
#include "platform/scaling/scaled_window_sink.h"

namespace qm {

// The upper half of the scaling seam: the framework above it works in design pixels only, the
// backend below it in device pixels only, and this maps between the two at the one scale that
// the backend reports (before the window exists) or that a change of scale brings (after).
// What it was given in design pixels it keeps, to give it again for a new scale.
class ScaledBackend final : public Backend {
  public:
    explicit ScaledBackend(std::unique_ptr<Backend> device);
    explicit ScaledBackend(Backend& device);

    // The scale in force.
    DisplayScale scale();

    void setTitle(const std::string& title) override { device_.setTitle(title); }
    int run() override { return device_.run(); }
    void quit(int exitStatus) override { device_.quit(exitStatus); }
    [[noreturn]] void exitProcess(int exitStatus) override;

    void createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                      std::span<const std::uint8_t> icon) override;
    void showWindow() override { device_.showWindow(); }
    void setLayered(Rgb key, std::uint8_t alpha) override { device_.setLayered(key, alpha); }
    void moveWindow(Point topLeft) override;
    void resizeWindow(Size size) override;
    void setProgressBarBounds(const Rect& bounds) override;
    void invalidate(const Rect& client) override;
    Size textExtent(const FontRequest& font, std::string_view utf8) override;
    int textAdvance64(const FontRequest& font, std::string_view utf8) override;
    void textAdvances64(const FontRequest& font, std::string_view utf8,
                        std::span<const std::size_t> lengths, std::span<int> widths64) override;
    Size textExtentAndAdvances64(const FontRequest& font, std::string_view utf8,
                                 std::span<const std::size_t> lengths,
                                 std::span<int> widths64) override;
    std::optional<TextSpan> textInkChange(const FontRequest& font, std::string_view before,
                                          std::string_view after) override;
    void setCapture(bool hold) override { device_.setCapture(hold); }
    std::optional<int> systemMoveDistance() override;
    bool startSystemMove(Point pressClient) override;
    void setHelpCursorArea(const Rect& client) override;
    Point clientToScreen(Point client) override;

    void createProgressBar(const Rect& bounds, bool smooth) override;
    void setProgressRange(int min, int max) override { device_.setProgressRange(min, max); }
    void setProgressPosition(int position) override { device_.setProgressPosition(position); }

    void setHintFont(const FontRequest& font) override;
    FontRequest hintFont() override;

    TimerId startTimer(unsigned intervalMs, TimerSink& sink) override {
        return device_.startTimer(intervalMs, sink);
    }
    void stopTimer(TimerId id) override { device_.stopTimer(id); }

    std::optional<std::size_t> trackPopupMenu(const std::vector<MenuEntry>& items,
                                              Point screen) override;
    void messageBox(const std::string& text, const std::string& caption,
                    MessageIcon icon) override {
        device_.messageBox(text, caption, icon);
    }

    // Above the seam every pixel is a design pixel.
    DisplayScale displayScale() override { return DisplayScale(); }
    Rect primaryDisplay() override;
    std::vector<Rect> monitorBounds() override;
    Rect workAreaFor(const Rect& window) override;

    MemoryStatus memoryStatus() override { return device_.memoryStatus(); }
    void memoryStatusUnchanged(const MemoryStatus& shown) override {
        device_.memoryStatusUnchanged(shown);
    }
    std::string decimalSeparator() override { return device_.decimalSeparator(); }
    bool accessibilityListening() override { return device_.accessibilityListening(); }
    void accessibleChanged(std::size_t child) override { device_.accessibleChanged(child); }

  private:
    // The window and what is sized with it, given again for the new scale.
    void rescale(DisplayScale scale);

    std::unique_ptr<Backend> owned_;
    Backend& device_;
    // Followed from the backend until the window exists; from then on changed by the sink only.
    DisplayScale scale_;
    bool windowMade_ = false;
    Size windowSize_;
    std::optional<Rect> barBounds_;
    std::optional<Rect> helpArea_;
    std::optional<FontRequest> hintFont_;
    ScaledWindowSink sink_{scale_, [this](DisplayScale scale) { rescale(scale); }};
};

}  // namespace qm
