#pragma once

#include "online/formpost.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The feedback window: like or dislike, a message and an optional e-mail,
// posted to the maker's feedback service. Modal, freed when closed.
class FeedbackDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FeedbackDialog(QWidget *parent = nullptr);
    ~FeedbackDialog() override;

    void setUp();
    void chooseLike();
    void chooseDislike();
    void send();
    // Tests trust their own certificate through this; verification stays on.
    void setPostOptions(const FormPostOptions &options) { m_postOptions = options; }

    QFrame *choicesPanel = nullptr;
    QFrame *likePanel = nullptr;
    QLabel *likeImage = nullptr;
    QFrame *dislikePanel = nullptr;
    QLabel *dislikeImage = nullptr;
    QLabel *headingLabel = nullptr;
    QLabel *questionLabel = nullptr;
    QPlainTextEdit *messageEdit = nullptr;
    QFrame *emailPanel = nullptr;
    QLabel *emailLabel = nullptr;
    QLineEdit *emailEdit = nullptr;
    QFrame *sendPanel = nullptr;
    QPushButton *sendButton = nullptr;

    // True while a post of any feedback window is still under way (a
    // window closed early does not wait for its post).
    static bool postsRunning();

    // A choice panel counts as chosen when its colour is not the button face.
    static bool isChosen(const QFrame *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(QFrame *chosen, QFrame *other);
    void setSending(bool sending);
    void postFinished(const std::optional<QString> &reply);
    FormPostOptions m_postOptions;
    bool m_sending = false;
};
