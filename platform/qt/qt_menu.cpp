#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/qt_geometry.h"

namespace qm {

namespace {

void addItem(QMenu& menu, const MenuEntry& item, std::size_t index) {
    if (item.isSeparator) {
        menu.addSeparator();
        return;
    }
    QAction* action = menu.addAction(menuItemText(item));
    action->setData(QVariant::fromValue<qulonglong>(index));
    if (item.isDefault) {
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
    }
}

}  // namespace

QString menuItemText(const MenuEntry& item) {
    QString text = QString::fromStdString(item.caption);
    if (!item.shortcut.empty()) text += '\t' + QString::fromStdString(item.shortcut);
    return text;
}

std::optional<std::size_t> execPopupMenu(const std::vector<MenuEntry>& items, Point screen) {
    QMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i) addItem(menu, items[i], i);
    const QAction* chosen = menu.exec(toQPoint(screen));
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(chosen->data().toULongLong());
}

}  // namespace qm
