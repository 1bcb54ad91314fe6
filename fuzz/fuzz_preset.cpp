// Preset files and name patterns: any bytes read as a preset without a
// crash, and a preset read is one this program writes and reads back the
// same; the same bytes as a name pattern make one safe file name.
#include "convert/output/namepattern.h"
#include "convert/run/preset.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PresetReading reading = readPreset(bytes);
    if (reading.preset) {
        const QByteArray text = presetText(*reading.preset);
        const PresetReading again = readPreset(text);
        if (!again.preset || !again.ignored.isEmpty() || presetText(*again.preset) != text)
            std::abort();
    } else if (reading.error.isEmpty()) {
        std::abort();
    }

    NameFields fields;
    const QString text = QString::fromUtf8(bytes);
    fields.name = text;
    fields.folder = text.left(8);
    const QString name = fileNameFromPattern(text, fields, QStringLiteral("mp4"));
    if (name.contains(u'/') || name.startsWith(u'.') || name.toUtf8().size() > 255 ||
        !name.endsWith(QLatin1String(".mp4")) || name == QLatin1String(".mp4"))
        std::abort();
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            std::abort();
    return 0;
}
