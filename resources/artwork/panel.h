#pragma once

namespace qm::art {

// Columns of the panel on one skin row, inclusive; empty (first > last) outside the panel.
struct PanelRow {
    int first = 1;
    int last = 0;
};

// The row y of a skin drawn at `scale` device pixels per design pixel. A pixel belongs to the
// panel when its centre lies inside the design outline, so the edge stays hard at every scale
// and scale 1 gives the design rows exactly.
PanelRow panelRow(int y, double scale = 1.0);

}  // namespace qm::art
