#pragma once
// What the settings store needs from the main window: the options that live in the
// window's own fields and geometry, and the two window steps that loading runs in order.
//
// Before loading, these fields hold the window's design values (Find "*.*", In "\",
// Skip empty, folder mask "\", design position, height 480, not maximized). Loading
// changes them one at a time; when loading stops early the rest keep those values.

#include <QString>

namespace kx::settings {

class SettingsWindow
{
public:
    virtual ~SettingsWindow() = default;

    // The Dup panel fields edtFileMask (WTSF.Find), edtRootDir (WTSF.In),
    // edtSkipFolder (WTSF.Skip).
    virtual QString dupFind() const = 0;
    virtual void setDupFind(const QString &text) = 0;
    virtual QString dupIn() const = 0;
    virtual void setDupIn(const QString &text) = 0;
    virtual QString dupSkip() const = 0;
    virtual void setDupSkip(const QString &text) = 0;

    // The folder mask box edtDirectory (DirectoryMask).
    virtual QString folderMask() const = 0;
    virtual void setFolderMask(const QString &text) = 0;

    // Geometry in pixels (PosX, PosY, FormW, FormH). Saving reads them only when the
    // window is not maximized, except left and top, which it always reads.
    virtual int left() const = 0;
    virtual void setLeft(int left) = 0;
    virtual int top() const = 0;
    virtual void setTop(int top) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setHeight(int height) = 0;

    // True when the window is maximized (FormMax).
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;

    // Puts the header picture chosen by ToolIntUse / ToolExtPic on the header
    // (CheckToolbar). Loading calls it once, after ToolExtPic was read.
    virtual void applyHeaderPicture() = 0;
};

} // namespace kx::settings
