#pragma once

#include "platform/port/backend.h"

namespace qm {

class TApplication;
class TForm;

// The one door from a backend into a form: every call runs under the application's error guard,
// so an error raised in a handler, in painting or in a hint is reported and never crosses back
// into the platform's event dispatch. Each call that answers and each kind of event is a source
// of its own for the report.
class GuardedWindowSink final : public WindowSink {
  public:
    GuardedWindowSink(TApplication& application, TForm& form)
        : application_(application), form_(form) {}

    void notify(const WindowEvent& event) override;
    void paint(Canvas& canvas, const Rect& dirty) override;
    bool keyDown(int virtualKey, ShiftState shift) override;
    std::string hintAt(Point client) override;
    Point moveProposed(Point topLeft) override;
    std::vector<AccessibleChild> accessibleChildren() override;

  private:
    template <class F>
    void call(int source, F&& handler);

    TApplication& application_;
    TForm& form_;
};

}  // namespace qm
