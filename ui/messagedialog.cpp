#include "ui/messagedialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct ButtonKind
{
    QMessageBox::StandardButton standard;
    TModalResult result;
};

ButtonKind kindOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return {QMessageBox::Yes, mrYes};
    case mbNo:
        return {QMessageBox::No, mrNo};
    case mbOK:
        return {QMessageBox::Ok, mrOk};
    case mbCancel:
        return {QMessageBox::Cancel, mrCancel};
    case mbAbort:
        return {QMessageBox::Abort, mrAbort};
    case mbRetry:
        return {QMessageBox::Retry, mrRetry};
    case mbIgnore:
        return {QMessageBox::Ignore, mrIgnore};
    case mbAll:
        return {QMessageBox::YesToAll, mrAll};
    case mbNoToAll:
        return {QMessageBox::NoToAll, mrNoToAll};
    case mbYesToAll:
        return {QMessageBox::YesToAll, mrYesToAll};
    case mbHelp:
        return {QMessageBox::Help, mrHelp};
    case mbClose:
        return {QMessageBox::Close, mrClose};
    }
    return {QMessageBox::Ok, mrOk};
}

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QMessageBox *CreateMessageDlgWithCaptions(const QString &Msg, TMsgDlgType DlgType,
                                          const TMsgDlgButtons &Buttons, const QString &Caption,
                                          const QStringList &Captions, QWidget *parent)
{
    auto *box =
        new QMessageBox(iconOf(DlgType), Caption, displayText(Msg), QMessageBox::NoButton, parent);
    // Buttons are made in the standard order, whatever order the caller gave.
    int k = 0;
    for (int b = mbYes; b <= mbClose; ++b) {
        if (!Buttons.contains(TMsgDlgBtn(b)))
            continue;
        // "All" has no button of its own in Qt; it gets a custom one.
        QAbstractButton *button =
            b == mbAll ? box->addButton(QStringLiteral("All"), QMessageBox::AcceptRole)
                       : box->addButton(kindOf(TMsgDlgBtn(b)).standard);
        button->setProperty("modalResult", int(kindOf(TMsgDlgBtn(b)).result));
        if (k < Captions.size())
            button->setText(Captions.at(k));
        ++k;
    }
    return box;
}

int MessageDlgWithCaptions(const QString &Msg, TMsgDlgType DlgType, const TMsgDlgButtons &Buttons,
                           const QString &Caption, const QStringList &Captions, QWidget *parent)
{
    QMessageBox *box =
        CreateMessageDlgWithCaptions(Msg, DlgType, Buttons, Caption, Captions, parent);
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    const int result = clicked ? clicked->property("modalResult").toInt() : int(mrCancel);
    delete box;
    return result;
}
