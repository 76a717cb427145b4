#pragma once

#include <QPainter>

#include "platform/port/backend.h"
#include "platform/qt/qt_bitmaps.h"
#include "platform/qt/qt_fonts.h"

namespace qm {

class QtCanvas final : public Canvas {
  public:
    QtCanvas(QPainter& painter, QtFonts& fonts, QtBitmaps& bitmaps)
        : painter_(painter), fonts_(fonts), bitmaps_(bitmaps) {}

    void fillRect(const Rect& area, Rgb color) override;
    void drawBitmap(const Bitmap& picture, Point at, const Rect& clip) override;
    void drawText(Point at, std::string_view utf8, const FontRequest& font) override;

    // Draws only inside `dirty` from now on; text glyphs wholly outside it are not drawn at all.
    void clipTo(const QRect& dirty);
    // Text cells drawn before over the same pixels may be copied instead of drawn (an image's
    // painter, clipped by clipTo alone).
    void copyTextCells() { cells_ = true; }

  private:
    QPainter& painter_;
    TextColumns visible_;
    QRect clip_;
    bool cells_ = false;
    QtFonts& fonts_;
    QtBitmaps& bitmaps_;
};

}  // namespace qm
