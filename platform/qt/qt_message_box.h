#pragma once

#include <QString>
#include <string>

#include "platform/port/backend.h"

namespace qm {

// The text as the box shows it: a carriage return alone, as the Windows texts use it, breaks
// the line too.
QString messageBoxText(const std::string& utf8);

// An application-modal box with one OK button; returns when it is dismissed.
void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon);

// The box for an error that ended start-up, captioned "Application Error"; `programName` names
// the application it needs when the backend's is gone. Needs a display that opens.
void showLastResortBox(const std::string& programName, const std::string& text);

}  // namespace qm
