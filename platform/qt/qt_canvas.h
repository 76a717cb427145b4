#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/port/backend.h"
#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"

namespace qm {

class QtCanvas final : public Canvas {
  public:
    QtCanvas(QPainter& painter, QtFonts& fonts, QtBitmaps& bitmaps);
    ~QtCanvas() override { flushFill(); }
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void fillRect(const Rect& area, Rgb color) override;
    void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) override;
    void drawText(Point at, std::string_view utf8, const FontRequest& font) override;

    // Draws only inside `dirty` from now on; text glyphs wholly outside it are not drawn at all.
    // On a plain image the painter is clipped only once it draws: fills, pictures and text cells
    // written straight into the image need no clip of the painter's.
    void clipTo(const QRect& dirty);
    // Draws `picture` with its top-left corner at `at`, as QPainter::drawImage does.
    void drawImage(QPoint at, const QImage& picture);
    // Text cells drawn before over the same pixels may be copied instead of drawn (an image's
    // painter, clipped by clipTo alone).
    void copyTextCells() { cells_ = true; }

  private:
    void flushFill();
    QImage* plainDevice();
    QPainter& painting();

    QPainter& painter_;
    // The painter's image while opaque fills and copies can write its pixels directly, inside
    // `clip_`, the painter's clip: a paint of a few changed columns is mostly those.
    QImage* plain_ = nullptr;
    // Whether the painter draws plainly, asked once: its device and state stay as they are
    // while the canvas draws.
    std::optional<QImage*> plainDevice_;
    TextColumns visible_;
    QRect clip_;
    bool clipSet_ = false;
    bool painterClipped_ = true;
    // A fill of the plain image not made yet: a picture copied over all of it next makes it
    // needless, as the skin does under a label.
    struct Fill {
        QRect area;
        QRgb color = 0;
    };
    std::optional<Fill> fill_;
    bool cells_ = false;
    QtFonts& fonts_;
    QtBitmaps& bitmaps_;
};

}  // namespace qm
