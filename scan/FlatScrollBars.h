#pragma once
// Flat scroll bars for a list: a plain track with a flat handle and no bevels, switched
// by the FlatScroll option. Switched off, the style's own scroll bars come back.

class QAbstractScrollArea;

namespace kx::scan {

class FlatScrollBars
{
public:
    static void apply(QAbstractScrollArea *area, bool flat);
    // True when apply() made the scroll bars of area flat.
    static bool isFlat(const QAbstractScrollArea *area);
};

} // namespace kx::scan
