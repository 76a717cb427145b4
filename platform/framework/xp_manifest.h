#pragma once

#include "platform/framework/component.h"

namespace qm {

// Stands for the manifest resource that the program file carries; no run-time behaviour.
class TXPManifest : public TComponent {};

}  // namespace qm
