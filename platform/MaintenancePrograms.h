#pragma once
// The Windows maintenance programs ("Scandskw.exe", "Scanregw.exe", "regedit.exe",
// "defrag.exe", "msconfig.exe") and the installed Linux programs that stand in for them.
//
//   Scandskw.exe  gnome-disks (a drive argument "D:" becomes --block-device with the
//                 drive's device, when it has one), else gsmartcontrol: they show a disk's
//                 health and change nothing unless the user asks; never fsck, which
//                 harms a mounted file system
//   Scanregw.exe  nothing: no Linux program checks a Windows registry
//   regedit.exe   wine regedit (the arguments passed on)
//   defrag.exe    nothing: every Linux defragmenter (e4defrag, xfs_fsr, btrfs
//                 defragment) rewrites a mounted file system
//   msconfig.exe  wine winecfg, else the desktop's system monitor
//
// A program is looked up in the absolute folders of the search path only (never in the
// current folder, nor through an empty or relative PATH entry) and started with an
// argument list, never through a shell. A Windows program Wine runs ("regedit",
// "winecfg") is found by Wine itself in its system folder. Without a counterpart the
// program is missing, as on a Windows system without it.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kx::platform {

// One program to start: its absolute path and its arguments.
struct ProgramStart
{
    QString program;
    QStringList arguments;
};

class MaintenancePrograms
{
public:
    // The block device ("/dev/sda1") that holds a drive letter's root; empty when none.
    using DeviceOfDrive = std::function<QString(QChar letter)>;

    // searchPath: the folders to look in, in order (relative ones are skipped).
    explicit MaintenancePrograms(QStringList searchPath, DeviceOfDrive deviceOfDrive = {});
    // The folders of $PATH, the drives of the environment and the mount table.
    static MaintenancePrograms fromEnvironment();

    // What stands in for windowsName (case-insensitive) with these arguments; nothing
    // when the name is no maintenance program or no counterpart is installed.
    std::optional<ProgramStart> counterpart(const QString &windowsName,
                                            const QStringList &arguments = QStringList()) const;
    // True when windowsName is one of the five maintenance programs.
    static bool isMaintenanceProgram(const QString &windowsName);

    // True when the counterpart exists and was started (detached, not waited for).
    bool start(const QString &windowsName, const QStringList &arguments = QStringList()) const;

    // The executable file `name` in the search path; empty when there is none.
    QString findProgram(const QString &name) const;

private:
    QStringList driveDeviceArguments(const QStringList &arguments) const;

    QStringList m_searchPath;
    DeviceOfDrive m_deviceOfDrive;
};

} // namespace kx::platform
