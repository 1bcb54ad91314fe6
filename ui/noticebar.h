#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the job list that tells what the user must know and would
// not look for in the log: the job list that cannot be kept, a saved list
// that was ignored, settings that are not saved. Lines add up until the user
// closes it.
class NoticeBar : public QFrame
{
    Q_OBJECT
public:
    explicit NoticeBar(QWidget *parent);
    Q_DISABLE_COPY_MOVE(NoticeBar)

    // Adds `line` below the ones shown, and shows the bar.
    void addLine(const QString &line);
    QString message() const;

private:
    QLabel *m_message;
    QPushButton *m_closeButton;
};
