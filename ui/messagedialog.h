#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

// In the order the dialog creates its buttons.
enum class MessageButton {
    Yes,
    No,
    Ok,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help,
    Close
};
using MessageButtons = QList<MessageButton>;

// Modal results, as the buttons return them.
enum ModalResult {
    NoneResult = 0,
    OkResult = 1,
    CancelResult = 2,
    AbortResult = 3,
    RetryResult = 4,
    IgnoreResult = 5,
    YesResult = 6,
    NoResult = 7,
    CloseResult = 8,
    HelpResult = 9,
    AllResult = 12,
    NoToAllResult = 13,
    YesToAllResult = 14
};

// The dialog messageBoxWithCaptions shows, not yet shown: captions go to the
// buttons in creation order; extra captions are unused, buttons beyond them
// keep their standard captions.
QMessageBox *createMessageBoxWithCaptions(const QString &text, MessageKind kind,
                                          const MessageButtons &buttons, const QString &caption,
                                          const QStringList &captions, QWidget *parent = nullptr);

int messageBoxWithCaptions(const QString &text, MessageKind kind, const MessageButtons &buttons,
                           const QString &caption, const QStringList &captions,
                           QWidget *parent = nullptr);

// Message-box texts join sentences with CR CR; Qt labels break lines on LF.
QString displayText(const QString &text);
