/*
 * Wraps a TDirTree in a dialog with OK and Cancel buttons. The constructor configures the tree,
 * including dtAll, so attributeFilter passes every folder. pick selects the given folder in the
 * tree, runs exec() inside MessageBoxes::runDialog, and turns the result into an optional folder.
 * A cancel gives no value, and so does the tree's "?" answer.
 */
#include "TfrmDir.h"

#include "MessageBoxes.h"
#include "TDirTree.h"

#include <QShowEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using kx::settings::UiTextKey;

namespace {

// If the tree's Directory() equals this text, pick treats it as no selection.
const QString NothingSelected = QStringLiteral("?");

QToolButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setMinimumWidth(75);
    return button;
}

} // namespace

TfrmDir::TfrmDir(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDir"));
    m_texts.windowTitle(this, UiTextKey::lng_dir_caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(303, 201);

    DirTree1 = new TDirTree(this);
    DirTree1->setObjectName(QStringLiteral("DirTree1"));
    DirTree1->setMinimumSize(217, 185);
    DirTree1->setCursor(Qt::PointingHandCursor);
    DirTree1->setReadOnStart(true);
    DirTree1->setFastLoad(true);
    // Because dtAll is set, attributeFilter accepts every folder and the other flags decide
    // nothing.
    DirTree1->setDirType(kx::dialogs::dtReadOnly | kx::dialogs::dtHidden | kx::dialogs::dtNormal | kx::dialogs::dtAll);
    DirTree1->setAllowNetwork(true);
    DirTree1->setGoBelowRecycleBin(true);
    RxSpeedButton1 = makeButton(this, "RxSpeedButton1", QString());
    RxSpeedButton2 = makeButton(this, "RxSpeedButton2", QString());
    m_texts.caption(RxSpeedButton1, UiTextKey::lng_btn_ok);
    m_texts.caption(RxSpeedButton2, UiTextKey::lng_btn_cancel);

    // The tree gets stretch 1, so it takes the spare width. The trailing stretch keeps both
    // buttons at the top.
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(RxSpeedButton1);
    buttons->addWidget(RxSpeedButton2);
    buttons->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(DirTree1, 1);
    row->addLayout(buttons);
    connect(RxSpeedButton1, &QToolButton::clicked, this, &TfrmDir::RxSpeedButton1Click);
    connect(RxSpeedButton2, &QToolButton::clicked, this, &TfrmDir::RxSpeedButton2Click);
}

void TfrmDir::RxSpeedButton1Click()
{
    accept();
}

void TfrmDir::RxSpeedButton2Click()
{
    reject();
}

std::optional<QString> TfrmDir::pick(const QString &folder)
{
    DirTree1->SetDirectory(folder);
    const kx::platform::DialogRequest request{objectName(), windowTitle(), this};
    const auto answer = kx::platform::MessageBoxes::runDialog(request, [this] {
        // The lambda runs the modal loop and reports whether it was accepted, together with the
        // tree's folder.
        return kx::platform::DialogAnswer{exec() == QDialog::Accepted, DirTree1->Directory()};
    });
    if (!answer.accepted)
        return std::nullopt;
    // "?" is no folder: the caller's box keeps what it had.
    const QString chosen = DirTree1->Directory();
    if (chosen == NothingSelected)
        return std::nullopt;
    return chosen;
}

void TfrmDir::showEvent(QShowEvent *event)
{
    m_texts.apply();
    QDialog::showEvent(event);
}
