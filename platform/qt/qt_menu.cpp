/*
 * Builds a QMenu from the entries, runs it in a nested event loop and maps the chosen action back
 * to its entry. Each action carries its entry's index as data, so the result needs no look-up.
 */
#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

void addItem(QMenu& menu, const MenuEntry& item, std::size_t index) {
    if (item.isSeparator) {
        menu.addSeparator();
        return;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.caption));
    // The index counts separators too: of an item, a separator and an item, the last one answers
    // 2.
    action->setData(QVariant::fromValue<qulonglong>(index));
    // Shown and read, never a shortcut of its own: the window's key handling owns the key.
    action->setShortcut(menuItemShortcut(item));
    action->setShortcutContext(Qt::WidgetShortcut);
    if (item.isDefault) {
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
    }
}

void highlightFirstItem(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        // Keyboard focus belongs on something that can be chosen; a menu without such an item gets
        // no highlight.
        if (action->isSeparator() || !action->isEnabled()) continue;
        menu.setActiveAction(action);
        return;
    }
}

}  // namespace

QKeySequence menuItemShortcut(const MenuEntry& item) {
    return QKeySequence::fromString(QString::fromStdString(item.shortcut),
                                    QKeySequence::PortableText);
}

std::optional<std::size_t> execPopupMenu(const std::vector<MenuEntry>& items, Point screen,
                                         bool fromKeyboard) {
    QMenu menu;
    // The single shot below names the menu as its context, so it is dropped if the menu is
    // destroyed before it fires.
    for (std::size_t i = 0; i < items.size(); ++i) addItem(menu, items[i], i);
    // Once the menu shows, inside its own loop.
    if (fromKeyboard) QTimer::singleShot(0, &menu, [&menu] { highlightFirstItem(menu); });
    const QAction* chosen = menu.exec(toQPoint(screen));
    // Null when the menu closed without a choice.
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(chosen->data().toULongLong());
}

}  // namespace qm
