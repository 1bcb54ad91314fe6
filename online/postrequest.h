#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One form post as the window hands it to its post helper on standard input:
// the address, the extra certificate file (or nothing), the time-out in
// milliseconds, each on a line of its own, then the encoded form body.
// Nothing here goes on the helper's command line, where other users of
// the machine could read the machine's id from the process list.
struct PostRequest
{
    QString url;
    QString caFile;
    int timeoutMs = 0;
    QByteArray body;

    QByteArray encoded() const;
    // Empty when `bytes` is not a request of this form.
    static std::optional<PostRequest> decoded(const QByteArray &bytes);
};
