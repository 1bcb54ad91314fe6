#include "convert/chunks/concatlist.h"

#include <algorithm>

namespace {
// Inside '…' only a quote needs care.
QString concatQuoted(const QString &path)
{
    QString quoted = path;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}
} // namespace

QString concatList(const QList<ChunkRange> &chunks, const std::function<QString(int)> &pathOf)
{
    QString list = QStringLiteral("ffconcat version 1.0\n");
    for (const ChunkRange &chunk : chunks) {
        list += QStringLiteral("file ") + concatQuoted(pathOf(chunk.index)) + u'\n';
        // The first chunk counts from the file's start, as its times do.
        if (chunk.end >= 0)
            list += QStringLiteral("duration ") +
                    QString::number(std::max(0.0, chunk.end - (chunk.index == 0 ? 0 : chunk.start)),
                                    'f', 6) +
                    u'\n';
    }
    return list;
}
