#pragma once
// The program's own button and menu glyphs, drawn in code (icon themes are empty on
// the offscreen platform, so nothing is taken from the desktop).

#include <QIcon>

namespace kx::app::glyphs {

QIcon search();      // Scan
QIcon stop();        // Scan while a scan runs
QIcon selectAll();
QIcon deleteFiles();
QIcon options();
QIcon close();       // the small close button
QIcon help();
QIcon viewStyle();
QIcon tools();
QIcon systemInfo();
QIcon filter();
QIcon registryEntry(); // before each entry of the registry list

} // namespace kx::app::glyphs
