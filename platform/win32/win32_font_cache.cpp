/*
 * Finds a font by linear search over the requests seen so far and creates it on a miss. Callers
 * borrow the handle: the cache deletes it in its destructor, so nobody else may.
 */
#include "platform/win32/win32_font_cache.h"

#include "platform/port/exception.h"
#include "platform/win32/win32_utf16.h"

namespace qm::win32 {

namespace {

// The colour is drawn with the text, not part of the GDI font.
bool sameFont(const FontRequest& a, const FontRequest& b) {
    return a.face == b.face && a.height == b.height && a.bold == b.bold;
}

HFONT createFont(const FontRequest& request) {
    const std::wstring face = toUtf16(request.face);
    // GDI reads a positive height as the cell height and a negative one as the character height;
    // the request's sign passes through unchanged.
    HFONT font = CreateFontW(request.height, 0, 0, 0, request.bold ? FW_BOLD : FW_NORMAL, FALSE,
                             FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (!font) throw Exception("Cannot create the font " + request.face);
    return font;
}

}  // namespace

FontCache::~FontCache() {
    for (const Entry& entry : entries_) DeleteObject(entry.font);
}

HFONT FontCache::get(const FontRequest& request) {
    for (const Entry& entry : entries_)
        if (sameFont(entry.request, request)) return entry.font;
    // createFont throws before anything is stored, so a failed request leaves no entry.
    entries_.push_back({request, createFont(request)});
    return entries_.back().font;
}

}  // namespace qm::win32
