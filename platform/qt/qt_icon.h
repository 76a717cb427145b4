#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace qm {

// Every image of a .ico file, at its own size. Throws qm::Exception when the bytes hold none.
QIcon iconFromIco(std::span<const std::uint8_t> ico);

}  // namespace qm
