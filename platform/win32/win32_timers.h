#pragma once

#include <map>
#include <string>

#include "platform/port/backend.h"
#include "platform/win32/win32_api.h"

namespace qm::win32 {

// System timers on a message-only window of their own, so their ticks reach the GUI thread
// through whichever loop is running (the application's, a menu's or a message box's).
class Timers {
  public:
    explicit Timers(const std::wstring& className);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Throws OutOfResources when the system has no timer left.
    TimerId start(unsigned intervalMs, TimerSink& sink);
    void stop(TimerId id);

    void attach(HWND hwnd) { hwnd_ = hwnd; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    void onTimer(WPARAM id);

    HWND hwnd_ = nullptr;
    std::map<TimerId, TimerSink*> sinks_;
    TimerId nextId_ = 1;
};

}  // namespace qm::win32
