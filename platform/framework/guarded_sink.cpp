#include "platform/framework/guarded_sink.h"

#include <utility>
#include <variant>

#include "platform/framework/application.h"
#include "platform/framework/form.h"

namespace qm {

namespace {

// Sources for the report: each kind of event by its place in WindowEvent, then each call that
// answers.
enum Answering : int {
    kPaint = static_cast<int>(std::variant_size_v<WindowEvent>) + 1,
    kKeyDown,
    kHintAt,
    kMoveProposed,
    kAccessibleChildren,
};

}  // namespace

template <class F>
void GuardedWindowSink::call(int source, F&& handler) {
    application_.guard({&form_, source}, std::forward<F>(handler));
}

void GuardedWindowSink::notify(const WindowEvent& event) {
    call(static_cast<int>(event.index()) + 1, [&] { form_.notify(event); });
}

void GuardedWindowSink::paint(Canvas& canvas, const Rect& dirty) {
    call(kPaint, [&] { form_.paint(canvas, dirty); });
}

bool GuardedWindowSink::keyDown(int virtualKey, ShiftState shift) {
    bool consumed = false;
    call(kKeyDown, [&] { consumed = form_.keyDown(virtualKey, shift); });
    return consumed;
}

std::string GuardedWindowSink::hintAt(Point client) {
    std::string hint;
    call(kHintAt, [&] { hint = form_.hintAt(client); });
    return hint;
}

// Where the form cannot decide, the move goes ahead as proposed.
Point GuardedWindowSink::moveProposed(Point topLeft) {
    Point result = topLeft;
    call(kMoveProposed, [&] { result = form_.moveProposed(topLeft); });
    return result;
}

std::vector<AccessibleChild> GuardedWindowSink::accessibleChildren() {
    std::vector<AccessibleChild> children;
    call(kAccessibleChildren, [&] { children = form_.accessibleChildren(); });
    return children;
}

}  // namespace qm
