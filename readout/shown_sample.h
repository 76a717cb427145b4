#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/port/memory_status.h"

namespace qm {

// The sample and decimal separator whose texts and bar values the panel shows: a tick that
// reads the same again would write equal texts and an equal bar, so it can end before
// formatting. Kept only once a tick has written all of them, so a tick cut short by a failure
// is done again in full.
class ShownSample {
  public:
    // The sample shown, when its texts were written with this separator; else none.
    const MemoryStatus* shownWith(std::string_view separator) const {
        return sample_ && separator_ == separator ? &*sample_ : nullptr;
    }
    void forget() { sample_.reset(); }
    void remember(const MemoryStatus& sample, std::string_view separator) {
        sample_ = sample;
        separator_.assign(separator);
    }

  private:
    std::optional<MemoryStatus> sample_;
    std::string separator_;
};

}  // namespace qm
