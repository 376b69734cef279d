#pragma once
// The Options dialog: one page control with the tabs Filters, Files, Extras, General,
// Duplicates and Registry, and a "Close" button. There is no OK or Cancel: every control
// mirrors an option value and a change takes effect at once.
//
// The Filters tab is built here. The other tabs are filled by widget classes of their
// own, added with addToPage() in the constructor; they follow applyingTexts (the
// dialog takes its texts from the UI text table when it opens), showingValues (the
// controls are set from the option values once at creation and again at every
// opening) and closing.
//
// What the options change outside the dialog (the header picture, the lists' looks,
// the main window's texts after a language was chosen) goes out through signals.

#include "DeleteMethodState.h"
#include "FilterState.h"
#include "FolderPicker.h"

#include <QDialog>

#include <array>

class DeleteOptionsGroup;
class GeneralOptionsTab;
class RegistryOptionsTab;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TfrmControlPanel : public QDialog
{
    Q_OBJECT
public:
    // The pages, in tab order; design captions "Filters", "Files", "Extras", "General",
    // "Duplicates", "Registry"; object names TabSheet1 .. TabSheet6.
    enum class Page { Filters, Files, Extras, General, Duplicates, Registry };
    static constexpr int PageCount = 6;

    // Sets the controls from the option values at once. All three must outlive the dialog.
    TfrmControlPanel(kx::settings::Options &options, kx::settings::FilterState &filters,
                     kx::settings::DeleteMethodState &deleteMethod, QWidget *parent = nullptr);
    // The same with a delete-method state of its own over options.
    TfrmControlPanel(kx::settings::Options &options, kx::settings::FilterState &filters, QWidget *parent = nullptr);

    kx::settings::Options &options() { return m_options; }

    // Adds a widget to the end of a page's layout (the page takes it over).
    void addToPage(Page page, QWidget *widget);
    // The same by the page's design caption ("Duplicates") or object name ("TabSheet5");
    // true when such a page exists and the widget was added.
    bool addToPage(const QString &pageName, QWidget *widget);
    QWidget *page(Page page) const;

    // Opening, before the dialog is shown: texts, values, hints, the user filter
    // buttons' states. The caller then shows it with runModal().
    void prepareToOpen();
    // Shows the dialog modally (through the message-box facade) and runs the closing
    // steps when it is closed.
    void runModal();

    // The picker behind the folder buttons of the ZIP and registry backup folders.
    void setFolderPicker(const kx::settings::FolderPicker &picker);
    // The languages folder the language list reads (host path); for tests.
    void setLanguagesFolder(const QString &folder);

    // Captions and hints of chk_user1 .. chk_user5 from the user filters' names and masks.
    void showUserFilters();
    // Checks the button of the active filter; changes no filter.
    void showActiveFilter();

public slots:
    void btnMostFilesClick();
    void btnExtraFilesClick();
    void chk_user1Click();
    void chk_user2Click();
    void chk_user3Click();
    void chk_user4Click();
    void chk_user5Click();
    // "Setup": asks for the filter settings dialog.
    void RxSpeedButton1Click();
    void btnCloseClick();
    // Enables the button of each user filter that holds masks; disables and unchecks
    // the others.
    void UpdateUserFilterStates();

signals:
    void applyingTexts();
    void showingValues();
    void closing();
    // "Setup" was pressed.
    void filterSettingsRequested();
    // The header shows picture; a null picture means the standard one.
    void headerPictureChanged(const QPixmap &picture);
    // GridLines or FlatScroll changed: the lists follow.
    void listLooksChanged();
    // A language was chosen and loaded into the UI text table: the main window puts
    // the texts on its controls.
    void languageApplied();

private:
    void buildPages();
    void buildFiltersPage();
    QGroupBox *buildFilesToFind(QWidget *page);
    QGroupBox *buildUserFilters(QWidget *page);
    void buildCloseButton();
    void buildOtherPages();
    void loadChosenLanguage(const QString &file);

    void applyTexts();
    void showValues();
    void showFilterHints();
    void FormClose();

    void chooseFilter(kx::settings::Filter filter);
    QAbstractButton *buttonOf(kx::settings::Filter filter) const;
    void uncheck(QAbstractButton *button);

    kx::settings::Options &m_options;
    kx::settings::FilterState &m_filters;
    kx::settings::DeleteMethodState &m_deleteMethod;

    QTabWidget *PageControl1 = nullptr;
    std::array<QWidget *, PageCount> m_pages{};
    QGroupBox *grpSeverity = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *m_filterButtons = nullptr;
    QRadioButton *btnMostFiles = nullptr;
    QRadioButton *btnExtraFiles = nullptr;
    std::array<QRadioButton *, kx::settings::UserFilterCount> chk_user{};
    QToolButton *RxSpeedButton1 = nullptr;
    QToolButton *btnClose = nullptr;
    DeleteOptionsGroup *m_deleteOptions = nullptr;
    GeneralOptionsTab *m_generalTab = nullptr;
    RegistryOptionsTab *m_registryTab = nullptr;
};
