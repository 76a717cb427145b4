#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/port/accessible_child.h"
#include "platform/port/bitmap.h"
#include "platform/port/display_scale.h"
#include "platform/port/font.h"
#include "platform/port/geometry.h"
#include "platform/port/input.h"
#include "platform/port/memory_status.h"
#include "platform/port/window_event.h"

namespace qm {

// What the window draws with. Coordinates are client pixels; the backend clips to the area
// being painted.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void fillRect(const Rect& area, Rgb color) = 0;
    // Draws the picture with its top-left corner at `at`, at its own size, clipped to `clip`.
    virtual void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) = 0;
    // One line of text with its cell's top-left corner at `at`, no background.
    virtual void drawText(Point at, std::string_view utf8, const FontRequest& font) = 0;
};

// The calls a backend makes into the platform-free window: notify() for what it only reports,
// and the calls that answer something. Sink calls never throw: the framework reports an error
// raised inside one before the call returns, so no exception ever crosses the platform's event
// dispatch.
class WindowSink {
  public:
    virtual ~WindowSink() = default;
    virtual void notify(const WindowEvent& event) = 0;
    virtual void paint(Canvas& canvas, const Rect& dirty) = 0;
    // A key press while the window is active; true when it was consumed.
    virtual bool keyDown(int virtualKey, ShiftState shift) = 0;
    // The tooltip text for a client point; empty for none. Asked when a tooltip is about to show.
    virtual std::string hintAt(Point client) = 0;
    // A move that the framework did not ask for is about to take effect, on a platform that lets
    // it be changed first (the system's move loop, another program): returns where the window
    // goes instead.
    virtual Point moveProposed(Point topLeft) = 0;
    // What a screen reader finds in the window, as it is now: the figure texts, then the bar.
    virtual std::vector<AccessibleChild> accessibleChildren() = 0;
};

struct MenuEntry {
    std::string caption;   // "&Close"; empty for a separator
    std::string shortcut;  // shown right-aligned, e.g. "Ctrl+F4"
    bool isDefault = false;
    bool isSeparator = false;
};

enum class MessageIcon { Information, Stop };

// Like WindowSink, a tick never throws.
class TimerSink {
  public:
    virtual ~TimerSink() = default;
    virtual void timerTick() = 0;
};

using TimerId = std::uint32_t;

// Everything the framework needs of a platform. No widget knowledge lives behind it: a backend
// translates platform events into WindowSink calls and framework calls into platform calls.
class Backend {
  public:
    virtual ~Backend() = default;

    // Application
    virtual void setTitle(const std::string& title) = 0;
    // Runs the message loop until quit(); returns the exit status.
    virtual int run() = 0;
    virtual void quit(int exitStatus) = 0;
    // Ends the process at once: no destructors, no finalisation.
    [[noreturn]] virtual void exitProcess(int exitStatus) = 0;

    // The single top-level window: borderless popup, not yet shown, layered from the start.
    // `icon` is the bytes of a .ico file holding the window's icon images.
    virtual void createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                              std::span<const std::uint8_t> icon) = 0;
    // Shows the window as the platform's start-up show command asks (normal, maximised or
    // minimised to the taskbar button).
    virtual void showWindow() = 0;
    // Colour key and constant alpha, applied together.
    virtual void setLayered(Rgb key, std::uint8_t alpha) = 0;
    virtual void moveWindow(Point topLeft) = 0;
    // A new size for the window or the bar after a change of display scale. Only a backend below
    // the scaling seam, which reports such changes, is asked.
    virtual void resizeWindow(Size) {}
    virtual void setProgressBarBounds(const Rect&) {}
    virtual void invalidate(const Rect& client) = 0;
    virtual Size textExtent(const FontRequest& font, std::string_view utf8) = 0;
    // The same advance width in 1/64 pixel, for platforms that place glyphs at fractions of a
    // pixel: two texts whose glyphs end at the same place give the same figure.
    virtual int textAdvance64(const FontRequest& font, std::string_view utf8) {
        return textExtent(font, utf8).width * 64;
    }
    // textAdvance64 of the first `lengths[i]` bytes of the text, each laid out alone, into
    // `widths64[i]`: where a backend lays the line out once for all of them, one call.
    virtual void textAdvances64(const FontRequest& font, std::string_view utf8,
                                std::span<const std::size_t> lengths, std::span<int> widths64) {
        for (std::size_t i = 0; i < lengths.size(); ++i)
            widths64[i] = textAdvance64(font, utf8.substr(0, lengths[i]));
    }
    // textExtent of the text and its textAdvances64 for `lengths`: one call where a backend
    // measures both from one pass.
    virtual Size textExtentAndAdvances64(const FontRequest& font, std::string_view utf8,
                                         std::span<const std::size_t> lengths,
                                         std::span<int> widths64) {
        textAdvances64(font, utf8, lengths, widths64);
        return textExtent(font, utf8);
    }
    // The columns whose pixels can differ when a line drawn as `before` is drawn as `after`,
    // where the backend knows where each glyph of both inks; none otherwise.
    virtual std::optional<TextSpan> textInkChange(const FontRequest&, std::string_view,
                                                  std::string_view) {
        return std::nullopt;
    }
    virtual void setCapture(bool hold) = 0;
    // Where the window manager offers to move the window under the pointer for the program and
    // moves it better than the program can (a compositor seen through XWayland): the distance,
    // in pixels, that the pointer must travel before a press becomes a drag. Empty where the
    // program moves its window itself.
    virtual std::optional<int> systemMoveDistance() { return std::nullopt; }
    // Hands a left-button drag to the window manager, which keeps the pressed client point
    // under the pointer until the button is released; the window holds the mouse no longer.
    // False, with nothing handed over and the mouse still held, when the button is up by now:
    // a window manager takes no drag that has ended, and the release is still to come here.
    virtual bool startSystemMove(Point /*pressClient*/) { return false; }
    // The pointer shows the help cursor (arrow with question mark) over this client rectangle.
    virtual void setHelpCursorArea(const Rect& client) = 0;
    virtual Point clientToScreen(Point client) = 0;

    // The progress bar child window, created with the window.
    virtual void createProgressBar(const Rect& bounds, bool smooth) = 0;
    virtual void setProgressRange(int min, int max) = 0;
    virtual void setProgressPosition(int position) = 0;

    // Tooltips of the application, in this font (red, 10 pt, bold, once set).
    virtual void setHintFont(const FontRequest& font) = 0;
    virtual FontRequest hintFont() = 0;

    // Periodic timers delivered on the GUI thread by whichever loop runs. Throws
    // OutOfResources when the platform has none left.
    virtual TimerId startTimer(unsigned intervalMs, TimerSink& sink) = 0;
    virtual void stopTimer(TimerId id) = 0;

    // Shows the menu at a screen point; returns the index of the chosen item, if any.
    virtual std::optional<std::size_t> trackPopupMenu(const std::vector<MenuEntry>& items,
                                                      Point screen) = 0;
    // A task-modal box with one OK button. Its nested loop keeps delivering timer ticks; the
    // window takes no input while it is open. A Stop box is the application's error report:
    // where the platform has an application window, that window owns it.
    virtual void messageBox(const std::string& text, const std::string& caption,
                            MessageIcon icon) = 0;

    // Screen
    // Device pixels per framework pixel on the window's monitor, or on the primary monitor before
    // the window exists. 1 where the framework's pixels are the backend's (Qt scales on its own).
    virtual DisplayScale displayScale() { return DisplayScale(); }
    // The whole primary display in desktop coordinates: it need not start at (0, 0).
    virtual Rect primaryDisplay() = 0;
    // Every monitor's rectangle in desktop coordinates.
    virtual std::vector<Rect> monitorBounds() = 0;
    // The work area of the monitor that `window` overlaps most, or the nearest one.
    virtual Rect workAreaFor(const Rect& window) = 0;

    // System state
    virtual MemoryStatus memoryStatus() = 0;
    // The timer tick being handled took a status equal to `shown`, the one on the window, and
    // did nothing; nor will that timer's next ticks while the status stays. The backend may
    // leave those ticks out and watch the status itself, ticking again at once when it differs
    // and with the next tick of the period once anything else wakes the program.
    virtual void memoryStatusUnchanged(const MemoryStatus& /*shown*/) {}
    // The regional decimal separator as UTF-8, as the system gives it (empty when unreadable);
    // TApplication makes it one character.
    virtual std::string decimalSeparator() = 0;

    // Accessibility
    // Whether assistive technology may be listening; asked before any change notice is built.
    virtual bool accessibilityListening() = 0;
    // The accessible child at this index of WindowSink::accessibleChildren changed: a text its
    // name, the bar its value.
    virtual void accessibleChanged(std::size_t child) = 0;
};

}  // namespace qm
