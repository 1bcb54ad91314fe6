#pragma once

#include <QString>

// Where a file or folder dialog opens: the folder used last when it still
// exists, otherwise the user's videos folder, otherwise home.
QString dialogStartFolder(const QString &remembered);
