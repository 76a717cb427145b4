#pragma once

#include <QAccessibleWidget>
#include <cstddef>
#include <vector>

#include "platform/port/backend.h"

namespace qm {

class QtWindow;
class QtTextAccessible;

// The window as a screen reader walks it: the figure texts, which are painted and so have no
// widget of their own, then the bar, which keeps Qt's own progress-bar accessible. Its
// description holds the figures, which a screen reader reads on arriving at the window.
class QtWindowAccessible final : public QAccessibleWidget {
  public:
    explicit QtWindowAccessible(QtWindow& window);
    ~QtWindowAccessible() override;

    WindowSink& sink() const;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The text at this index of the sink's children; null for the bar.
    QtTextAccessible* text(std::size_t sinkIndex) const;

  private:
    void createTexts() const;
    QtWindow& window_;
    // Made on the first question, registered with Qt for the window's life.
    mutable std::vector<QtTextAccessible*> texts_;
    mutable bool created_ = false;
};

// Answers Qt's question for an accessible of the program's window; registered once.
void installWindowAccessibleFactory();
// Announces that a child of the sink changed: a text's name, or the bar's value.
void announceAccessibleChange(QtWindow& window, std::size_t sinkIndex);
// Gives the bar its accessible name and its value in percent, as the sink has them now.
void showBarAccessible(QtWindow& window);

}  // namespace qm
