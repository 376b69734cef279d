/*
 * Keeps, for one window, a list of UI text keys, each with a function that puts the key's text on
 * one control. Every register call puts the text at once and stores the pair, and apply() runs all
 * stored pairs again in their order. An empty text never overwrites what the control shows.
 */
#include "WindowTexts.h"

#include "UiTextTable.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace kx::dialogs {

using settings::UiTextKey;

namespace {

void putText(UiTextKey key, const WindowTexts::Put &put)
{
    const QString text = settings::uiText(key);
    if (!text.isEmpty())
        put(text);
}

} // namespace

void WindowTexts::add(UiTextKey key, Put put)
{
    putText(key, put);
    // The text goes on at once, so the control shows it even if apply() is never called.
    m_texts.emplace_back(key, std::move(put));
}

void WindowTexts::caption(QLabel *label, UiTextKey key)
{
    add(key, [label](const QString &text) { label->setText(text); });
}

void WindowTexts::caption(QAbstractButton *button, UiTextKey key)
{
    add(key, [button](const QString &text) { button->setText(text); });
}

void WindowTexts::title(QGroupBox *group, UiTextKey key)
{
    add(key, [group](const QString &text) { group->setTitle(text); });
}

void WindowTexts::windowTitle(QWidget *window, UiTextKey key)
{
    add(key, [window](const QString &text) { window->setWindowTitle(text); });
}

void WindowTexts::hint(QWidget *widget, UiTextKey key)
{
    add(key, [widget](const QString &text) { widget->setToolTip(text); });
}

void WindowTexts::tab(QTabWidget *tabs, QWidget *page, UiTextKey key)
{
    // The tab's index is looked up on each call, so the text still reaches the page after other
    // tabs have been added or moved.
    add(key, [tabs, page](const QString &text) { tabs->setTabText(tabs->indexOf(page), text); });
}

void WindowTexts::apply() const
{
    for (const auto &[key, put] : m_texts)
        putText(key, put);
}

} // namespace kx::dialogs
