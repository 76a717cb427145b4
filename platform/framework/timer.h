#pragma once

#include <optional>

#include "platform/port/backend.h"
#include "platform/framework/component.h"

namespace qm {

class TForm;

// A periodic timer. It runs while it is enabled, its interval is not 0 and a handler is bound.
// Enabling a running timer changes nothing; enabling a stopped one starts its period anew.
class TTimer : public TComponent, private TimerSink {
  public:
    // The platform gives no period shorter than this.
    static constexpr unsigned kMinimumIntervalMs = 10;

    ~TTimer() override;
    void setOwner(TForm* owner) { owner_ = owner; }

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setInterval(unsigned ms);
    void bindOnTimer(TNotifyEvent handler);
    bool running() const { return id_.has_value(); }

    TNotifyEvent OnTimer;

  private:
    void timerTick() override;
    void update();
    void stop();
    TForm* owner_ = nullptr;
    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::optional<TimerId> id_;
};

}  // namespace qm
