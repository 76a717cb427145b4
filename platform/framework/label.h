#pragma once

#include <string>

#include "platform/framework/caption_change.h"
#include "platform/framework/control.h"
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
    void setFont(FontRequest font) { font_ = std::move(font); }

    // Takes the extent of the current caption (autosize).
    void adjustSize();
    void paint(Canvas& canvas, const Rect& dirty) const override;
    // A static text named by its caption, every number in it with its leading zero.
    std::optional<AccessibleChild> accessibleState() const override;

  private:
    Size measure(std::string_view caption) const;
    void sizeTo(Size extent);
    ChangedColumns columnsChangedBy(std::string_view caption, int widest) const;
    std::optional<ChangedColumns> inkChangedBy(Backend& backend, std::string_view caption,
                                               int widest) const;
    std::string caption_;
    FontRequest font_;
};

}  // namespace qm
