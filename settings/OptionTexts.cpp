/*
 * Copies texts from the UI text table onto buttons, labels, group titles and tool tips, each time
 * only when the key's text is non-empty.
 */
#include "OptionTexts.h"

#include "UiTextTable.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace kx::settings {

void setCaption(QAbstractButton *button, UiTextKey key, const QString &suffix)
{
    const QString text = uiText(key);
    // The suffix is added only to a real text: with an empty text and suffix ":", the design
    // caption stays instead of becoming a lone colon.
    if (!text.isEmpty())
        button->setText(text + suffix);
}

void setCaption(QLabel *label, UiTextKey key, const QString &suffix)
{
    const QString text = uiText(key);
    if (!text.isEmpty())
        label->setText(text + suffix);
}

void setCaption(QGroupBox *group, UiTextKey key)
{
    const QString text = uiText(key);
    if (!text.isEmpty())
        group->setTitle(text);
}

void setHint(QWidget *widget, UiTextKey key)
{
    const QString text = uiText(key);
    if (!text.isEmpty())
        widget->setToolTip(text);
}

} // namespace kx::settings
