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
class UpdateNotice : public QWidget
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
    explicit UpdateNotice(const Announcement &announcement, QWidget *parent = nullptr);

    void setUp();
    void onSlideInTimer();
    void onCloseTimer();
    void onLinkTimer();
    void openLink();
    void closeNotice();
    // The address a click on the link opens.
    QUrl linkAddress() const;
    int closeCountdown() const { return m_countdown; }

    QFrame *framePanel = nullptr;
    QLabel *iconImage = nullptr;
    QWidget *textPanel = nullptr;
    QLabel *headingLabel = nullptr;
    QLabel *linkLabel = nullptr;
    QWidget *closePanel = nullptr;
    QToolButton *closeButton = nullptr;
    QTimer *slideInTimer = nullptr;
    QTimer *closeTimer = nullptr;
    QTimer *linkTimer = nullptr;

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
