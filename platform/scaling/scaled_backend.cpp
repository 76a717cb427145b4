/*
 * Passes each call on to the device backend, turning design pixels into device pixels on the way
 * down and results back on the way up. Events take the opposite path through sink_, which
 * createWindow puts between the device and the framework's own sink. When the display scale
 * changes, sink_ calls rescale, which stores the new scale and sends the kept design sizes again.
 * sink_ holds a reference to scale_, so both directions switch at the same moment.
 */
#include "platform/scaling/scaled_backend.h"

#include <cmath>
#include <cstdlib>

namespace qm {

// Relies on the members' declaration order: owned_ takes the backend, device_ then refers to it,
// and scale_ is read through device_.
ScaledBackend::ScaledBackend(std::unique_ptr<Backend> device)
    : owned_(std::move(device)), device_(*owned_), scale_(device_.displayScale()) {}

// Here owned_ stays empty, so the caller keeps the backend and must let it outlive this object.
ScaledBackend::ScaledBackend(Backend& device) : device_(device), scale_(device.displayScale()) {}

void ScaledBackend::exitProcess(int exitStatus) {
    device_.exitProcess(exitStatus);
    std::abort();  // not reached: the backend's own call does not return
}

// The other methods call this instead of reading scale_, which can be out of date before the
// window exists. Afterwards the device is no longer asked, so a new scale cannot take effect
// before rescale has resized the window for it.
DisplayScale ScaledBackend::scale() {
    if (!windowMade_) scale_ = device_.displayScale();
    return scale_;
}

// Place and size map apart, as the system maps them: the size must not depend on the place.
void ScaledBackend::createWindow(WindowSink& sink, const Rect& bounds, const std::string& caption,
                                 std::span<const std::uint8_t> icon) {
    // Read before windowMade_ is set, because that flag stops scale() from asking the device; the
    // window is thus made at the latest scale.
    const DisplayScale scale = this->scale();
    windowMade_ = true;
    windowSize_ = {bounds.width, bounds.height};
    // Must come before the device makes its window: sink_ has no target until then, and events may
    // arrive during creation.
    sink_.wrap(sink);
    const Point corner = scale.toDevice(Point{bounds.left, bounds.top});
    const Size size = scale.toDevice(windowSize_);
    device_.createWindow(sink_, {corner.x, corner.y, size.width, size.height}, caption, icon);
}

void ScaledBackend::rescale(DisplayScale scale) {
    // Set first, since the conversions below use it. They start from the kept design values and
    // not from the last device values, so rounding does not add up over several changes. What was
    // never set is skipped.
    scale_ = scale;
    device_.resizeWindow(scale_.toDevice(windowSize_));
    if (barBounds_) device_.setProgressBarBounds(scale_.toDevice(*barBounds_));
    if (helpArea_) device_.setHelpCursorArea(scale_.toDevice(*helpArea_));
    if (hintFont_) device_.setHintFont(scale_.toDevice(*hintFont_));
}

void ScaledBackend::moveWindow(Point topLeft) {
    // The position is not kept as the size is: rescale does not place the window, and the new
    // corner arrives with the event for the scale change.
    device_.moveWindow(scale().toDevice(topLeft));
}

void ScaledBackend::resizeWindow(Size size) {
    // Without this a later change of scale would bring back the previous size.
    windowSize_ = size;
    device_.resizeWindow(scale().toDevice(size));
}

void ScaledBackend::setProgressBarBounds(const Rect& bounds) {
    barBounds_ = bounds;
    device_.setProgressBarBounds(scale().toDevice(bounds));
}

void ScaledBackend::invalidate(const Rect& client) {
    device_.invalidate(scale().toDevice(client));
}

// Measured in the font made for the device, given back as the design pixels that cover it.
Size ScaledBackend::textExtent(const FontRequest& font, std::string_view utf8) {
    const DisplayScale scale = this->scale();
    if (scale.identity()) return device_.textExtent(font, utf8);
    const Size device = device_.textExtent(scale.toDevice(font), utf8);
    // At a scale of 1.5 a text 31 x 15 device pixels large gives 21 x 10: 31 / 1.5 = 20.67 is
    // rounded up so that the text fits in the space reserved for it.
    const Rect design = scale.covering({0, 0, device.width, device.height});
    return {design.width, design.height};
}

// The device width in 1/64 design pixel: texts of equal figures end on the same device pixel,
// which the covering design width cannot tell at a fractional scale.
int ScaledBackend::textAdvance64(const FontRequest& font, std::string_view utf8) {
    const DisplayScale scale = this->scale();
    if (scale.identity()) return device_.textAdvance64(font, utf8);
    const int device = device_.textExtent(scale.toDevice(font), utf8).width;
    // At a scale of 1.5 a width of 30 gives 1280 and a width of 31 gives 1323, while the whole
    // design widths would be only 20 and 21.
    return static_cast<int>(std::lround(device * 64.0 / scale.factor()));
}

void ScaledBackend::textAdvances64(const FontRequest& font, std::string_view utf8,
                                   std::span<const std::size_t> lengths, std::span<int> widths64) {
    if (scale().identity()) return device_.textAdvances64(font, utf8, lengths, widths64);
    // The qualified name runs the base class's version; without it this override would call itself
    // without end.
    Backend::textAdvances64(font, utf8, lengths, widths64);
}

// Glyphs of a scaled font ink device pixels, which design columns can only cover.
std::optional<TextSpan> ScaledBackend::textInkChange(const FontRequest& font,
                                                     std::string_view before,
                                                     std::string_view after) {
    if (!scale().identity()) return std::nullopt;
    return device_.textInkChange(font, before, after);
}

void ScaledBackend::setHelpCursorArea(const Rect& client) {
    helpArea_ = client;
    device_.setHelpCursorArea(scale().toDevice(client));
}

std::optional<int> ScaledBackend::systemMoveDistance() {
    const std::optional<int> device = device_.systemMoveDistance();
    // No distance stays no distance; only an actual value is converted.
    if (!device) return std::nullopt;
    return scale().toDesign(*device);
}

bool ScaledBackend::startSystemMove(Point pressClient) {
    return device_.startSystemMove(scale().toDevice(pressClient));
}

Point ScaledBackend::clientToScreen(Point client) {
    // One copy serves both conversions, since scale() may ask the device again on each call before
    // the window exists. With the client origin at device point 60,30 and a scale of 1.5, client
    // 20,10 becomes 30,15, then 90,45 on the screen, and 60,30 in design pixels.
    const DisplayScale scale = this->scale();
    return scale.toDesign(device_.clientToScreen(scale.toDevice(client)));
}

void ScaledBackend::createProgressBar(const Rect& bounds, bool smooth) {
    barBounds_ = bounds;
    device_.createProgressBar(scale().toDevice(bounds), smooth);
}

void ScaledBackend::setHintFont(const FontRequest& font) {
    hintFont_ = font;
    device_.setHintFont(scale().toDevice(font));
}

FontRequest ScaledBackend::hintFont() {
    // A font set by the framework is returned exactly as given, free of rounding from a trip
    // through device pixels. Until one is set, the device's own font is converted.
    return hintFont_ ? *hintFont_ : scale().toDesign(device_.hintFont());
}

std::optional<std::size_t> ScaledBackend::trackPopupMenu(const std::vector<MenuEntry>& items,
                                                         Point screen) {
    // Only the place is converted; the answer is passed back as it is.
    return device_.trackPopupMenu(items, scale().toDevice(screen));
}

Rect ScaledBackend::primaryDisplay() {
    return scale().toDesign(device_.primaryDisplay());
}

std::vector<Rect> ScaledBackend::monitorBounds() {
    const DisplayScale scale = this->scale();
    std::vector<Rect> rects = device_.monitorBounds();
    // Every display is converted at the one scale of the seam, so the rectangles share a single
    // coordinate system with the window's position.
    for (Rect& rect : rects) rect = scale.toDesign(rect);
    return rects;
}

Rect ScaledBackend::workAreaFor(const Rect& window) {
    const DisplayScale scale = this->scale();
    return scale.toDesign(device_.workAreaFor(scale.toDevice(window)));
}

}  // namespace qm
