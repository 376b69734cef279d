#pragma once
// The texts of the system information dialog, read once from the registry's live keys
// (the version key, the first processor, the display settings) and the physical
// memory. A missing key or value, or one stored as anything but text, reads "Unknown".
// Keys are only opened, never created, and nothing is written.

#include <QString>

namespace kx::platform {
class Registry;
}

namespace kx::dialogs {

struct SystemFacts
{
    QString productName;    // Label1
    QString version;        // Label2: "Version " + VersionNumber
    QString productId;      // Label12
    QString memory;         // Label6: "Available to Windows: 64MB"
    QString vendor;         // Label7
    QString identifier;     // Label8
    QString mmx;            // Label9
    QString resolution;     // Label14: "Resolution: " + Resolution
    QString bitsPerPixel;   // Label15: "Bits per pixel: " + BitsPerPixel

    static SystemFacts read(platform::Registry &registry, quint64 totalPhys);

    // "Available to Windows: " + bytes div 1024 div 1000 + "MB".
    static QString memoryText(quint64 totalPhys);
};

} // namespace kx::dialogs
