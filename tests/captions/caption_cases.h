#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/port/font.h"

namespace qm {

// The fonts of the widget's labels.
std::vector<FontRequest> labelFonts();

// Every kind of caption the labels show: the stored ones and the readout's texts for small,
// odd, huge and inverted figures, with a one-byte and a multi-byte decimal separator.
std::vector<std::string> captions();

// Captions one tick apart, as one label shows them: the readout's four texts before and after
// the figures move by a byte, a page, the 4 MiB a busy program takes, a gigabyte, or across a
// power of ten; with a one-byte and a multi-byte decimal separator.
std::vector<std::pair<std::string, std::string>> captionChanges();

}  // namespace qm
