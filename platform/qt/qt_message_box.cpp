/*
 * Shows modal message boxes, both while the backend's application runs and when there is none
 * left; the second case makes a temporary QApplication and then takes the same path.
 */
#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>

#include "platform/port/error_text.h"

namespace qm {

QString messageBoxText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    // Pairs go first: replaced singly, "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace('\r', '\n');
    return text;
}

void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    const auto qtIcon =
        icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(qtIcon, QString::fromStdString(caption), messageBoxText(text), QMessageBox::Ok);
    // Otherwise Qt guesses the format, and text that looks like tags would be rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void showLastResortBox(const std::string& programName, const std::string& text) {
    // Start-up failed, so the backend's application is gone: the box needs one of its own.
    int argc = 1;
    // QApplication keeps referring to argc and argv, so they are declared before it and outlive
    // it.
    std::string name = programName;
    char* argv[] = {name.data(), nullptr};
    std::optional<QApplication> application;
    if (!QApplication::instance()) application.emplace(argc, argv);
    showMessageBox(text, kLastResortCaption, MessageIcon::Stop);
}

}  // namespace qm
