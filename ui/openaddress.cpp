/*
 * Asks the platform to open a web address or a local file. When that reports failure, it shows an
 * information box with the address as selectable plain text.
 */
#include "ui/openaddress.h"

#include "platform/desktop.h"

#include <QCoreApplication>
#include <QMessageBox>

void showUnopened(QWidget *parent, const QStringList &addresses, const QString &product)
{
    // Several addresses are shown one per line. An empty product gives the caption "Ambrell".
    QMessageBox box(QMessageBox::Information,
                    product.isEmpty() ? QStringLiteral("Ambrell") : product,
                    unopenedAddressText(addresses.join(u'\n')), QMessageBox::Ok, parent);
    // Plain text shows the address exactly as given, even if it holds markup characters.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

QString unopenedAddressText(const QString &address)
{
    return QCoreApplication::translate("OpenAddress",
                                       "No program was found to open this address. Copy it "
                                       "to open it yourself:\n\n") +
           address;
}

void openWebAddressOrShow(QWidget *parent, const QUrl &url, const QString &product)
{
    // A single URL is shown as a one-entry list of its string form.
    if (!Platform::openWebAddress(url))
        showUnopened(parent, {url.toString()}, product);
}

void openLocalFileOrShow(QWidget *parent, const QString &path, const QString &product)
{
    if (!Platform::openLocalFile(path))
        showUnopened(parent, {path}, product);
}
