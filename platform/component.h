/*
 * Stores a component's name, empty until set, and hands it out by const reference.
 */
#pragma once

#include <string>

#include "platform/events.h"

namespace qm {

class TComponent : public TObject {
  public:
    const std::string& Name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

}  // namespace qm
