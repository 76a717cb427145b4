#pragma once

#include <string>

namespace qm {

// Who the program is to the system, given to the backend by the program entry: no backend
// writes a name of its own.
struct ProgramIdentity {
    // The program's file and desktop-entry name, and the X window class: "quellmark".
    std::string name;
    // The name people read: before an error on standard error, and the prefix of the Windows
    // window classes ("QuellmarkWindow").
    std::string displayName;
};

}  // namespace qm
