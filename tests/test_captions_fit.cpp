// Every window of the program, in English and in German: each label's, button's, check
// box's, group's and column header's text fits its control, and so does every hint the
// main window's status bar shows. A text cut at its control's edge counts as not fitting.

#include "AppFolders.h"
#include "ProgramWindows.h"
#include "CommandLine.h"
#include "LanguageFiles.h"
#include "Registry.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "TfrmControlPanel.h"
#include "TfrmMain.h"
#include "Tfilter_settings.h"
#include "UiTextTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

namespace {

QString userHive()
{
    return kx::platform::userConfigFolder() + QStringLiteral("/user.reg");
}

void storeLanguage(const QString &fileName)
{
    QFile::remove(userHive());
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    kx::platform::RegistryKey key = registry.openKey(kx::platform::RegistryRoot::CurrentUser,
                                                     QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
    QVERIFY(key.writeString(QStringLiteral("DefLanguage"), fileName));
    QVERIFY(registry.save());
}

// True when the widget shows on its window: visible, and inside the window's bounds (the
// main window keeps a few controls beyond its right edge, never seen).
bool shown(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (!widget->isVisibleTo(window) || widget->width() <= 0)
        return false;
    const QRect onWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(onWindow.topLeft());
}

QString where(const QWidget *widget, const QString &text)
{
    return widget->window()->objectName() + u'/' + widget->objectName() + QStringLiteral(" \"") + text + u'"';
}

void checkLabel(const QLabel *label, QStringList &cut)
{
    const QString text = label->text();
    if (text.isEmpty() || Qt::mightBeRichText(text) || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        if (label->heightForWidth(room.width()) > room.height() + 1)
            cut << where(label, text) + QStringLiteral(" needs more height");
        return;
    }
    const QFontMetrics metrics(label->font());
    for (const QString &line : text.split(u'\n')) {
        if (metrics.horizontalAdvance(line) > room.width())
            cut << where(label, line) + QStringLiteral(" needs %1 of %2").arg(metrics.horizontalAdvance(line)).arg(room.width());
    }
}

void checkButton(const QAbstractButton *button, QStringList &cut)
{
    if (button->text().isEmpty())
        return;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    // A check box or radio button needs its indicator too; a button its picture.
    int need = button->sizeHint().width();
    if (qobject_cast<const QToolButton *>(button) || qobject_cast<const QPushButton *>(button)) {
        const bool picture = !button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextOnly);
        need = QFontMetrics(button->font()).horizontalAdvance(QString(button->text()).remove(u'&')) + 6
               + (picture ? button->iconSize().width() + 4 : 0);
    }
    if (need > button->width())
        cut << where(button, button->text()) + QStringLiteral(" needs %1 of %2").arg(need).arg(button->width());
}

void checkGroup(const QGroupBox *group, QStringList &cut)
{
    const int need = QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16;
    if (!group->title().isEmpty() && need > group->width())
        cut << where(group, group->title());
}

void checkHeader(const QHeaderView *header, QStringList &cut)
{
    if (!header->model() || header->orientation() != Qt::Horizontal)
        return;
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

// What does not fit on the window as it shows now.
QStringList cutTexts(const QWidget *window)
{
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
    return cut;
}

void settle(QWidget *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    if (window->layout())
        window->layout()->activate();
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT
private slots:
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
        storeLanguage(language);
        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine(QStringList()));
        QCOMPARE(kx::settings::uiText(kx::settings::UiTextKey::Name), language.chopped(4));
        QStringList cut;
        TfrmMain &main = windows.mainWindow();
        main.show();
        for (const char *mode : {"RxSpeedButton2", "RxSpeedButton3", "RxSpeedButton4", "RxSpeedButton2"}) {
            main.findChild<QAbstractButton *>(QLatin1String(mode))->click();
            settle(&main);
            cut << cutTexts(&main);
        }
        cut << statusHintsCut(main);
        for (QWidget *window : windows.windows()) {
            if (window == &main)
                continue;
            if (auto *options = qobject_cast<TfrmControlPanel *>(window))
                options->prepareToOpen();
            if (auto *filters = qobject_cast<Tfilter_settings *>(window))
                filters->applyTexts();
            window->show();
            settle(window);
            cut << cutTexts(window);
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                for (int page = 0; page < tabs->count(); ++page) {
                    tabs->setCurrentIndex(page);
                    settle(window);
                    cut << cutTexts(window);
                }
            }
            window->hide();
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

private:
    // Each hint of the main window, shown in the status bar as the mouse would show it.
    static QStringList statusHintsCut(TfrmMain &main)
    {
        QStringList cut;
        QLabel *panel = main.findChild<QLabel *>(QStringLiteral("status_panel0"));
        for (const QWidget *control : main.findChildren<QWidget *>()) {
            if (control->statusTip().isEmpty())
                continue;
            QStatusTipEvent tip(control->statusTip());
            QCoreApplication::sendEvent(&main, &tip);
            checkLabel(panel, cut);
        }
        QStatusTipEvent none{QString()};
        QCoreApplication::sendEvent(&main, &none);
        return cut;
    }
};

KX_TEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
