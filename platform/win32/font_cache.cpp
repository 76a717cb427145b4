/*
 * Hands out GDI fonts shared by face, height and weight, each created at its first request and
 * owned by the cache, so callers must neither delete a handle nor use it after the cache is gone.
 */
#include "platform/win32/font_cache.h"

#include "platform/exception.h"
#include "platform/win32/utf16.h"

namespace qm::win32 {

namespace {

// The colour is drawn with the text, not part of the GDI font.
bool sameFont(const FontSpec& a, const FontSpec& b) {
    return a.face == b.face && a.height == b.height && a.bold == b.bold;
}

HFONT createFont(const FontSpec& spec) {
    const std::wstring face = toUtf16(spec.face);
    HFONT font = CreateFontW(spec.height, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (!font) throw Exception("Cannot create the font " + spec.face);
    return font;
}

}  // namespace

FontCache::~FontCache() {
    for (const Entry& entry : entries_) DeleteObject(entry.font);
}

HFONT FontCache::get(const FontSpec& spec) {
    for (const Entry& entry : entries_)
        if (sameFont(entry.spec, spec)) return entry.font;
    // The font is created before the entry is added, so a failure throws and leaves the list as it
    // was.
    entries_.push_back({spec, createFont(spec)});
    return entries_.back().font;
}

}  // namespace qm::win32
