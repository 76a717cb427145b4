/*
 * Measures text by selecting the requested font from the cache into one memory DC, which lives as
 * long as the object.
 */
#include "platform/win32/win32_text_measure.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

TextMeasure::TextMeasure(FontCache& fonts) : fonts_(fonts), dc_(CreateCompatibleDC(nullptr)) {
    if (!dc_) throw Exception("Cannot create a device context for text measurement");
    originalFont_ = GetCurrentObject(dc_, OBJ_FONT);
}

TextMeasure::~TextMeasure() {
    // The original font goes back first, so that no cached font is still selected when the DC is
    // deleted.
    SelectObject(dc_, originalFont_);
    DeleteDC(dc_);
}

Size TextMeasure::extent(const FontRequest& font, std::string_view utf8) {
    const std::wstring text = toUtf16(utf8);
    SelectObject(dc_, fonts_.get(font));
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

}  // namespace qm::win32
