#pragma once

#include <string>

#include "platform/framework/caption_change.h"
#include "platform/framework/control.h"
#include "platform/framework/kept_advances.h"
#include "platform/port/font.h"

namespace qm {

// A one-line, left-aligned, transparent label that sizes itself to its caption and keeps its
// left and top edges.
class TLabel : public TControl {
  public:
    const std::string& Caption() const { return caption_; }
    // Equal text changes nothing: no resize, no repaint. Otherwise only the columns that may
    // look different are repainted.
    void setCaption(std::string_view caption);

    const FontRequest& Font() const { return font_; }
    void setFont(FontRequest font);

    // Takes the extent of the current caption (autosize).
    void adjustSize();
    void paint(Canvas& canvas, const Rect& dirty) const override;
    // A static text named by its caption, every number in it with its leading zero.
    std::optional<AccessibleChild> accessibleState() const override;

  private:
    struct Change {
        Size extent;
        ChangedColumns columns;
    };
    Size measure(std::string_view caption) const;
    void sizeTo(Size extent);
    Change measureChange(std::string_view caption, int widthBefore);
    int measureAdvanceOfCaption(std::size_t length) const;
    std::optional<ChangedColumns> inkColumns(const TextSpan& ink, int widest) const;
    std::string caption_;
    FontRequest font_;
    KeptAdvances kept_;
};

}  // namespace qm
