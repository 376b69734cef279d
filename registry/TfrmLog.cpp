/*
 * A separate window that mirrors a CleanLog. Each opened signal retranslates the window, empties
 * it and shows it, and each appended line is added to the text box.
 */
#include "TfrmLog.h"

#include "CleanLog.h"
#include "UiTextTable.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::registry::CleanLog;

TfrmLog::TfrmLog(CleanLog &log, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(kx::settings::uiText(kx::settings::UiTextKey::lng_log_caption));
    resize(460, 300);
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtLog, 1);
    layout->addWidget(buildButtonStrip());

    connect(&log, &CleanLog::opened, this, &TfrmLog::showEmptied);
    // Lines go straight into the text box in the order they are appended.
    connect(&log, &CleanLog::lineAppended, txtLog, &QPlainTextEdit::appendPlainText);
}

QWidget *TfrmLog::buildButtonStrip()
{
    auto *strip = new QWidget(this);
    btnClose = new QPushButton(kx::settings::uiText(kx::settings::UiTextKey::lng_btn_close), strip);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(btnClose);
    connect(btnClose, &QPushButton::clicked, this, &TfrmLog::btnCloseClick);
    return strip;
}

void TfrmLog::btnCloseClick()
{
    // Only hides the window; the text stays until the log is opened again.
    close();
}

void TfrmLog::showEmptied()
{
    // A language chosen since the last Clean shows.
    setWindowTitle(kx::settings::uiText(kx::settings::UiTextKey::lng_log_caption));
    btnClose->setText(kx::settings::uiText(kx::settings::UiTextKey::lng_btn_close));
    // The text is emptied before the window is shown, and raise brings a window that is already
    // open to the front.
    txtLog->clear();
    show();
    raise();
}
