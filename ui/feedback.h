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
class TFeedbackForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFeedbackForm(QWidget *parent = nullptr);
    ~TFeedbackForm() override;

    void FormCreate();
    void Image1Click();
    void Image2Click();
    void BitBtn1Click();
    // Tests trust their own certificate through this; verification stays on.
    void setPostOptions(const FormPostOptions &options) { m_postOptions = options; }

    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Panel5 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QFrame *Panel2 = nullptr;
    QPushButton *BitBtn1 = nullptr;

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
