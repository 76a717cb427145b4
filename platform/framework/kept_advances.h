#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace qm {

class TForm;

// A few advances of a caption's prefixes in 1/64 pixel, by length, as measured at its own change:
// the next change asks for one of them, most often one measured then. They hold for the form they
// were measured in as long as its scale does not change; whoever changes the font forgets them.
class KeptAdvances {
  public:
    static constexpr std::size_t kMost = 4;
    using Lengths = std::array<std::size_t, kMost>;
    using Widths = std::array<int, kMost>;

    void forget() { count_ = 0; }
    // Keeps the first `count` of them, measured in `form` after `scaleChanges` changes of scale.
    void keep(const TForm* form, unsigned scaleChanges, const Lengths& lengths,
              const Widths& widths64, std::size_t count) {
        lengths_ = lengths;
        widths64_ = widths64;
        count_ = std::min(count, kMost);
        form_ = form;
        scaleChanges_ = scaleChanges;
    }
    // The advance of the first `length` bytes, where it was kept for the form as it is now.
    std::optional<int> find(const TForm* form, unsigned scaleChanges, std::size_t length) const {
        if (form != form_ || scaleChanges != scaleChanges_) return std::nullopt;
        for (std::size_t i = 0; i < count_; ++i)
            if (lengths_[i] == length) return widths64_[i];
        return std::nullopt;
    }

  private:
    Lengths lengths_{};
    Widths widths64_{};
    std::size_t count_ = 0;
    const TForm* form_ = nullptr;
    unsigned scaleChanges_ = 0;
};

}  // namespace qm
