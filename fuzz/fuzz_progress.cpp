// The encoder's output, in chunks of any size, through the progress
// tracker: the fraction is always unknown (-1) or within 0…1.
#include "convert/encoder/progress.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the chunk size, as the pipe hands out text.
    const size_t chunk = 1 + data[0] % 64;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    ProgressTracker tracker;
    for (qsizetype at = 0; at < text.size(); at += qsizetype(chunk)) {
        tracker.feed(QStringView(text).mid(at, qsizetype(chunk)));
        const double f = tracker.fraction();
        if (!(f == -1 || (f >= 0 && f <= 1)))
            std::abort();
    }
    return 0;
}
