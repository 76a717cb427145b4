#include "platform/qt/qt_bar_pictures.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qm {

const QImage& QtBarPictures::picture(const QStyleOptionProgressBar& option, const QWidget& widget,
                                     qreal devicePixelRatio) {
    const Key key{widget.style(),
                  option.progress,
                  option.minimum,
                  option.maximum,
                  option.rect.size(),
                  option.state,
                  option.palette.cacheKey(),
                  devicePixelRatio};
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.image.isNull() && e.key == key;
    });
    if (found != entries_.end()) return found->image;

    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % kKept;
    entry.key = key;
    const QSize size = option.rect.size();
    entry.image = QImage(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                         static_cast<int>(std::ceil(size.height() * devicePixelRatio)),
                         QImage::Format_ARGB32_Premultiplied);
    entry.image.setDevicePixelRatio(devicePixelRatio);
    entry.image.fill(Qt::transparent);
    QPainter painter(&entry.image);
    QStyleOptionProgressBar at = option;
    at.rect.moveTopLeft({0, 0});
    widget.style()->drawControl(QStyle::CE_ProgressBar, &at, &painter, &widget);
    return entry.image;
}

}  // namespace qm
