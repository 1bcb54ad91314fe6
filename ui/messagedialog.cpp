/*
 * Builds and runs Qt message boxes from the program's own button list and message kind, and
 * reports the pressed button as a ModalResult number. kindOf pairs each MessageButton with a Qt
 * standard button and its result, and iconOf picks the box icon. createMessageBoxWithCaptions adds
 * the buttons and tags each one with its result in a "modalResult" property.
 * messageBoxWithCaptions runs that box modally and reads the property back from the clicked
 * button.
 */
#include "ui/messagedialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct ButtonKind
{
    QMessageBox::StandardButton standard;
    ModalResult result;
};

ButtonKind kindOf(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes:
        return {QMessageBox::Yes, YesResult};
    case MessageButton::No:
        return {QMessageBox::No, NoResult};
    case MessageButton::Ok:
        return {QMessageBox::Ok, OkResult};
    case MessageButton::Cancel:
        return {QMessageBox::Cancel, CancelResult};
    case MessageButton::Abort:
        return {QMessageBox::Abort, AbortResult};
    case MessageButton::Retry:
        return {QMessageBox::Retry, RetryResult};
    case MessageButton::Ignore:
        return {QMessageBox::Ignore, IgnoreResult};
    case MessageButton::All:
        return {QMessageBox::YesToAll, AllResult};
    case MessageButton::NoToAll:
        return {QMessageBox::NoToAll, NoToAllResult};
    case MessageButton::YesToAll:
        return {QMessageBox::YesToAll, YesToAllResult};
    case MessageButton::Help:
        return {QMessageBox::Help, HelpResult};
    case MessageButton::Close:
        return {QMessageBox::Close, CloseResult};
    }
    // Reached only for a value outside the enum; such a value gets an Ok button that returns
    // OkResult.
    return {QMessageBox::Ok, OkResult};
}

QMessageBox::Icon iconOf(MessageKind type)
{
    switch (type) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Custom:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enum, which gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

// Pairs are replaced before lone CRs, so one CR LF becomes one LF rather than two: "A\r\n\r\nB"
// and "A\r\rB" both give "A\n\nB".
QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QMessageBox *createMessageBoxWithCaptions(const QString &text, MessageKind kind,
                                          const MessageButtons &buttons, const QString &caption,
                                          const QStringList &captions, QWidget *parent)
{
    // The box starts with no buttons. The caller owns it unless a parent is given.
    auto *box =
        new QMessageBox(iconOf(kind), caption, displayText(text), QMessageBox::NoButton, parent);
    // Buttons are made in the standard order, whatever order the caller gave.
    int k = 0;
    // The loop walks the enum, not the caller's list, so a button named twice is made once. k
    // counts only the buttons made, so captions {"Go"} with buttons {Cancel, Yes} put "Go" on Yes,
    // which is made first, and Cancel keeps its standard caption.
    for (int b = int(MessageButton::Yes); b <= int(MessageButton::Close); ++b) {
        if (!buttons.contains(MessageButton(b)))
            continue;
        // "All" has no button of its own in Qt; it gets a custom one.
        QAbstractButton *button =
            MessageButton(b) == MessageButton::All
                ? box->addButton(QCoreApplication::translate("MessageDialog", "All"),
                                 QMessageBox::AcceptRole)
                : box->addButton(kindOf(MessageButton(b)).standard);
        // The result rides on the button because the custom "All" button is no standard button, so
        // the box's own return value could not tell it apart.
        button->setProperty("modalResult", int(kindOf(MessageButton(b)).result));
        if (k < captions.size())
            button->setText(captions.at(k));
        ++k;
    }
    return box;
}

int messageBoxWithCaptions(const QString &text, MessageKind kind, const MessageButtons &buttons,
                           const QString &caption, const QStringList &captions, QWidget *parent)
{
    QMessageBox *box = createMessageBoxWithCaptions(text, kind, buttons, caption, captions, parent);
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    // When the box closes without any button being clicked, the result is CancelResult.
    const int result = clicked ? clicked->property("modalResult").toInt() : int(CancelResult);
    delete box;
    return result;
}
