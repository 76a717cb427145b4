/*
 * The constructor brings the form to a steady state, created, shown and past its fade-in, and
 * throws if that state is not reached; tick() then drives the one timer left.
 */
#include "bench/headless_widget.h"

#include <stdexcept>
#include <utility>

namespace qm::bench {

HeadlessWidget::HeadlessWidget(std::function<MemoryStatus()> memorySource) {
    backend_.memorySource = std::move(memorySource);
    application_.setTitle("Quellmark");
    application_.CreateForm(form_);
    form_->show();
    // The start-up fade-in: 44 steps of 10 ms.
    backend_.advance(440);
    if (form_->AlphaBlendValue() != 220 || form_->tmr2.Enabled())
        throw std::runtime_error("the widget did not fade in");
    // Taking front() as the readout timer relies on exactly one being left; none running also
    // throws here.
    const auto running = backend_.runningTimers();
    if (running.size() != 1) throw std::runtime_error("more than the readout timer runs");
    readoutTimer_ = running.front();
    forgetRecords();
}

void HeadlessWidget::forgetRecords() {
    backend_.progressPositions.clear();
    backend_.progressRanges.clear();
    backend_.invalidated.clear();
    backend_.layered.clear();
}

}  // namespace qm::bench
