#include "platform/qt/qt_accessible.h"

#include <QAccessible>

#include "platform/qt/qt_geometry.h"
#include "platform/qt/qt_progress_bar.h"
#include "platform/qt/qt_window.h"

namespace qm {

// A painted figure text: no QObject behind it, read-only, its state read from the sink on every
// question.
class QtTextAccessible final : public QAccessibleInterface {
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

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return {};
        return QString::fromStdString(shown().name);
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

    std::size_t sinkIndex() const { return index_; }

  private:
    AccessibleChild shown() const {
        const std::vector<AccessibleChild> children = parent_.sink().accessibleChildren();
        return index_ < children.size() ? children[index_] : AccessibleChild{};
    }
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
