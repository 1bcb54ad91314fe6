#include <sys/file.h>
#include <QtCore/QString>
