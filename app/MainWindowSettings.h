#pragma once
// Lets the settings store read and fill the options that live in the main window's own
// fields and geometry: the three Dup panel fields, the folder mask box, the position,
// the height, the maximized state and the header picture.

#include "SettingsWindow.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace kx::app {

class MainWindowSettings final : public kx::settings::SettingsWindow
{
public:
    struct Fields
    {
        QLineEdit *dupFind = nullptr;    // edtFileMask
        QLineEdit *dupIn = nullptr;      // edtRootDir
        QLineEdit *dupSkip = nullptr;    // edtSkipFolder
        QLineEdit *folderMask = nullptr; // edtDirectory
    };

    MainWindowSettings(QWidget &window, const Fields &fields, std::function<void()> checkToolbar);

    QString dupFind() const override;
    void setDupFind(const QString &text) override;
    QString dupIn() const override;
    void setDupIn(const QString &text) override;
    QString dupSkip() const override;
    void setDupSkip(const QString &text) override;

    QString folderMask() const override;
    void setFolderMask(const QString &text) override;

    int left() const override;
    void setLeft(int left) override;
    int top() const override;
    void setTop(int top) override;
    int width() const override;
    int height() const override;
    void setHeight(int height) override;

    bool isMaximized() const override;
    void maximize() override;

    void applyHeaderPicture() override;

private:
    QWidget &m_window;
    Fields m_fields;
    std::function<void()> m_checkToolbar;
};

} // namespace kx::app
