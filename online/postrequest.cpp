/*
 * Packs a post request into bytes for the helper's standard input and unpacks it there: three
 * newline-ended lines, then the body as it is.
 */
#include "online/postrequest.h"

#include <QList>

QByteArray PostRequest::encoded() const
{
    return url.toUtf8() + '\n' + caFile.toUtf8() + '\n' + QByteArray::number(timeoutMs) + '\n' +
           body;
}

std::optional<PostRequest> PostRequest::decoded(const QByteArray &bytes)
{
    qsizetype start = 0;
    QList<QByteArray> lines;
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            return std::nullopt;
        lines << bytes.mid(start, end - start);
        start = end + 1;
    }
    bool number = false;
    PostRequest request{QString::fromUtf8(lines[0]), QString::fromUtf8(lines[1]),
                        lines[2].toInt(&number), bytes.mid(start)};
    // The body may hold newlines and the CA file may be empty, but a time-out of "abc" or "0" is
    // refused.
    if (!number || request.timeoutMs <= 0 || request.url.isEmpty())
        return std::nullopt;
    return request;
}
