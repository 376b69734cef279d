#pragma once
// Putting texts of the UI text table on the Options dialog's controls. Before any
// language file is loaded a key's text is empty; the control keeps its design caption.

#include "UiTextKey.h"

#include <QString>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace kx::settings {

// The key's text + suffix, unless the key's text is empty.
void setCaption(QAbstractButton *button, UiTextKey key, const QString &suffix = QString());
void setCaption(QLabel *label, UiTextKey key, const QString &suffix = QString());
void setCaption(QGroupBox *group, UiTextKey key);
// The hint; an empty text leaves the design hint.
void setHint(QWidget *widget, UiTextKey key);

} // namespace kx::settings
