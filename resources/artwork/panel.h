#pragma once

namespace qm::art {

// Columns of the panel on one skin row, inclusive; empty (first > last) outside the panel.
struct PanelRow {
    int first = 1;
    int last = 0;
};

PanelRow panelRow(int y);

}  // namespace qm::art
