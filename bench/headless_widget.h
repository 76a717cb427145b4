#pragma once

#include <functional>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"
#include "platform/port/memory_status.h"
#include "widget/form1.h"

namespace qm::bench {

// The real widget on the headless backend, faded in, with only its readout timer running.
class HeadlessWidget {
  public:
    explicit HeadlessWidget(std::function<MemoryStatus()> memorySource);

    // One tick of the readout timer, dispatched as the platform would.
    void tick() { backend_.tick(readoutTimer_); }
    // The headless backend records every bar write and repaint request; dropping the records
    // keeps their storage, so a long run does not grow.
    void forgetRecords();

    TForm1& form() { return *form_; }
    HeadlessBackend& backend() { return backend_; }

  private:
    HeadlessBackend backend_;
    TApplication application_{backend_};
    TForm1* form_ = nullptr;
    TimerId readoutTimer_ = 0;
};

}  // namespace qm::bench
