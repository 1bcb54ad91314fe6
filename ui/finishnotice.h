#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the job list while the window counts down to what it does
// after a batch: "Suspending in 60 s", with Cancel.
class FinishNotice : public QFrame
{
    Q_OBJECT
public:
    explicit FinishNotice(QWidget *parent);
    Q_DISABLE_COPY_MOVE(FinishNotice)

    // Shows the bar (or keeps it) with `text`.
    void say(const QString &text);
    QString message() const;

signals:
    void cancelChosen();

private:
    QLabel *m_message;
    QPushButton *m_cancelButton;
};
