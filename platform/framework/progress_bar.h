#pragma once

#include <string>

#include "platform/framework/control.h"

namespace qm {

// The bar's share of its range in whole percent, 0 to 100.
int wholePercent(int min, int max, int position);

// The system's progress bar, a child window above every windowless control.
class TProgressBar : public TControl {
  public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setSmooth(bool smooth) { smooth_ = smooth; }
    // The range reaches the bar only when it changes; a maximum below the minimum is refused.
    void setMax(int max);
    // Passed to the bar on every write.
    void setPosition(int position);

    void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
    // A progress bar under its accessible name, its value in whole percent.
    std::optional<AccessibleChild> accessibleState() const override;

    // Creates the child window with the form's window.
    void createHandle();

  private:
    bool hasHandle() const;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool smooth_ = false;
    bool created_ = false;
    std::string accessibleName_;
};

}  // namespace qm
