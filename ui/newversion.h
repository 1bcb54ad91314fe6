#pragma once

#include <QPoint>
#include <QWidget>

class QFrame;
class QLabel;
class QPropertyAnimation;
class QToolButton;
class QTimer;

// The update notice: a small frameless window on top in the screen's
// top-right corner that names the new version, opens its download address
// on a click and closes itself after eleven seconds. It never takes the
// focus, and closing only hides it.
class TNewVer : public QWidget
{
    Q_OBJECT
public:
    struct Announcement
    {
        QString product;
        QString latestVersion;
        QString downloadUrl;
        bool overHttps = false;
        QString siteHost;
    };
    explicit TNewVer(const Announcement &announcement, QWidget *parent = nullptr);

    void FormCreate();
    void TimerStartTimer();
    void TimerCloseTimer();
    void TimerLinkTimer();
    void Label2Click();
    void Button1Click();
    // The address a click on the link opens.
    QUrl linkAddress() const;
    int closeCountdown() const { return m_countdown; }

    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Panel3 = nullptr;
    QToolButton *Button1 = nullptr;
    QTimer *TimerStart = nullptr;
    QTimer *TimerClose = nullptr;
    QTimer *TimerLink = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void animateTo(const QRect &from, const QRect &to, bool hideAtEnd);

    Announcement m_announcement;
    int m_countdown = 11;
    QRect m_home;
    QPropertyAnimation *m_animation = nullptr;
};
