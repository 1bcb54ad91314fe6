#pragma once

#include "core/identity.h"
#include "online/formpost.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The feedback window: like or dislike, a message and an optional e-mail,
// posted to the maker's feedback service. Modal, freed when closed.
class FeedbackDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackDialog)
public:
    explicit FeedbackDialog(const AppIdentity &identity, QWidget *parent = nullptr);
    ~FeedbackDialog() override;

    // Tests trust their own certificate through this; verification stays on.
    void setPostOptions(const FormPostOptions &options) { m_postOptions = options; }

    // True while a post of any feedback window is still under way (a
    // window closed early does not wait for its post).
    static bool postsRunning();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChoices(QVBoxLayout *layout);
    void buildMessage(QVBoxLayout *layout);
    void buildEmailRow(QVBoxLayout *layout);
    void buildSendRow(QVBoxLayout *layout);
    QFrame *newChoice(QWidget *row, const QString &caption, const QString &picture,
                      const QString &name, const QString &accessibleName);
    void choose(QFrame *chosen, QFrame *other);
    void send();
    void setSending(bool sending);
    void postFinished(const std::optional<QString> &reply);

    AppIdentity m_identity;
    QFrame *m_likePanel = nullptr;
    QFrame *m_dislikePanel = nullptr;
    QPlainTextEdit *m_messageEdit = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QPushButton *m_sendButton = nullptr;
    FormPostOptions m_postOptions;
    bool m_sending = false;
};
