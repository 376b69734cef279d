#include "TfrmInfo.h"

#include "DialogArt.h"
#include "TUrlLbl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

const QString TfrmInfo::BugReportAddress = QStringLiteral("https://www.example.org/kestrix99/bugreport");

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(400, 413);
    buildBugPage();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry((width() - 305) / 2, 380, 305, 26);
    btnOk->setFlat(true);
    btnOk->setCursor(Qt::PointingHandCursor);
    connect(btnOk, &QPushButton::clicked, this, &TfrmInfo::btnOkClick);
}

void TfrmInfo::buildBugPage()
{
    panel_bug = new QFrame(this);
    panel_bug->setObjectName(QStringLiteral("panel_bug"));
    panel_bug->setGeometry(4, 4, 392, 368);
    panel_bug->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = makeLabel(panel_bug, "Image1", QString(), QRect(10, 10, 32, 32));
    Image1->setPixmap(kx::dialogs::art::productIcon());
    Label4 = makeLabel(panel_bug, "Label4", QStringLiteral("Bugs & Stuff"), QRect(50, 10, 332, 28));
    Label4->setStyleSheet(QStringLiteral("background: #E6E6E6; font-weight: bold; padding-left: 6px;"));
    auto *rule = new QFrame(panel_bug);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(10, 46, 372, 2);
    Label17 = makeLabel(panel_bug, "Label17",
                        QStringLiteral("If you run into a problem with Kestrix 99, such as a bug, please tell us by "
                                       "e-mail at bugs@example.org. Please include the product name and the "
                                       "version number (Help, About) in your message."),
                        QRect(10, 58, 372, 90));
    Label17->setWordWrap(true);
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label18 = makeLabel(panel_bug, "Label18", QStringLiteral("KNOWN BUGS!"), QRect(10, 160, 372, 18));
    Label19 = makeLabel(panel_bug, "Label19", QStringLiteral("* None"), QRect(20, 180, 362, 18));
    Label20 = makeLabel(panel_bug, "Label20", QStringLiteral("Bugreport!"), QRect(10, 214, 372, 18));
    UrlLbl1 = new TUrlLbl(BugReportAddress, panel_bug);
    UrlLbl1->setObjectName(QStringLiteral("UrlLbl1"));
    UrlLbl1->setGeometry(20, 234, 362, 18);
}

void TfrmInfo::showBugPage()
{
    panel_bug->setVisible(true);
}

void TfrmInfo::btnOkClick()
{
    accept();
}
