/*
 * Builds a fixed 320 by 160 frameless splash window with the program title centred in a vertical
 * layout; showAndPaint puts it on screen at once.
 */
#include "TfrmSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(320, 160);
    auto *title = new QLabel(QStringLiteral("Kestrix 99"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(20);
    font.setBold(true);
    title->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
}

void TfrmSplash::showAndPaint()
{
    show();
    // repaint paints immediately instead of scheduling an update.
    repaint();
    // Handles the pending show and paint events while skipping user input, so the window appears
    // before the main event loop runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
