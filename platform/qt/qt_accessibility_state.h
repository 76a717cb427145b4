#pragma once

#include <QAccessible>

namespace qm {

// Whether assistive technology may be listening, as Qt last reported it. Qt turns accessibility
// on whenever the desktop's accessibility bus is there, and says so to its observers; asking Qt
// instead goes through the platform integration on every change of a caption.
class QtAccessibilityState final : public QAccessible::ActivationObserver {
  public:
    QtAccessibilityState();
    ~QtAccessibilityState() override;
    QtAccessibilityState(const QtAccessibilityState&) = delete;
    QtAccessibilityState& operator=(const QtAccessibilityState&) = delete;

    bool active() const { return active_; }
    void accessibilityActiveChanged(bool active) override { active_ = active; }

  private:
    bool active_;
};

}  // namespace qm
