#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// Open a web address or a local file with the desktop's handler. When the
// desktop has none, a box captioned with the program's name (`product`,
// "Ambrell" while it is unknown) shows the address instead, selectable so
// the user can copy it, rather than the click doing nothing visible.
void openWebAddressOrShow(QWidget *parent, const QUrl &url, const QString &product);
void openLocalFileOrShow(QWidget *parent, const QString &path, const QString &product);

// The box itself, one for several addresses (one a line).
void showUnopened(QWidget *parent, const QStringList &addresses, const QString &product);

// The box's text for an address that could not be opened.
QString unopenedAddressText(const QString &address);
