#pragma once

#include <QIcon>

// An icon from an SVG file that is read only when first drawn. The SVG
// engine reads and checks the whole file as soon as an icon is made, which
// for the menus and the tool bar would hold the window up before it is shown.
QIcon lazySvgIcon(const QString &file);
