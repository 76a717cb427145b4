#pragma once

#include <QImage>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <array>
#include <cstddef>

class QWidget;

namespace qm {

// The bar as the style draws it, kept for the last few fills: a style draws a bar with
// gradients and rounded, antialiased outlines, which costs far more than copying the picture
// when the fill moves back and forth by a pixel.
class QtBarPictures {
  public:
    // What tells the pictures of one bar apart; the bar's other properties (its text hidden,
    // its alignment and direction) stay as they were set at its start.
    struct Key {
        const QStyle* style = nullptr;
        int progress = 0;
        int minimum = 0;
        int maximum = 0;
        QSize size;
        QStyle::State state;
        qint64 palette = 0;
        qreal ratio = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static Key keyOf(const QStyleOptionProgressBar& option, const QWidget& widget,
                     qreal devicePixelRatio);

    // The picture kept for `key`, or none.
    const QImage* kept(const Key& key) const;
    // The picture of `option` (whose key is `key`) as the widget's style draws it, kept.
    const QImage& draw(const Key& key, const QStyleOptionProgressBar& option,
                       const QWidget& widget);
    // Either of the two.
    const QImage& picture(const QStyleOptionProgressBar& option, const QWidget& widget,
                          qreal devicePixelRatio);

  private:
    struct Entry {
        Key key;
        QImage image;
    };
    static constexpr std::size_t kKept = 4;

    std::array<Entry, kKept> entries_;
    std::size_t next_ = 0;
};

}  // namespace qm
