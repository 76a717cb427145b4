#pragma once

namespace qm {

// Makes Qt use X11 unless the user chose a platform: on a Wayland session the window must
// place itself, which only XWayland allows.
void preferX11Platform();

// Whether Qt is to use X11 and its display can be opened.
bool x11DisplayOpens();

// Throws qm::Exception when Qt is to use X11 and the display cannot be opened, where Qt itself
// would abort.
void requireX11Display();

}  // namespace qm
