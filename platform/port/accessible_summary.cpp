/*
 * Joins the non-empty names of the text children with a comma and a space; without such names the
 * result is empty.
 */
#include "platform/port/accessible_summary.h"

namespace qm {

std::string accessibleSummary(std::span<const AccessibleChild> children) {
    std::string summary;
    for (const AccessibleChild& child : children) {
        if (child.role != AccessibleRole::StaticText || child.name.empty()) continue;
        if (!summary.empty()) summary += ", ";
        summary += child.name;
    }
    return summary;
}

}  // namespace qm
