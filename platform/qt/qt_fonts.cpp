#include "platform/qt/qt_fonts.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qm {

namespace {

bool sameFace(const FontRequest& a, const FontRequest& b) {
    return a.height == b.height && a.bold == b.bold && a.face == b.face;
}

// The em height whose cell (ascent + descent) comes nearest to `cell` pixels.
int emForCell(QFont font, int cell) {
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured <= 0) return cell;
    return std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured)));
}

// Metric-near faces for the Windows faces the form asks for, tried in this order before
// fontconfig's general fallback: the default sans face is much wider and pushes the texts off
// the panel.
QStringList facesFor(const std::string& face) {
    QStringList faces{QString::fromStdString(face)};
    if (face == "Trebuchet MS" || face == "Tahoma" || face == "MS Sans Serif")
        faces << "Liberation Sans"
              << "Arimo"
              << "Arial";
    return faces;
}

}  // namespace

QFont qtFontFor(const FontRequest& request) {
    QFont font;
    font.setFamilies(facesFor(request.face));
    font.setBold(request.bold);
    if (request.height < 0) font.setPixelSize(-request.height);
    if (request.height > 0) font.setPixelSize(emForCell(font, request.height));
    return font;
}

const QtFonts::Entry& QtFonts::entry(const FontRequest& request) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return sameFace(e.request, request); });
    if (found != entries_.end()) return *found;
    QFont font = qtFontFor(request);
    entries_.push_back({request, font, QFontMetrics(font)});
    return entries_.back();
}

}  // namespace qm
