/*
 * Ties system timers to sinks by id: start records the sink, WM_TIMER arrives in handleMessage,
 * and onTimer calls the sink found. Only a pointer is kept, so a sink must live until its timer is
 * stopped.
 */
#include "platform/win32/win32_timers.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_window_class.h"

namespace qm::win32 {

Timers::Timers(const std::wstring& className) {
    registerForwardingClass<Timers>(className);
    // The forwarding procedure calls attach during creation, so hwnd_ is already set when this
    // returns.
    if (!CreateWindowExW(0, className.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         moduleInstance(), this))
        throw Exception("Cannot create the timer window");
}

Timers::~Timers() {
    if (hwnd_) DestroyWindow(hwnd_);
}

TimerId Timers::start(unsigned intervalMs, TimerSink& sink) {
    const TimerId id = nextId_;
    if (SetTimer(hwnd_, id, intervalMs, nullptr) == 0) throw OutOfResources();
    ++nextId_;
    sinks_[id] = &sink;
    return id;
}

void Timers::stop(TimerId id) {
    if (sinks_.erase(id) != 0) KillTimer(hwnd_, id);
}

LRESULT Timers::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        onTimer(wParam);
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Timers::onTimer(WPARAM id) {
    // A tick already queued for a timer stopped since is dropped.
    const auto found = sinks_.find(static_cast<TimerId>(id));
    // The iterator is not used after the tick, so a sink may stop its own timer from inside it.
    if (found != sinks_.end()) found->second->timerTick();
}

}  // namespace qm::win32
