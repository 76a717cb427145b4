#pragma once

#include "platform/port/font.h"
#include "platform/port/geometry.h"

namespace qm {

struct ClientPoint;

// The mapping between the framework's design pixels and a display's device pixels, for a
// display scale of 1 or more. A design coordinate goes to the nearest device pixel; rectangles
// map their edges, so that neighbours still tile. A device pixel goes back to the design pixel
// its centre lies in, which undoes the first mapping exactly.
class DisplayScale {
  public:
    explicit DisplayScale(double scale = 1.0) : scale_(scale) {}

    // From dots per inch, 96 being the design resolution.
    static DisplayScale fromDpi(int dpi) { return DisplayScale(dpi > 0 ? dpi / 96.0 : 1.0); }

    double factor() const { return scale_; }
    bool identity() const { return scale_ == 1.0; }

    int toDevice(int design) const;
    Point toDevice(Point design) const;
    Size toDevice(Size design) const;
    Rect toDevice(const Rect& design) const;
    // The font's pixel height scaled, to the nearest pixel and never below one.
    FontRequest toDevice(const FontRequest& design) const;

    int toDesign(int device) const;
    Point toDesign(Point device) const;
    Size toDesign(Size device) const;
    Rect toDesign(const Rect& device) const;
    // The font's pixel height taken back, never below one.
    FontRequest toDesign(const FontRequest& device) const;
    // A pointer position with every field in design pixels: its device pixel stays as it is,
    // now shown at this scale on top of the one it was shown at.
    ClientPoint toDesign(const ClientPoint& device) const;
    // The smallest design rectangle whose device rectangle covers `device`.
    Rect covering(const Rect& device) const;

    friend bool operator==(const DisplayScale&, const DisplayScale&) = default;

  private:
    double scale_;
};

}  // namespace qm
