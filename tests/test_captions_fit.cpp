// Every window of the program, in English and in German: each label's, button's, check
// box's, group's and column header's text fits its control, and so does every hint the
// main window's status bar shows, and every message box the program builds with its
// buttons. A text cut at its control's edge counts as not fitting. In German, no text a
// window shows is still the English one.

#include "AppFolders.h"
#include "DeleteEngine.h"
#include "LanguageFiles.h"
#include "MessageBoxWindow.h"
#include "MessageBoxes.h"
#include "PlainDeleter.h"
#include "RecycleBinDeleter.h"
#include "SaveZipDialog.h"
#include "DupController.h"
#include "SavedDuplicateList.h"
#include "StartFailure.h"
#include "WholeGroupQuestion.h"
#include "ProgramWindows.h"
#include "CommandLine.h"
#include "LanguageFiles.h"
#include "Registry.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "TfrmAbout.h"
#include "TfrmControlPanel.h"
#include "TfrmMain.h"
#include "Tfilter_settings.h"
#include "UiTextTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLayout>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// The registry file the program keeps for the current user, in its config folder.
QString userHive()
{
    return kx::platform::userConfigFolder() + QStringLiteral("/user.reg");
}

void storeLanguage(const QString &fileName)
{
    // The file is removed first, so the registry starts empty and holds only the language written
    // below.
    QFile::remove(userHive());
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    kx::platform::RegistryKey key = registry.openKey(kx::platform::RegistryRoot::CurrentUser,
                                                     QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
    // A failed write or save returns from this helper; the calling test is still marked as failed.
    QVERIFY(key.writeString(QStringLiteral("DefLanguage"), fileName));
    QVERIFY(registry.save());
}

// True when the widget shows on its window: visible, and inside the window's bounds (the
// main window keeps a few controls beyond its right edge, never seen).
bool shown(const QWidget *widget)
{
    // A control of width 0 or less, or one hidden within its window, is not checked.
    const QWidget *window = widget->window();
    if (!widget->isVisibleTo(window) || widget->width() <= 0)
        return false;
    const QRect onWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Only the top-left corner must lie in the window. For example, in a window 400 wide, a
    // control at x=390 that is 50 wide counts as shown, while one at x=410 does not.
    return window->rect().contains(onWindow.topLeft());
}

QString where(const QWidget *widget, const QString &text)
{
    // Gives the report as "window/control "text"", so a failure names where the text sits.
    return widget->window()->objectName() + u'/' + widget->objectName() + QStringLiteral(" \"") + text + u'"';
}

void checkLabel(const QLabel *label, QStringList &cut)
{
    const QString text = label->text();
    // Rich text and picture labels are skipped, because plain font metrics cannot measure them.
    if (text.isEmpty() || Qt::mightBeRichText(text) || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        // A wrapped label must fit the height it needs for its width, with one pixel of slack for
        // rounding.
        if (label->heightForWidth(room.width()) > room.height() + 1)
            cut << where(label, text) + QStringLiteral(" needs more height");
        // A word is never broken: one wider than the label runs over its edge.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room.width())
                cut << where(label, word) + QStringLiteral(" needs %1 of %2").arg(metrics.horizontalAdvance(word)).arg(room.width());
        }
        return;
    }
    // "\r\n" comes first in the pattern so it counts as one break, not two, and each line is
    // measured on its own. The "\r" joining two texts in the message boxes below is split here.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        if (metrics.horizontalAdvance(line) > room.width())
            cut << where(label, line) + QStringLiteral(" needs %1 of %2").arg(metrics.horizontalAdvance(line)).arg(room.width());
    }
}

void checkButton(const QAbstractButton *button, QStringList &cut)
{
    if (button->text().isEmpty())
        return;
    // A tool button that shows only its icon has no visible text to fit.
    const auto *tool = qobject_cast<const QToolButton *>(button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    // A check box or radio button needs its indicator too; a button its picture.
    int need = button->sizeHint().width();
    if (qobject_cast<const QToolButton *>(button) || qobject_cast<const QPushButton *>(button)) {
        const bool picture = !button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextOnly);
        // For push and tool buttons the need is the text width without its ampersands plus 6, plus
        // the icon width and 4 when a picture shows. For example, a 40-pixel text with a 16-pixel
        // icon needs 40+6+16+4=66 pixels.
        need = QFontMetrics(button->font()).horizontalAdvance(QString(button->text()).remove(u'&')) + 6
               + (picture ? button->iconSize().width() + 4 : 0);
    }
    if (need > button->width())
        cut << where(button, button->text()) + QStringLiteral(" needs %1 of %2").arg(need).arg(button->width());
}

void checkGroup(const QGroupBox *group, QStringList &cut)
{
    // The title gets 16 pixels more for the frame around it, and an empty title is never reported.
    const int need = QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16;
    if (!group->title().isEmpty() && need > group->width())
        cut << where(group, group->title());
}

void checkHeader(const QHeaderView *header, QStringList &cut)
{
    // Only horizontal headers with a model are checked, which covers column captions but not row
    // numbers.
    if (!header->model() || header->orientation() != Qt::Horizontal)
        return;
    // The style's header margin is counted on both sides of the text.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        const int need = QFontMetrics(header->font()).horizontalAdvance(text) + margin;
        if (need > header->sectionSize(section))
            cut << where(header, text) + QStringLiteral(" needs %1 of %2").arg(need).arg(header->sectionSize(section));
    }
}

// The rows of a list or tree: an elided row text counts as cut.
void checkRows(const QAbstractItemView *view, QStringList &cut)
{
    const QAbstractItemModel *model = view->model();
    // Only top-level rows are visited, because rowCount() is asked without a parent.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect room = view->visualRect(index);
            const QString text = index.data().toString();
            // Items with no visual rect, or with no text, are skipped.
            if (!room.isValid() || text.isEmpty())
                continue;
            if (view->sizeHintForIndex(index).width() > room.width())
                cut << where(view, text) + QStringLiteral(" needs %1 of %2").arg(view->sizeHintForIndex(index).width()).arg(room.width());
        }
    }
}

// What does not fit on the window as it shows now.
QStringList cutTexts(const QWidget *window)
{
    // Only controls that show are checked, and each kind has its own rule for what its text needs.
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (shown(label))
            checkLabel(label, cut);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (shown(button))
            checkButton(button, cut);
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (shown(group))
            checkGroup(group, cut);
    }
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (shown(header))
            checkHeader(header, cut);
    }
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // A header is also an item view, so it is left out here; checkHeader already measured its
        // captions.
        if (shown(view) && !qobject_cast<const QHeaderView *>(view))
            checkRows(view, cut);
    }
    return cut;
}

// The English texts of the table that the loaded language words differently: one of
// them on a window in that language is a text the window never took from the table.
class EnglishLeftovers
{
public:
    EnglishLeftovers()
    {
        // The English texts are loaded into a separate table, so the global table keeps the
        // language under test.
        kx::settings::UiTextTable english;
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), english);
        for (const auto &entry : kx::settings::uiTextKeys()) {
            const QString text = plain(english.text(entry.key));
            // A text is skipped when the language in use words it the same, because then it cannot
            // tell an untranslated control apart. It is also skipped when it has fewer than two
            // letters.
            if (text == plain(kx::settings::uiText(entry.key)) || text.count(QRegularExpression(QStringLiteral("\\pL"))) < 2)
                continue;
            QString pattern = QRegularExpression::escape(text);
            pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
            // A drive's caption ends in its letter: "Local Disk (C:)".
            m_english << QRegularExpression(QRegularExpression::anchoredPattern(pattern + QStringLiteral("( \\(\\w:\\))?")));
        }
    }

    QStringList in(const QWidget *window) const
    {
        // The window title is always taken, but the texts of its children only when they show.
        QStringList texts{window->windowTitle()};
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (!shown(widget))
                continue;
            texts << widget->toolTip() << widget->statusTip();
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                texts << label->text();
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                texts << button->text();
            if (const auto *group = qobject_cast<const QGroupBox *>(widget))
                texts << group->title();
            if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
                for (int page = 0; page < tabs->count(); ++page)
                    texts << tabs->tabText(page) << tabs->tabToolTip(page);
            }
            if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model())
                texts << modelTexts(*view->model());
        }
        // The window's menus, which show only when opened.
        for (const QMenu *menu : window->findChildren<QMenu *>()) {
            for (const QAction *entry : menu->actions()) {
                if (entry->isVisible())
                    texts << entry->text();
            }
        }
        QStringList left;
        for (const QString &text : std::as_const(texts)) {
            const QString shownText = plain(text);
            for (const QRegularExpression &english : m_english) {
                // Each text is reported at most once, at the first English pattern it matches in
                // full, and empty texts never count.
                if (!shownText.isEmpty() && english.match(shownText).hasMatch()) {
                    left << where(window, text) + QStringLiteral(" is English");
                    break;
                }
            }
        }
        return left;
    }

private:
    // Strips the mnemonic ampersands and the outer spaces, so "&Ja " compares as "Ja".
    static QString plain(QString text) { return text.remove(u'&').trimmed(); }

    // Collects each column's header, and the display text and tooltip of each top-level cell.
    static QStringList modelTexts(const QAbstractItemModel &model)
    {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            texts << model.headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model.rowCount(); ++row)
                texts << model.index(row, column).data().toString() << model.index(row, column).data(Qt::ToolTipRole).toString();
        }
        return texts;
    }

    QList<QRegularExpression> m_english;
};

void settle(QWidget *window)
{
    // Posted layout requests are sent first, then other events run, and finally the top layout is
    // activated. This way every geometry is final before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    if (window->layout())
        window->layout()->activate();
}

using kx::platform::DialogButton;
using kx::platform::DialogButtons;
using kx::platform::MessageBoxes;

// Shows each message box as the program shows it, notes what does not fit on it and
// which button still speaks English, and answers with the default button.
class FitCheckingPresenter : public kx::platform::DialogPresenter
{
public:
    // The presenter installs itself on construction and puts back the previous one when destroyed,
    // so the boxes are caught only while it exists.
    explicit FitCheckingPresenter(bool german) : m_german(german), m_previous(MessageBoxes::install(this)) {}
    ~FitCheckingPresenter() override { MessageBoxes::install(m_previous); }

    QStringList cut;
    int shown = 0;

    DialogButton showMessage(const kx::platform::MessageRequest &request) override
    {
        kx::platform::MessageBoxWindow box(request);
        // The first 40 characters of the text name the box, so a report shows which message it
        // came from.
        box.setObjectName(request.text.left(40));
        box.show();
        settle(&box);
        cut << cutTexts(&box);
        for (const QAbstractButton *button : box.findChildren<QAbstractButton *>()) {
            // These are the stock English button labels, with and without a mnemonic; in German
            // each one found on a box is reported.
            static const QStringList English{"&Yes", "&No", "Yes", "No", "Cancel", "Ignore", "&Ignore",
                                             "Abort", "&Abort", "Retry", "&Retry", "Close"};
            if (m_german && English.contains(button->text()))
                cut << where(button, button->text()) + QStringLiteral(" is English");
        }
        box.hide();
        ++shown;
        // Answering with the box's default lets the program go on as if a user had accepted it.
        return request.effectiveDefault();
    }

    kx::platform::DialogAnswer runDialog(const kx::platform::DialogRequest &,
                                         const std::function<kx::platform::DialogAnswer()> &) override
    {
        // Dialogs are not checked here: a default answer comes back, and the given function is
        // never called.
        return {};
    }

private:
    bool m_german;
    kx::platform::DialogPresenter *m_previous;
};

// Every message box the program builds, with the longest texts it may hold.
void showEveryMessageBox()
{
    using kx::settings::UiTextKey;
    using kx::settings::uiText;
    const QString title = QStringLiteral("Kestrix 99");
    // Long paths and names make the boxes as wide as the program can make them.
    const QString deepPath = QStringLiteral("C:\\WINDOWS\\Temporary Internet Files\\Content.IE5\\K3X9Q2LM\\setup_wizard_1999.tmp");
    const QStringList paths{deepPath, QStringLiteral("D:\\Eigene Dateien\\Briefe\\Angebot Kestrix (Kopie).doc"),
                            QStringLiteral("C:\\WINDOWS\\TEMP\\~DF3A1C.TMP")};
    const DialogButtons yesNo = DialogButton::Yes | DialogButton::No;

    MessageBoxes::question(kx::deletion::WholeGroupQuestion::title(),
                           kx::deletion::WholeGroupQuestion::text(QStringLiteral("angebot kestrix (kopie).doc")), yesNo,
                           DialogButton::No);
    // Long numbers widen the text where its placeholders are filled in.
    MessageBoxes::question(title, uiText(UiTextKey::lng_del_permanent).arg(QStringLiteral("12345"), QStringLiteral("9876543")),
                           yesNo, DialogButton::No);
    MessageBoxes::warning(title, kx::deletion::PlainDeleter::failureText(deepPath), DialogButton::Ignore);
    MessageBoxes::warning(title, kx::deletion::RecycleBinDeleter::stayedText(paths, QStringLiteral("Permission denied")));
    MessageBoxes::warning(title, uiText(UiTextKey::lng_del_nocopy) + QStringLiteral("\n\n") + paths.join(u'\n'));
    MessageBoxes::warning(kx::deletion::DeleteEngine::zipErrorTitle(), kx::deletion::DeleteEngine::notArchivedText(paths));
    MessageBoxes::error(kx::deletion::DeleteEngine::zipErrorTitle(), kx::deletion::DeleteEngine::zipErrorText());
    MessageBoxes::warning(title, uiText(UiTextKey::lng_zip_nofolder) + QStringLiteral("\n\nC:\\Programme\\Kestrix 99\\ZIP Backups"));
    MessageBoxes::warning(title, uiText(UiTextKey::lng_zip_missing) + QStringLiteral("\n\nC:\\Programme\\Kestrix 99\\ZIP Backups"));
    MessageBoxes::question(kx::deletion::SaveZipDialog::title(), QStringLiteral("C:\\Programme\\Kestrix 99\\ZIP Backups\\Sicherung vom Montag.zip\n")
                                                                     + uiText(UiTextKey::lng_zip_create) + u'\n' + uiText(UiTextKey::lng_zip_create2));
    MessageBoxes::warning(title, uiText(UiTextKey::lng_cmd_casetwins) + QStringLiteral("\n\n") + paths.join(u'\n'));
    MessageBoxes::question(kx::duplicates::SavedDuplicateList::offerTitle(),
                           kx::duplicates::SavedDuplicateList::offerText(uiText(UiTextKey::lng_dup_str01),
                                                                        QDateTime(QDate(1999, 9, 16), QTime(23, 59)),
                                                                        kx::app::DupController::texts()));
    MessageBoxes::question(kx::duplicates::SavedDuplicateList::offerTitle(),
                           kx::duplicates::SavedDuplicateList::offerText(uiText(UiTextKey::lng_dup_str02),
                                                                        QDateTime(QDate(1999, 9, 16), QTime(23, 59)),
                                                                        kx::app::DupController::texts()));
    // The two texts are joined by "\r", which checkLabel measures as two lines.
    MessageBoxes::information(title, uiText(UiTextKey::lng_dup_included).arg(QStringLiteral("\\WINDOWS\\SYSTEM"))
                                         + QStringLiteral("\r") + uiText(UiTextKey::lng_dup_included2).arg(QStringLiteral("\\WINDOWS")));
    MessageBoxes::error(uiText(UiTextKey::lng_err_title), uiText(UiTextKey::lng_err_unknown));
    MessageBoxes::question(QStringLiteral("C:\\Programme\\Kestrix 99\\Registry Backups"),
                           uiText(UiTextKey::lng_reg_createdir) + u'\n' + uiText(UiTextKey::lng_reg_createdir2));
    // One text fills another's placeholder, so this box holds both at full length.
    MessageBoxes::error(title, uiText(UiTextKey::lng_reg_wineserver).arg(QStringLiteral("/home/kestrix/.wine"),
                                                                         uiText(UiTextKey::lng_reg_process).arg(31337)));
    MessageBoxes::error(title, uiText(UiTextKey::lng_reg_cantopen) + QStringLiteral(" HKEY_CURRENT_USER\\Software\\Norvale\\Kestrix 99\\Duplicates"));
    MessageBoxes::information(title, uiText(UiTextKey::lng_reg_noinv));
    MessageBoxes::question(uiText(UiTextKey::lng_reg_restoretitle),
                           uiText(UiTextKey::lng_reg_overwrite).arg(QStringLiteral("HKEY_CURRENT_USER\\Software\\Norvale\\Kestrix 99\\ZipDir")));
    MessageBoxes::error(title, uiText(UiTextKey::lng_err_writefile).arg(QStringLiteral("/home/kestrix/Gefundene Dateien.klg"),
                                                                        QStringLiteral("No space left on device")));
    MessageBoxes::error(title, uiText(UiTextKey::lng_print_noprint).arg(QStringLiteral("HP LaserJet 4 Plus")));
    // These two calls show their boxes inside the helpers and are counted like the others.
    kx::dialogs::reportUnopenedPage(false, QStringLiteral("https://www.example.org/kestrix/help/de/index.html"));
    kx::dialogs::reportUnstartedProgram(false, QStringLiteral("defrag.exe"));
    const QString agent = QStringLiteral("Norvale Quality Feedback Agent");
    MessageBoxes::warning(agent, uiText(UiTextKey::lng_err_mailempty));
    MessageBoxes::warning(agent, uiText(UiTextKey::lng_err_mailform).arg(QStringLiteral("hans.mustermann@beispiel")));
    MessageBoxes::warning(agent, uiText(UiTextKey::lng_err_mailutf8).arg(QStringLiteral("jürgen.müller@example.org")));
    MessageBoxes::warning(agent, uiText(UiTextKey::lng_err_feedbackaddress).arg(QStringLiteral("bugs at example.org")));
    MessageBoxes::plain(uiText(UiTextKey::lng_rep_thanks_caption), uiText(UiTextKey::lng_rep_thanks));
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT
private slots:
    // Windows are shown and hidden one after another, so the last one to hide must not end the
    // application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void everyWindowInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English.nkl");
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch.nkl");
    }

    void everyWindowInBothLanguages()
    {
        QFETCH(QString, language);
        // The language is stored before the settings and windows are made, so they start in it.
        // The QCOMPARE checks this: "Deutsch.nkl" chopped by 4 gives "Deutsch".
        storeLanguage(language);
        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine(QStringList()));
        QCOMPARE(kx::settings::uiText(kx::settings::UiTextKey::Name), language.chopped(4));
        using kx::settings::uiText;
        const bool english = language == QStringLiteral("English.nkl");
        const EnglishLeftovers leftovers;
        // Text that is cut counts in both languages, but English leftovers count only in German.
        const auto check = [&](const QWidget *window) {
            return cutTexts(window) + (english ? QStringList() : leftovers.in(window));
        };
        QStringList cut;
        TfrmMain &main = windows.mainWindow();
        // The drive list is filled as at start, without waiting for the start timer.
        main.runPostStartSteps();
        main.show();
        // Each button is clicked and the main window is checked as it then shows. The run ends on
        // RxSpeedButton2, where it began, before the status hints are checked.
        for (const char *mode : {"RxSpeedButton2", "RxSpeedButton3", "RxSpeedButton4", "RxSpeedButton2"}) {
            main.findChild<QAbstractButton *>(QLatin1String(mode))->click();
            settle(&main);
            cut << check(&main);
        }
        cut << statusHintsCut(main);
        for (QWidget *window : windows.windows()) {
            if (window == &main)
                continue;
            // Some windows are filled the way the program fills them before opening, or their
            // texts would not be the ones a user sees.
            if (auto *options = qobject_cast<TfrmControlPanel *>(window))
                options->prepareToOpen();
            if (auto *filters = qobject_cast<Tfilter_settings *>(window))
                filters->applyTexts();
            if (auto *about = qobject_cast<TfrmAbout *>(window)) {
                using kx::settings::UiTextKey;
                about->prepare(uiText(UiTextKey::lng_btn_about) + QStringLiteral(" Kestrix 99.."), QStringLiteral("4.3.0.658"),
                               uiText(UiTextKey::lng_lbl_bugstab), uiText(UiTextKey::lng_btn_credits));
            }
            window->show();
            settle(window);
            cut << check(window);
            // Controls on pages not shown are skipped by shown(), so each tab page is made current
            // and checked in turn.
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                for (int page = 0; page < tabs->count(); ++page) {
                    tabs->setCurrentIndex(page);
                    settle(window);
                    cut << check(window);
                }
            }
            window->hide();
        }
        // The same window is checked several times, so each cut text is reported only once.
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void everyMessageBoxInBothLanguages_data() { everyWindowInBothLanguages_data(); }

    void everyMessageBoxInBothLanguages()
    {
        QFETCH(QString, language);
        // Message boxes read the global table directly, so the language is loaded into it without
        // going through the registry.
        kx::settings::LoadLanguage(kx::settings::languagesFolder() + u'/' + language, kx::settings::UiTextTable::global());
        FitCheckingPresenter presenter(language != QStringLiteral("English.nkl"));
        showEveryMessageBox();
        // 29 matches the boxes asked for in showEveryMessageBox, so a box that stops going through
        // the presenter lowers the count and fails the test.
        QCOMPARE(presenter.shown, 29);
        presenter.cut.removeDuplicates();
        QVERIFY2(presenter.cut.isEmpty(), qPrintable(presenter.cut.join(u'\n')));
    }

private:
    // Each hint of the main window, shown in the status bar as the mouse would show it.
    static QStringList statusHintsCut(TfrmMain &main)
    {
        QStringList cut;
        // Each control's status tip is sent to the main window as the mouse would send it. The
        // text is then measured on the label named status_panel0.
        QLabel *panel = main.findChild<QLabel *>(QStringLiteral("status_panel0"));
        for (const QWidget *control : main.findChildren<QWidget *>()) {
            if (control->statusTip().isEmpty())
                continue;
            QStatusTipEvent tip(control->statusTip());
            QCoreApplication::sendEvent(&main, &tip);
            checkLabel(panel, cut);
        }
        // An empty tip is sent last, so the status bar no longer holds the final hint.
        QStatusTipEvent none{QString()};
        QCoreApplication::sendEvent(&main, &none);
        return cut;
    }
};

KX_TEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
