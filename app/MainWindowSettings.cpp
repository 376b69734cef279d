/*
 * Adapts the main window and its four line edits to the settings store's interface. Each getter
 * and setter reads or writes the live widget, so nothing is cached and every field pointer must
 * stay valid for this object's life. Applying the header picture runs the callback given at
 * construction.
 */
#include "MainWindowSettings.h"

#include <QLineEdit>
#include <QWidget>

namespace kx::app {

MainWindowSettings::MainWindowSettings(QWidget &window, const Fields &fields,
                                       std::function<void()> checkToolbar)
    : m_window(window), m_fields(fields), m_checkToolbar(std::move(checkToolbar))
{
}

QString MainWindowSettings::dupFind() const { return m_fields.dupFind->text(); }
void MainWindowSettings::setDupFind(const QString &text) { m_fields.dupFind->setText(text); }
QString MainWindowSettings::dupIn() const { return m_fields.dupIn->text(); }
void MainWindowSettings::setDupIn(const QString &text) { m_fields.dupIn->setText(text); }
QString MainWindowSettings::dupSkip() const { return m_fields.dupSkip->text(); }
void MainWindowSettings::setDupSkip(const QString &text) { m_fields.dupSkip->setText(text); }

QString MainWindowSettings::folderMask() const { return m_fields.folderMask->text(); }
void MainWindowSettings::setFolderMask(const QString &text) { m_fields.folderMask->setText(text); }

// For a top-level window, x() and y() are the frame's position, as move() sets it.
int MainWindowSettings::left() const { return m_window.x(); }
// Each position setter reads the other coordinate back first so that only one of them changes.
void MainWindowSettings::setLeft(int left) { m_window.move(left, m_window.y()); }
int MainWindowSettings::top() const { return m_window.y(); }
void MainWindowSettings::setTop(int top) { m_window.move(m_window.x(), top); }
int MainWindowSettings::width() const { return m_window.width(); }
int MainWindowSettings::height() const { return m_window.height(); }
// Only the height is written back; the width stays as it is.
void MainWindowSettings::setHeight(int height) { m_window.resize(m_window.width(), height); }

bool MainWindowSettings::isMaximized() const { return m_window.isMaximized(); }
void MainWindowSettings::maximize()
{
    // OR-ing keeps the other window state flags rather than replacing them.
    m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

// An empty function here would throw std::bad_function_call.
void MainWindowSettings::applyHeaderPicture() { m_checkToolbar(); }

} // namespace kx::app
