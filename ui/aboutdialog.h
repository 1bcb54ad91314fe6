#pragma once

#include "core/identity.h"
#include "ui/matrixrain.h"

#include <QDialog>
#include <QList>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// Shows `menu` under `button`'s bottom-left corner, unless this very menu
// closed under 100 ms ago (the click that closed it must not reopen it).
void showDropDownMenu(QPushButton *button, QMenu *menu);

// The About window: identity on a black panel with the falling-character
// matrix around it, links, the licence text and a hidden picture that a
// double click on the program icon slides into view.
class AboutDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)
public:
    explicit AboutDialog(const AppIdentity &identity, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHiddenPanel(const QPalette &black);
    void buildContentPanel(const AppIdentity &identity, const QPalette &panelPalette);
    void buildButtons();
    void buildSiteLink(const QPalette &panelPalette);
    void buildInfoMenu();
    void buildTimers();
    void watchMouse();
    void renderPictures();
    void stepMatrix();
    void slideContentAside();
    void revealHiddenPicture();
    void coverHiddenPicture();
    void showInfoMenu();
    void showAcknowledgements();
    void showUninstallHelp();
    void showLicense();
    void openSite();

    QString m_product;
    QFrame *m_hiddenPanel = nullptr;
    QLabel *m_hiddenPicture = nullptr;
    QFrame *m_contentPanel = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_programIcon = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_infoButton = nullptr;
    QLabel *m_siteLink = nullptr;
    QTimer *m_matrixTimer = nullptr;
    QTimer *m_slideTimer = nullptr;
    QMenu *m_infoMenu = nullptr;

    MatrixRain m_matrix;
    QList<MatrixCell> m_pending; // cells of the frames not yet painted
    bool m_blacken = true;
};
