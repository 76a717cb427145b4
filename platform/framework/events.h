#pragma once

#include <functional>
#include <utility>

#include "platform/port/input.h"

namespace qm {

class TObject {
  public:
    virtual ~TObject() = default;
};

// An event slot bound to a handler method of a form. Binding takes a member pointer, so the
// compiler checks every handler's signature.
template <class... Args>
class Event {
  public:
    template <class T, class Method>
    void bind(T* object, Method method) {
        handler_ = [object, method](Args... args) { (object->*method)(args...); };
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const {
        if (handler_) handler_(std::forward<Args>(args)...);
    }

  private:
    std::function<void(Args...)> handler_;
};

using TNotifyEvent = Event<TObject*>;
using TMouseEvent = Event<TObject*, MouseButton, ShiftState, int, int>;
using TMouseMoveEvent = Event<TObject*, ShiftState, int, int>;

}  // namespace qm
