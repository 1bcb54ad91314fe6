#pragma once

#include "ui/matrix.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// Shows `menu` under `button`'s bottom-left corner, unless this very menu
// closed under 100 ms ago (the click that closed it must not reopen it).
void ShowDropDownMenu(QPushButton *button, QMenu *menu);

// The About window: identity on a black panel with the falling-character
// matrix around it, links, the licence text and a hidden picture.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void FormCreate();
    void HighDPIImageYukle();
    void tmTimerTimer();
    void TimerEggTimer();
    void Image1DblClick();
    void ImageEggDblClick();
    void BitBtn2Click();
    void Credits1Click();
    void Howtouninstall1Click();
    void LicensePrivacyPolicy1Click();
    void Label5Click();

    TMatrix &matrix() { return m_matrix; }

    QFrame *PanelEgg = nullptr;
    QLabel *ImageEgg = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Image2 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QLabel *Label5 = nullptr;
    QTimer *tmTimer = nullptr;
    QTimer *TimerEgg = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Credits1 = nullptr;
    QAction *Howtouninstall1 = nullptr;
    QAction *LicensePrivacyPolicy1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TMatrix m_matrix;
    QList<TMatrixCell> m_pending; // cells of the frames not yet painted
    bool m_blacken = true;
};
