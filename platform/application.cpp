/*
 * Connects the forms to the backend, which runs the loop, ends it and shows the error box. The
 * title and the normalized decimal separator are kept here as copies.
 */
#include "platform/application.h"

#include "platform/decimal_separator.h"
#include "platform/error_text.h"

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
    // Without a form the loop still runs, with nothing shown.
    if (mainForm_) mainForm_->show();
    return backend_.run();
}

void TApplication::Terminate() {
    backend_.quit(0);
}

void TApplication::settingsChanged() {
    decimalSeparator_ = normalizeDecimalSeparator(backend_.decimalSeparator());
}

void TApplication::HandleException(const std::exception& error) {
    if (reporting_) return;
    if (mainForm_) mainForm_->cancelMouseCapture();
    reporting_ = true;
    // Clears the flag on every way out, even if messageBox throws; otherwise later errors would be
    // dropped silently.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{reporting_};
    backend_.messageBox(errorReportText(error.what()), title_, MessageIcon::Stop);
}

}  // namespace qm
