/*
 * Builds and runs the options dialog: six tab pages, with the filter choice on the first and the
 * other pages' controls supplied by separate tab widgets. The dialog holds no option values of its
 * own. It edits the Options, FilterState and DeleteMethodState it was given, and follows
 * FilterState's signals to keep its radio buttons in step. Each tab is connected to applyingTexts
 * and showingValues, so applyTexts() and showValues() reach every tab at once. prepareToOpen()
 * refreshes texts, values and button states for a showing. runModal() then shows the dialog, and
 * FormClose stores the backup folder and emits closing().
 */
#include "TfrmControlPanel.h"

#include "DefaultMaskTexts.h"
#include "DeleteOptionsGroup.h"
#include "DuplicatesOptionsTab.h"
#include "ExtrasOptionsTab.h"
#include "GeneralOptionsTab.h"
#include "IgnoreOptionsGroup.h"
#include "LanguageFiles.h"
#include "MessageBoxes.h"
#include "OptionTexts.h"
#include "RegistryOptionsTab.h"
#include "UiTextTable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kx::settings::Filter;
using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// Only the starting size: resize, unlike the filter dialog's setFixedSize, leaves the dialog
// resizable.
constexpr QSize DialogSize(420, 330);

struct PageDesign
{
    const char *caption;
    int helpContext;
};

// Indexed by the numeric value of Page, so this order must match the Page enum and the tab indexes
// that applyTexts uses. The help contexts run from 2100 to 2600 in steps of 100.
constexpr std::array<PageDesign, TfrmControlPanel::PageCount> PageDesigns{{
    {"Filters", 2100},
    {"Files", 2200},
    {"Extras", 2300},
    {"General", 2400},
    {"Duplicates", 2500},
    {"Registry", 2600},
}};

// The help file's context number of a control, for the context-help button.
void setHelpContext(QWidget *widget, int context)
{
    widget->setProperty("helpContext", context);
}

QRadioButton *makeRadioButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QGroupBox *makeGroup(QWidget *parent, const char *name, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    // The layout is created with the group as parent, so it becomes the group's layout, and later
    // calls through layout() add to it.
    new QVBoxLayout(group);
    return group;
}

// Each tab's controls are a widget of their own that follows the dialog's steps.
template <typename Tab>
Tab *followSteps(TfrmControlPanel *dialog, Tab *tab)
{
    // The tab type must offer applyTexts and showValues slots. Qt drops the connections when
    // either object is destroyed.
    QObject::connect(dialog, &TfrmControlPanel::applyingTexts, tab, &Tab::applyTexts);
    QObject::connect(dialog, &TfrmControlPanel::showingValues, tab, &Tab::showValues);
    return tab;
}

} // namespace

// This overload makes its own DeleteMethodState on the heap. Once the delegated constructor has
// run, it parents that state to the dialog so Qt deletes it with the dialog. The other overload
// leaves ownership with the caller.
TfrmControlPanel::TfrmControlPanel(kx::settings::Options &options, kx::settings::FilterState &filters,
                                   QWidget *parent)
    : TfrmControlPanel(options, filters, *new kx::settings::DeleteMethodState(options), parent)
{
    m_deleteMethod.setParent(this);
}

TfrmControlPanel::TfrmControlPanel(kx::settings::Options &options, kx::settings::FilterState &filters,
                                   kx::settings::DeleteMethodState &deleteMethod, QWidget *parent)
    : QDialog(parent), m_options(options), m_filters(filters), m_deleteMethod(deleteMethod)
{
    setObjectName(QStringLiteral("frmControlPanel"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    resize(DialogSize);
    // Parented to the dialog, this becomes its top layout. buildPages and buildCloseButton add to
    // it through layout(), so it must exist before them.
    new QVBoxLayout(this);
    buildPages();
    buildFiltersPage();
    buildCloseButton();
    // Connected after buildFiltersPage because showActiveFilter and showUserFilters use the radio
    // buttons it creates.
    connect(&m_filters, &kx::settings::FilterState::filterChosen, this, &TfrmControlPanel::showActiveFilter);
    connect(&m_filters, &kx::settings::FilterState::userFiltersChanged, this, [this] {
        showUserFilters();
        UpdateUserFilterStates();
    });

    // The other pages are built last, so the stretch added at the end of buildOtherPages follows
    // all controls. showValues then sends the first showingValues to every tab.
    buildOtherPages();
    showValues();
}

// ---------------------------------------------------------------------------------
// Pages

void TfrmControlPanel::buildOtherPages()
{
    // Through the lambda, the ignore group asks FilterState whether a scan runs each time it needs
    // to know, instead of getting a fixed answer.
    addToPage(Page::Files, followSteps(this, new IgnoreOptionsGroup(m_options, [this] {
                                           return m_filters.isScanRunning();
                                       })));
    m_deleteOptions = followSteps(this, new DeleteOptionsGroup(m_options, m_deleteMethod));
    addToPage(Page::Files, m_deleteOptions);

    auto *extrasTab = followSteps(this, new ExtrasOptionsTab(m_options));
    addToPage(Page::Extras, extrasTab);
    connect(extrasTab, &ExtrasOptionsTab::listLooksChanged, this, &TfrmControlPanel::listLooksChanged);

    m_generalTab = followSteps(this, new GeneralOptionsTab(m_options));
    addToPage(Page::General, m_generalTab);
    // Flat scroll bars are set now and again on every listLooksChanged, each time read afresh from
    // Options.FlatScroll.
    m_generalTab->setFlatScrollBars(m_options.FlatScroll);
    connect(extrasTab, &ExtrasOptionsTab::listLooksChanged, m_generalTab,
            [this] { m_generalTab->setFlatScrollBars(m_options.FlatScroll); });
    connect(m_generalTab, &GeneralOptionsTab::headerPictureChanged, this, &TfrmControlPanel::headerPictureChanged);
    connect(m_generalTab, &GeneralOptionsTab::languageChosen, this, &TfrmControlPanel::loadChosenLanguage);

    addToPage(Page::Duplicates, followSteps(this, new DuplicatesOptionsTab(m_options)));
    m_registryTab = followSteps(this, new RegistryOptionsTab(m_options));
    addToPage(Page::Registry, m_registryTab);
    // Adds the trailing stretch that addToPage keeps last, holding each page's controls at its
    // top. The Filters page gets one too.
    for (QWidget *tabPage : m_pages)
        static_cast<QVBoxLayout *>(tabPage->layout())->addStretch();
}

void TfrmControlPanel::setFolderPicker(const kx::settings::FolderPicker &picker)
{
    // Both tabs are created in the constructor, so this is meant for a built dialog.
    m_deleteOptions->setFolderPicker(picker);
    m_registryTab->setFolderPicker(picker);
}

void TfrmControlPanel::setLanguagesFolder(const QString &folder)
{
    m_generalTab->setLanguagesFolder(folder);
}

void TfrmControlPanel::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setUsesScrollButtons(false);
    for (int n = 0; n < PageCount; ++n) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet") + QString::number(n + 1));
        setHelpContext(page, PageDesigns[n].helpContext);
        new QVBoxLayout(page);
        PageControl1->addTab(page, QLatin1String(PageDesigns[n].caption));
        m_pages[n] = page;
    }
    layout()->addWidget(PageControl1);
}

QWidget *TfrmControlPanel::page(Page which) const
{
    // No range check: the enum's value is used directly as the index into the six pages.
    return m_pages[static_cast<int>(which)];
}

void TfrmControlPanel::addToPage(Page which, QWidget *widget)
{
    if (!widget)
        return;
    QWidget *target = page(which);
    widget->setParent(target);
    auto *pageLayout = static_cast<QVBoxLayout *>(target->layout());
    // The stretch that keeps a page's controls at its top stays last.
    const int last = pageLayout->count() - 1;
    // Example: a page holding a group and then the stretch has last = 1, so the new widget goes in
    // at index 1, before the stretch. On a page without a stretch yet, the widget is appended.
    if (last >= 0 && pageLayout->itemAt(last)->spacerItem())
        pageLayout->insertWidget(last, widget);
    else
        pageLayout->addWidget(widget);
}

// Matches the built caption or the object name (TabSheet1 to TabSheet6), never the translated tab
// text. It returns false when the widget is null or no page matches.
bool TfrmControlPanel::addToPage(const QString &pageName, QWidget *widget)
{
    if (!widget)
        return false;
    for (int n = 0; n < PageCount; ++n) {
        if (pageName == QLatin1String(PageDesigns[n].caption) || pageName == m_pages[n]->objectName()) {
            addToPage(static_cast<Page>(n), widget);
            return true;
        }
    }
    return false;
}

void TfrmControlPanel::buildFiltersPage()
{
    QWidget *filtersPage = page(Page::Filters);
    m_filterButtons = new QButtonGroup(this);
    m_filterButtons->setObjectName(QStringLiteral("filterButtons"));
    // One exclusive group holds the seven filter buttons across both boxes, so checking any one
    // unchecks the rest.
    m_filterButtons->setExclusive(true);

    auto *groups = new QHBoxLayout;
    groups->addWidget(buildFilesToFind(filtersPage), 0, Qt::AlignTop);
    groups->addWidget(buildUserFilters(filtersPage), 0, Qt::AlignTop);
    static_cast<QVBoxLayout *>(filtersPage->layout())->addLayout(groups);

    connect(btnMostFiles, &QRadioButton::clicked, this, &TfrmControlPanel::btnMostFilesClick);
    connect(btnExtraFiles, &QRadioButton::clicked, this, &TfrmControlPanel::btnExtraFilesClick);
    connect(chk_user[0], &QRadioButton::clicked, this, &TfrmControlPanel::chk_user1Click);
    connect(chk_user[1], &QRadioButton::clicked, this, &TfrmControlPanel::chk_user2Click);
    connect(chk_user[2], &QRadioButton::clicked, this, &TfrmControlPanel::chk_user3Click);
    connect(chk_user[3], &QRadioButton::clicked, this, &TfrmControlPanel::chk_user4Click);
    connect(chk_user[4], &QRadioButton::clicked, this, &TfrmControlPanel::chk_user5Click);
    connect(RxSpeedButton1, &QToolButton::clicked, this, &TfrmControlPanel::RxSpeedButton1Click);
}

QGroupBox *TfrmControlPanel::buildFilesToFind(QWidget *page)
{
    grpSeverity = makeGroup(page, "grpSeverity", QStringLiteral(" Files to find "));
    btnMostFiles = makeRadioButton(grpSeverity, QStringLiteral("btnMostFiles"), m_filters.caption(Filter::Normal));
    btnExtraFiles = makeRadioButton(grpSeverity, QStringLiteral("btnExtraFiles"), m_filters.caption(Filter::Extra));
    for (QRadioButton *button : {btnMostFiles, btnExtraFiles}) {
        setHelpContext(button, 2101);
        m_filterButtons->addButton(button);
        grpSeverity->layout()->addWidget(button);
    }
    // Checked at build time so the group starts with one choice. showValues later checks the
    // filter that is actually active.
    btnMostFiles->setChecked(true);

    RxSpeedButton1 = new QToolButton(grpSeverity);
    RxSpeedButton1->setObjectName(QStringLiteral("RxSpeedButton1"));
    RxSpeedButton1->setText(QStringLiteral("Setup"));
    RxSpeedButton1->setMinimumWidth(90);
    grpSeverity->layout()->addWidget(RxSpeedButton1);
    return grpSeverity;
}

// The user filter buttons stay disabled until UpdateUserFilterStates runs.
QGroupBox *TfrmControlPanel::buildUserFilters(QWidget *page)
{
    RadioGroup1 = makeGroup(page, "RadioGroup1", QStringLiteral(" Userdefined filters "));
    for (int n = 0; n < kx::settings::UserFilterCount; ++n) {
        chk_user[n] = makeRadioButton(RadioGroup1, QStringLiteral("chk_user") + QString::number(n + 1),
                                      kx::settings::FilterState::userFilterCaption(m_options.UserFilterName[n]));
        chk_user[n]->setEnabled(false);
        setHelpContext(chk_user[n], 2102);
        m_filterButtons->addButton(chk_user[n]);
        RadioGroup1->layout()->addWidget(chk_user[n]);
    }
    return RadioGroup1;
}

void TfrmControlPanel::buildCloseButton()
{
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("Close"));
    btnClose->setMinimumWidth(90);
    layout()->addWidget(btnClose);
    layout()->setAlignment(btnClose, Qt::AlignRight);
    connect(btnClose, &QToolButton::clicked, this, &TfrmControlPanel::btnCloseClick);
}

// ---------------------------------------------------------------------------------
// Opening and closing

void TfrmControlPanel::prepareToOpen()
{
    // Texts come before values, and the user filter captions are refreshed by showFilterHints
    // before UpdateUserFilterStates enables or disables their buttons.
    applyTexts();
    showValues();
    showFilterHints();
    m_generalTab->setFlatScrollBars(m_options.FlatScroll);
    m_generalTab->fillLanguageList();
    UpdateUserFilterStates();
    m_generalTab->CheckToolbar();
}

void TfrmControlPanel::runModal()
{
    const kx::platform::DialogRequest request{objectName(), windowTitle(), this};
    // The lambda always reports accepted, since the dialog has only a close button, and FormClose
    // runs once the runner returns.
    kx::platform::MessageBoxes::runDialog(request, [this] {
        exec();
        return kx::platform::DialogAnswer{true, {}};
    });
    FormClose();
}

void TfrmControlPanel::applyTexts()
{
    // Tab texts are set by index, which follows the PageDesigns order.
    setWindowTitle(QStringLiteral(" ") + uiText(UiTextKey::lng_btn_options));
    btnClose->setText(uiText(UiTextKey::lng_btn_optionclose));
    btnClose->setToolTip(uiText(UiTextKey::lng_btn_optionclose_hint));
    RxSpeedButton1->setText(uiText(UiTextKey::lng_btn_settings));
    RxSpeedButton1->setToolTip(uiText(UiTextKey::lng_btn_settings_hint));
    PageControl1->setTabText(static_cast<int>(Page::Filters), uiText(UiTextKey::lng_lbl_filters));
    PageControl1->setTabText(static_cast<int>(Page::Files), uiText(UiTextKey::lng_lbl_files));
    PageControl1->setTabText(static_cast<int>(Page::Duplicates), uiText(UiTextKey::lng_duplicates));
    PageControl1->setTabText(static_cast<int>(Page::Registry), uiText(UiTextKey::lng_reg_registry));
    PageControl1->setTabText(static_cast<int>(Page::Extras), uiText(UiTextKey::lng_opt_extras));
    PageControl1->setTabText(static_cast<int>(Page::General), uiText(UiTextKey::lng_opt_general));
    btnMostFiles->setText(m_filters.caption(Filter::Normal));
    btnExtraFiles->setText(m_filters.caption(Filter::Extra));
    grpSeverity->setTitle(uiText(UiTextKey::lng_lbl_filestofind));
    RadioGroup1->setTitle(uiText(UiTextKey::lng_lbl_userdeffilters));
    // Emitted last, so the tabs set their texts after the dialog's own.
    emit applyingTexts();
}

void TfrmControlPanel::showValues()
{
    showActiveFilter();
    emit showingValues();
}

void TfrmControlPanel::showFilterHints()
{
    // The tooltips show the built-in mask lists, decoded as Latin-1.
    btnExtraFiles->setToolTip(QString::fromLatin1(kx::settings::ExtraMasksText));
    btnMostFiles->setToolTip(QString::fromLatin1(kx::settings::NormalMasksText));
    showUserFilters();
}

void TfrmControlPanel::showUserFilters()
{
    for (int n = 0; n < kx::settings::UserFilterCount; ++n) {
        chk_user[n]->setText(kx::settings::FilterState::userFilterCaption(m_options.UserFilterName[n]));
        chk_user[n]->setToolTip(m_options.UserMaskList[n].toCommaText());
    }
}

void TfrmControlPanel::FormClose()
{
    // The backup folder is stored before closing() is emitted, so receivers already see it in the
    // options.
    m_registryTab->storeBackupDir();
    emit closing();
}

// The choice takes effect on every window at once, this dialog included.
void TfrmControlPanel::loadChosenLanguage(const QString &file)
{
    // The global table is changed first. applyTexts then refreshes this dialog, and
    // languageApplied lets other windows do the same.
    auto &table = kx::settings::UiTextTable::global();
    table.setCurrentLanguageFile(file);
    kx::settings::LoadLanguage(file, table);
    applyTexts();
    emit languageApplied();
}

void TfrmControlPanel::btnCloseClick()
{
    // close() ends exec(), so runModal goes on to FormClose.
    close();
}

// ---------------------------------------------------------------------------------
// Filters

void TfrmControlPanel::btnMostFilesClick()
{
    chooseFilter(Filter::Normal);
}

void TfrmControlPanel::btnExtraFilesClick()
{
    chooseFilter(Filter::Extra);
}

void TfrmControlPanel::chk_user1Click()
{
    chooseFilter(Filter::User1);
}

void TfrmControlPanel::chk_user2Click()
{
    chooseFilter(Filter::User2);
}

void TfrmControlPanel::chk_user3Click()
{
    chooseFilter(Filter::User3);
}

void TfrmControlPanel::chk_user4Click()
{
    chooseFilter(Filter::User4);
}

void TfrmControlPanel::chk_user5Click()
{
    chooseFilter(Filter::User5);
}

// A refused choice (a junk-file scan runs) puts the check back on the active filter.
void TfrmControlPanel::chooseFilter(Filter filter)
{
    // FilterState::choose decides; on refusal the radio check, already moved by the click, is put
    // back.
    if (!m_filters.choose(filter))
        showActiveFilter();
}

void TfrmControlPanel::showActiveFilter()
{
    // Checking through the exclusive group unchecks every other filter button.
    buttonOf(m_filters.activeFilter())->setChecked(true);
}

QAbstractButton *TfrmControlPanel::buttonOf(Filter filter) const
{
    switch (filter) {
    case Filter::Normal:
        return btnMostFiles;
    case Filter::Extra:
        return btnExtraFiles;
    default:
        // The dereference relies on userFilterIndex giving an index for every filter other than
        // Normal and Extra.
        return chk_user[*kx::settings::userFilterIndex(filter)];
    }
}

void TfrmControlPanel::RxSpeedButton1Click()
{
    // The dialog only asks; opening the filter settings dialog is left to whoever receives the
    // signal.
    emit filterSettingsRequested();
}

void TfrmControlPanel::UpdateUserFilterStates()
{
    for (int n = 0; n < kx::settings::UserFilterCount; ++n) {
        // A user filter without masks can't be chosen: its button is disabled and, if checked,
        // unchecked. This can leave no filter button checked.
        const bool hasMasks = m_filters.userFilterHasMasks(n);
        chk_user[n]->setEnabled(hasMasks);
        if (!hasMasks)
            uncheck(chk_user[n]);
    }
}

// An exclusive group cannot uncheck its checked button, so exclusiveness pauses for it.
void TfrmControlPanel::uncheck(QAbstractButton *button)
{
    if (!button->isChecked())
        return;
    // Exclusiveness is restored right after, so later clicks again leave exactly one choice.
    m_filterButtons->setExclusive(false);
    button->setChecked(false);
    m_filterButtons->setExclusive(true);
}
