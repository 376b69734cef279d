#pragma once
// The file properties dialog: name, type, folder, sizes, times and attributes of one
// found file, and its version resource when it has one. It only shows: the attribute
// boxes return to their state when clicked, and nothing on disk changes.

#include "FileProperties.h"

#include "WindowTexts.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TfrmFileProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFileProperties(QWidget *parent = nullptr);

    // The exact host path of the file to show (never a list's lower-cased caption).
    void setFileName(const QString &hostPath) { m_fileName = hostPath; }
    const QString &fileName() const { return m_fileName; }

    // True when a file (or link) exists at hostPath: the caller drops the list entry
    // of a file that is gone instead of showing the dialog.
    static bool fileExists(const QString &hostPath);
    // Shows the dialog modally for hostPath; false, with nothing shown, when no file is
    // there any more.
    bool showFor(const QString &hostPath);

    // Fills every control from fileName(), as showing the dialog does.
    void loadFile();
    // What was shown last; nothing when the file could not be found.
    const std::optional<kx::dialogs::FileProperties> &shown() const { return m_shown; }
    // The values of the "Item name:" list, one per name.
    const QStringList &versionValues() const { return m_versionValues; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void lbxNamesClick(int row);        // lbxNames
    void attributeBoxClick();           // chkReadOnly, chkArchive, chkHidden, chkSystem, chkCompressed
    void btnOKClick();                  // btnOK

    QWidget *buildGeneralPage();
    QLabel *rowCaption(kx::settings::UiTextKey key);
    QWidget *buildVersionPage();
    void showError();
    void showGeneral(const kx::dialogs::FileProperties &properties);
    void showVersion(const kx::dialogs::VersionItems &items);
    void restoreAttributeBoxes();

    QString m_fileName;
    std::optional<kx::dialogs::FileProperties> m_shown;
    QStringList m_versionValues;

    QTabWidget *PageControl1 = nullptr;
    QWidget *tabGeneral = nullptr;
    QWidget *tabVersion = nullptr;
    QLabel *pnlError = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblLocation = nullptr;
    QLabel *lblSize = nullptr;
    QLabel *lblCompressedSizeCaption = nullptr;
    QLabel *lblCompressedSize = nullptr;
    QLabel *lblDOSName = nullptr;
    QLabel *lblCreated = nullptr;
    QLabel *lblModified = nullptr;
    QLabel *lblAccessed = nullptr;
    QCheckBox *chkReadOnly = nullptr;
    QCheckBox *chkArchive = nullptr;
    QCheckBox *chkHidden = nullptr;
    QCheckBox *chkSystem = nullptr;
    QCheckBox *chkCompressed = nullptr;
    QLabel *lblFileVersion = nullptr;
    QLabel *lblFileDescription = nullptr;
    QLabel *lblLegalCopyright = nullptr;
    QListWidget *lbxNames = nullptr;
    QPlainTextEdit *memValues = nullptr;
    QPushButton *btnOK = nullptr;
};
