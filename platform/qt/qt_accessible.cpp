#include "platform/qt/qt_accessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "platform/port/accessible_summary.h"
#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_window.h"

namespace qm {

// A painted figure text: no QObject behind it, read-only, its state read from the sink on every
// question. Its text interface makes a changed figure a changed text to a screen reader, which
// would otherwise take its cached name; no glyph positions are kept, so the characters share the
// text's box evenly.
class QtTextAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    QtTextAccessible(QtWindowAccessible& parent, std::size_t sinkIndex)
        : parent_(parent), index_(sinkIndex) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_.window(); }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return {};
        return shownText();
    }

    QRect rect() const override {
        const QRect client = toQRect(shown().bounds);
        auto* widget = static_cast<QWidget*>(parent_.object());
        return {widget->mapToGlobal(client.topLeft()), client.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State flags;
        flags.readOnly = true;
        flags.invisible = !shown().visible;
        return flags;
    }

    // QAccessibleTextInterface: the whole figure, no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int offset) const override {
        const int count = characterCount();
        if (offset < 0 || offset >= count) return {};
        const QRect box = rect();
        const int left = box.left() + box.width() * offset / count;
        const int right = box.left() + box.width() * (offset + 1) / count;
        return {left, box.top(), right - left, box.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QRect box = rect();
        const int count = characterCount();
        if (!box.contains(point) || count == 0) return -1;
        return std::min(count - 1, (point.x() - box.left()) * count / box.width());
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    std::size_t sinkIndex() const { return index_; }

  private:
    AccessibleChild shown() const {
        const std::vector<AccessibleChild> children = parent_.sink().accessibleChildren();
        return index_ < children.size() ? children[index_] : AccessibleChild{};
    }
    QString shownText() const { return QString::fromStdString(shown().name); }
    QtWindowAccessible& parent_;
    std::size_t index_;
};

QtWindowAccessible::QtWindowAccessible(QtWindow& window)
    : QAccessibleWidget(&window, QAccessible::Window), window_(window) {}

QtWindowAccessible::~QtWindowAccessible() {
    for (QtTextAccessible* text : texts_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text));
}

WindowSink& QtWindowAccessible::sink() const {
    return window_.sink();
}

// The figures are not announced as the description changes: arriving, asking where one is, or
// reading the window's summary gets them as they are then.
QString QtWindowAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Description)
        return QString::fromStdString(accessibleSummary(sink().accessibleChildren()));
    return QAccessibleWidget::text(kind);
}

// Active is whether the window has the focus now. Qt's own answer for a frameless window lags
// behind the change it is asked about, so each activation went out as a pair of events, the
// first with the wrong sign, and a screen reader took the widget as active while another
// application was.
QAccessible::State QtWindowAccessible::state() const {
    QAccessible::State flags = QAccessibleWidget::state();
    flags.active =
        window_.windowHandle() && QGuiApplication::focusWindow() == window_.windowHandle();
    return flags;
}

void QtWindowAccessible::createTexts() const {
    if (created_) return;
    created_ = true;
    const std::vector<AccessibleChild> children = sink().accessibleChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].role != AccessibleRole::StaticText) continue;
        auto* text = new QtTextAccessible(const_cast<QtWindowAccessible&>(*this), i);
        QAccessible::registerAccessibleInterface(text);
        texts_.push_back(text);
    }
}

QtTextAccessible* QtWindowAccessible::text(std::size_t sinkIndex) const {
    createTexts();
    for (QtTextAccessible* text : texts_)
        if (text->sinkIndex() == sinkIndex) return text;
    return nullptr;
}

int QtWindowAccessible::childCount() const {
    createTexts();
    return static_cast<int>(texts_.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* QtWindowAccessible::child(int index) const {
    createTexts();
    const int texts = static_cast<int>(texts_.size());
    if (index < 0) return nullptr;
    if (index < texts) return texts_[index];
    return QAccessibleWidget::child(index - texts);
}

int QtWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    createTexts();
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i] == child) return static_cast<int>(i);
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : widget + static_cast<int>(texts_.size());
}

// The bar lies over no text, so the order of the two looks makes no difference.
QAccessibleInterface* QtWindowAccessible::childAt(int x, int y) const {
    createTexts();
    for (QtTextAccessible* text : texts_)
        if (text->rect().contains(x, y)) return text;
    return QAccessibleWidget::childAt(x, y);
}

namespace {

QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    auto* window = dynamic_cast<QtWindow*>(object);
    return window ? new QtWindowAccessible(*window) : nullptr;
}

}  // namespace

void installWindowAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    (void)installed;
}

void announceAccessibleChange(QtWindow& window, std::size_t sinkIndex) {
    auto* accessible =
        dynamic_cast<QtWindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (!accessible) return;
    if (QtTextAccessible* text = accessible->text(sinkIndex)) {
        QAccessibleEvent event(text, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    showBarAccessible(window);
}

void showBarAccessible(QtWindow& window) {
    for (const AccessibleChild& child : window.sink().accessibleChildren()) {
        if (child.role != AccessibleRole::ProgressBar) continue;
        QtProgressBar& bar = window.progressBar();
        bar.setAccessibleName(QString::fromStdString(child.name));
        bar.showPercent(child.percent);
    }
}

}  // namespace qm
