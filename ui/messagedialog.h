#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// In the order the dialog creates its buttons.
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = QList<TMsgDlgBtn>;

// Modal results, as the buttons return them.
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

// The dialog MessageDlgWithCaptions shows, not yet shown: captions go to the
// buttons in creation order; extra captions are unused, buttons beyond them
// keep their standard captions.
QMessageBox *CreateMessageDlgWithCaptions(const QString &Msg, TMsgDlgType DlgType,
                                          const TMsgDlgButtons &Buttons, const QString &Caption,
                                          const QStringList &Captions, QWidget *parent = nullptr);

int MessageDlgWithCaptions(const QString &Msg, TMsgDlgType DlgType, const TMsgDlgButtons &Buttons,
                           const QString &Caption, const QStringList &Captions,
                           QWidget *parent = nullptr);

// Message-box texts join sentences with CR CR; Qt labels break lines on LF.
QString displayText(const QString &text);
