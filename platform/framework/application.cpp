#include "platform/framework/application.h"

#include <algorithm>

#include "platform/framework/decimal_separator.h"
#include "platform/port/error_text.h"

namespace qm {

TApplication::TApplication(Backend& backend)
    : backend_(backend),
      screen_(backend),
      decimalSeparator_(normalizeDecimalSeparator(backend.decimalSeparator())) {}

TApplication::~TApplication() = default;

void TApplication::setTitle(std::string title) {
    title_ = std::move(title);
    backend_.setTitle(title_);
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    return backend_.run();
}

void TApplication::Terminate() {
    backend_.quit(0);
}

void TApplication::settingsChanged() {
    decimalSeparator_ = normalizeDecimalSeparator(backend_.decimalSeparator());
}

void TApplication::completed(ErrorSource source) {
    std::erase_if(reported_, [&](const Reported& r) { return r.source == source; });
}

bool TApplication::repeatsLastReport(ErrorSource source, const std::string& message) const {
    return std::any_of(reported_.begin(), reported_.end(), [&](const Reported& r) {
        return r.source == source && r.message == message;
    });
}

// A source that stays bad would otherwise bring its box back on every event and keep the user
// from the window's own commands.
void TApplication::HandleException(const std::exception& error, ErrorSource source) {
    if (reporting_) return;
    const std::string message = error.what();
    if (repeatsLastReport(source, message)) return;
    completed(source);
    reported_.push_back({source, message});
    reporting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{reporting_};
    // The same path as a platform's cancellation, so the handlers see the release.
    if (mainForm_) mainForm_->sink().notify(CaptureCancelled{});
    backend_.messageBox(errorReportText(message), title_, MessageIcon::Stop);
}

}  // namespace qm
