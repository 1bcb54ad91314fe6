#include "ui/openaddress.h"

#include "core/identity.h"
#include "platform/desktop.h"

#include <QMessageBox>

namespace {

void showUnopened(QWidget *parent, const QString &address)
{
    QMessageBox box(QMessageBox::Information,
                    appIdentity.product.isEmpty() ? QStringLiteral("Ambrell") : appIdentity.product,
                    unopenedAddressText(address), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace

QString unopenedAddressText(const QString &address)
{
    return QStringLiteral("No program was found to open this address. Copy it to open it "
                          "yourself:\n\n") +
           address;
}

void openWebAddressOrShow(QWidget *parent, const QUrl &url)
{
    if (!Platform::openWebAddress(url))
        showUnopened(parent, url.toString());
}

void openLocalFileOrShow(QWidget *parent, const QString &path)
{
    if (!Platform::openLocalFile(path))
        showUnopened(parent, path);
}
