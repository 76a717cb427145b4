#pragma once

#include <optional>
#include <vector>

#include "platform/port/accessible_child.h"
#include "platform/port/backend.h"

namespace qm {

class TControl;
class TForm;

// What a screen reader finds in the form, and the change notices it hears. A screen reader asks
// for names and values when it wants them; notices only tell it that something changed. Each
// object gets at most one notice a second, carrying the latest state when the second is up;
// none go out while the form is faded out, and none are built while nobody listens.
class AccessibleNotices final : private TimerSink {
  public:
    static constexpr unsigned kQuietMs = 1000;

    explicit AccessibleNotices(TForm& form) : form_(form) {}
    ~AccessibleNotices() override;
    AccessibleNotices(const AccessibleNotices&) = delete;
    AccessibleNotices& operator=(const AccessibleNotices&) = delete;

    // Exposed controls, in the order a screen reader walks them; each describes itself.
    void add(const TControl& control);

    std::vector<AccessibleChild> children() const;
    // What a control showed changed; nothing for a control that is not exposed.
    void changed(const TControl& control);
    // The form went from faded out to seen, or back.
    void visibilityChanged();

  private:
    struct Exposed {
        const TControl* control;
        AccessibleChild announced;
        bool pending = false;
    };
    AccessibleChild describe(const TControl& control) const;
    bool visible() const;
    // Sends what is pending and differs from what was announced; whether anything went out.
    bool flush();
    void timerTick() override;
    void stopTimer();

    TForm& form_;
    std::vector<Exposed> exposed_;
    std::optional<TimerId> quiet_;
    // No timer was to be had: notices stay off rather than go out unthrottled.
    bool disabled_ = false;
};

}  // namespace qm
