#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace qm {

class TForm;

// A few advances of a caption's prefixes in 1/64 pixel, by length, as measured at its own change:
// the next change asks for one of them, most often one measured then. They hold for the form,
// font and scale they were measured in; whoever changes the font forgets them.
class KeptAdvances {
  public:
    static constexpr std::size_t kMost = 8;

    void forget() { count_ = 0; }
    // Keeps the first kMost of them, measured in `form` after `scaleChanges` changes of scale.
    void keep(const TForm& form, std::span<const std::size_t> lengths,
              std::span<const int> widths64);
    // The advance of the first `length` bytes, where it was kept for the form as it is now.
    std::optional<int> find(const TForm& form, std::size_t length) const;

  private:
    std::array<std::size_t, kMost> lengths_{};
    std::array<int, kMost> widths64_{};
    std::size_t count_ = 0;
    const TForm* form_ = nullptr;
    unsigned scaleChanges_ = 0;
};

}  // namespace qm
