#pragma once
// The settings values that are an option as they stand: one table per place, in the
// order they are read and written, each value's name declared once for both. Values
// with rules of their own (the delete method's two halves, the window's position and
// size, the filters and mask lists) are read and written by SettingsStore itself.

#include "Options.h"

#include <span>

class QString;

namespace kx::settings {

class SettingsWindow;

struct StoredValue
{
    const char *name;
    // Exactly one of the three: an option flag, an option text, or a text the window
    // keeps (the folder mask, the Dup panel's fields).
    bool Options::*flag = nullptr;
    QString Options::*text = nullptr;
    QString (SettingsWindow::*windowText)() const = nullptr;
    void (SettingsWindow::*setWindowText)(const QString &) = nullptr;
    bool flagDefault = false;
    QString (*textDefault)() = nullptr; // none: empty
    // When saving writes it: in the table's order, after the rest of its table, or
    // never (a value the program reads but does not write back, InstPath).
    enum class Written { InOrder, AfterTheRest, Never };
    Written written = Written::InOrder;
};

// The main section, before and after the delete method's two halves.
std::span<const StoredValue> mainValuesBeforeDeleteMethod();
std::span<const StoredValue> mainValuesAfterDeleteMethod();
// Software\Norvale\Kestrix 99\Duplicates and ...\Registry.
std::span<const StoredValue> duplicatesValues();
std::span<const StoredValue> registryCleanerValues();

} // namespace kx::settings
