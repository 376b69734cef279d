/*
 * Switches both scroll bars of an area between a flat style sheet and the style's own look, and
 * stores the choice as a property that isFlat() reads back.
 */
#include "FlatScrollBars.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace kx::scan {

namespace {

const char *const kFlatProperty = "kxFlatScrollBars";

const QString &flatStyleSheet()
{
    // Zero-sized add-line and sub-line parts remove the arrow buttons, and the palette() colours
    // follow the widget's palette.
    static const QString sheet = QStringLiteral(
        "QScrollBar { background: palette(window); border: none; margin: 0; }"
        "QScrollBar:vertical { width: 12px; }"
        "QScrollBar:horizontal { height: 12px; }"
        "QScrollBar::handle { background: palette(mid); border: none; }"
        "QScrollBar::handle:hover { background: palette(dark); }"
        "QScrollBar::handle:vertical { min-height: 16px; }"
        "QScrollBar::handle:horizontal { min-width: 16px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    return sheet;
}

} // namespace

void FlatScrollBars::apply(QAbstractScrollArea *area, bool flat)
{
    // An empty sheet restores the style's own scroll bars.
    const QString &sheet = flat ? flatStyleSheet() : QString();
    area->verticalScrollBar()->setStyleSheet(sheet);
    area->horizontalScrollBar()->setStyleSheet(sheet);
    area->setProperty(kFlatProperty, flat);
}

bool FlatScrollBars::isFlat(const QAbstractScrollArea *area)
{
    // An area never passed to apply() has no such property and reads false.
    return area->property(kFlatProperty).toBool();
}

} // namespace kx::scan
