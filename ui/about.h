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
void showDropDownMenu(QPushButton *button, QMenu *menu);

// The About window: identity on a black panel with the falling-character
// matrix around it, links, the licence text and a hidden picture.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    void setUp();
    void loadHighDpiImages();
    void onMatrixTimer();
    void onEggTimer();
    void onIconDoubleClicked();
    void onEggDoubleClicked();
    void showInfoMenu();
    void showAcknowledgements();
    void showUninstallHelp();
    void showLicense();
    void openSiteLink();

    MatrixRain &matrix() { return m_matrix; }

    QFrame *eggPanel = nullptr;
    QLabel *eggImage = nullptr;
    QFrame *contentPanel = nullptr;
    QLabel *bannerImage = nullptr;
    QFrame *iconBevel = nullptr;
    QLabel *iconImage = nullptr;
    QLabel *versionLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *infoButton = nullptr;
    QLabel *siteLink = nullptr;
    QTimer *matrixTimer = nullptr;
    QTimer *eggTimer = nullptr;
    QMenu *infoMenu = nullptr;
    QAction *acknowledgementsAction = nullptr;
    QAction *uninstallAction = nullptr;
    QAction *licenseAction = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MatrixRain m_matrix;
    QList<MatrixCell> m_pending; // cells of the frames not yet painted
    bool m_blacken = true;
};
