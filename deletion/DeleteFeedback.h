#pragma once
// What the delete engine shows while it works: the details panel of the status bar
// and the header's archive animation. The main window fills both in; either may be
// left empty. The texts of the details panel come in the window's language.

#include <QString>

#include <functional>

namespace kx::deletion {

struct DeleteFeedback
{
    std::function<void(const QString &text)> showStatusDetail;
    // true: the archive animation; false: back to the idle picture.
    std::function<void(bool archiving)> showArchiveAnimation;
    QString preparingText = {}; // before the Recycle Bin takes the files
    QString deletingText = {};  // while the files are deleted

    void statusDetail(const QString &text) const
    {
        if (showStatusDetail)
            showStatusDetail(text);
    }
    void archiveAnimation(bool archiving) const
    {
        if (showArchiveAnimation)
            showArchiveAnimation(archiving);
    }
};

} // namespace kx::deletion
