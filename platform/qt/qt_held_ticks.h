#pragma once

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <optional>

#include "platform/port/backend.h"
#include "platform/qt/qt_status_watch.h"
#include "platform/qt/qt_timers.h"

namespace qm {

// Leaves out the ticks of a timer that would change nothing while the memory status stays, and
// lets a watch on a thread of its own sample the status meanwhile. The figures of an idle machine
// stay for seconds, and every tick of the GUI thread runs a whole pass of its event loop.
//
// The hold begins as the loop is about to wait, once the same timer has had kQuietTicks quiet
// ticks in a row, the last one its latest, and no other timer runs. The loop's next wake-up, for
// whatever reason, ends it, and the timer's period starts anew; a move of the status ends it
// with a tick at once. Whatever the program was told between the last quiet tick and the wait
// came from the loop's events before it: on this platform none of them changes what that
// timer's next tick does (the decimal separator comes from the environment, once).
class QtHeldTicks final : public QObject {
  public:
    QtHeldTicks(QtTimers& timers, QtStatusWatch::Sampler sample);

    // From within a tick: it took `shown`, the status on the window, and changed nothing.
    void unchanged(const MemoryStatus& shown);
    // The loop is about to wait.
    void beforeWait();

    static constexpr int kQuietTicks = 10;

  private:
    struct Quiet {
        QtTimers::Tick last;
        int ticks;
        MemoryStatus shown;
    };
    void release();

    QtTimers& timers_;
    QAbstractEventDispatcher* dispatcher_;
    std::optional<Quiet> quiet_;
    std::optional<TimerId> held_;
    QMetaObject::Connection awake_;
    // Set by the watch's thread when the status moved.
    std::atomic<bool> moved_{false};
    // Last: its thread ends before what it reaches goes.
    QtStatusWatch watch_;
};

}  // namespace qm
