/*
 * Draws a progress bar into an image through the widget's style and hands the same image out again
 * while nothing that affects its look has changed. picture() makes a key from the option, looks
 * for it with kept() and calls draw() only on a miss. The images sit in a small ring, so a
 * returned picture lasts until draw() comes round to its slot, at the fourth draw after its own.
 */
#include "platform/qt/qt_bar_pictures.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qm {

QtBarPictures::Key QtBarPictures::keyOf(const QStyleOptionProgressBar& option,
                                        const QWidget& widget, qreal devicePixelRatio) {
    // Only the size of the rectangle counts, not its position, since draw() paints at the origin.
    // The palette's cache key changes when the palette is modified, so new colours miss the old
    // picture.
    return {widget.style(),
            option.progress,
            option.minimum,
            option.maximum,
            option.rect.size(),
            option.state,
            option.palette.cacheKey(),
            devicePixelRatio};
}

const QImage* QtBarPictures::kept(const Key& key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // The null test passes over slots not drawn yet, whose default key is no real one.
        return !e.image.isNull() && e.key == key;
    });
    return found != entries_.end() ? &found->image : nullptr;
}

const QImage& QtBarPictures::draw(const Key& key, const QStyleOptionProgressBar& option,
                                  const QWidget& widget) {
    Entry& entry = entries_[next_];
    // Slots are replaced in turn, 0, 1, 2, 3 and 0 again; a hit in kept() does not delay a slot's
    // turn.
    next_ = (next_ + 1) % kKept;
    entry.key = key;
    const QSize size = option.rect.size();
    // Rounded up so that the last partial pixel has room: 101 wide at a ratio of 1.25 is 126.25,
    // hence 127.
    entry.image = QImage(static_cast<int>(std::ceil(size.width() * key.ratio)),
                         static_cast<int>(std::ceil(size.height() * key.ratio)),
                         QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, which then scales the option's logical coordinates to the
    // image's pixels.
    entry.image.setDevicePixelRatio(key.ratio);
    // A new QImage has undefined pixels, and rounded corners leave some of them undrawn.
    entry.image.fill(Qt::transparent);
    QPainter painter(&entry.image);
    QStyleOptionProgressBar at = option;
    at.rect.moveTopLeft({0, 0});
    widget.style()->drawControl(QStyle::CE_ProgressBar, &at, &painter, &widget);
    return entry.image;
}

const QImage& QtBarPictures::picture(const QStyleOptionProgressBar& option, const QWidget& widget,
                                     qreal devicePixelRatio) {
    const Key key = keyOf(option, widget, devicePixelRatio);
    if (const QImage* image = kept(key)) return *image;
    return draw(key, option, widget);
}

}  // namespace qm
