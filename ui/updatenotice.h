#pragma once

#include <QRect>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QTimer;

// The update notice: a small frameless window on top in the screen's
// top-right corner that names the new version, opens its download address
// on a click and closes itself after eleven seconds. It never takes the
// focus, and closing only hides it.
class UpdateNotice : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateNotice)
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

    // The address a click on the link opens.
    QUrl linkAddress() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildIcon(QHBoxLayout *row);
    QWidget *buildText(QHBoxLayout *row);
    QWidget *buildCloseButton(QHBoxLayout *row);
    QTimer *buildTimers();
    void slideIn();
    void countDown();
    void highlightLinkUnderCursor();
    void openLink();
    void animateTo(const QRect &from, const QRect &to, bool hideAtEnd);

    Announcement m_announcement;
    QLabel *m_linkLabel = nullptr;
    QTimer *m_slideInTimer = nullptr;
    QTimer *m_closeTimer = nullptr;
    int m_countdown = 11;
    QRect m_home;
    QPropertyAnimation *m_animation = nullptr;
};
