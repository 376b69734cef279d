#pragma once
// The texts of one window that come from the UI text table: each control registers the
// key of its text once, and apply() puts the current texts on them again, so that a
// window created before the user chose a language shows it when it is next opened.
// A key whose text is empty leaves the control as it is.

#include "UiTextKey.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace kx::dialogs {

class WindowTexts
{
public:
    using Put = std::function<void(const QString &)>;

    // Each puts the key's text on the control at once and again on every apply().
    void add(settings::UiTextKey key, Put put);
    void caption(QLabel *label, settings::UiTextKey key);
    void caption(QAbstractButton *button, settings::UiTextKey key);
    void title(QGroupBox *group, settings::UiTextKey key);
    void windowTitle(QWidget *window, settings::UiTextKey key);
    void hint(QWidget *widget, settings::UiTextKey key);
    void tab(QTabWidget *tabs, QWidget *page, settings::UiTextKey key);

    void apply() const;

private:
    std::vector<std::pair<settings::UiTextKey, Put>> m_texts;
};

} // namespace kx::dialogs
