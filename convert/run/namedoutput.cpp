/*
 * Builds output file names from the run's name pattern. nameFieldsFor() splits the input's path
 * into name, extension and parent folder, adds the profile, the quality and a date, and gets the
 * picture size from outputPictureSize(). That size replays the resize, crop, pad and rotation
 * options over the input's shown size. patternFileName() fills the pattern from these fields, and
 * previewFileName() probes the input only when the pattern needs its facts.
 */
#include "convert/run/namedoutput.h"

#include "convert/encoder/inputprobe.h"
#include "convert/format/quality.h"
#include "convert/output/outputnaming.h"
#include "platform/programpaths.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The fitted size as the encoder's scale makes it: inside W×H, shape kept, even.
QSize fitted(QSize picture, int width, int height)
{
    // An empty picture or box gives the box itself. Example: 1920×1080 into 1280×1280 scales by
    // 0.667 to 1280×720; 1000×563 into 640×640 gives 640×360.32, rounded down to even 360. Each
    // side is at least 2.
    if (picture.isEmpty() || width <= 0 || height <= 0)
        return QSize(width, height);
    const double scale =
        std::min(double(width) / picture.width(), double(height) / picture.height());
    const auto even = [](double value) { return std::max(2, int(value / 2) * 2); };
    return QSize(even(picture.width() * scale), even(picture.height() * scale));
}

} // namespace

bool usesNamePattern(const RunSettings &settings)
{
    return !settings.namePattern.isEmpty() && settings.namePattern != defaultNamePattern();
}

// Later options override earlier ones: a crop or pad size replaces the resized size, and a quarter
// turn swaps the result. Example: 1920×1080 cropped to 800×600 and turned 90° gives 600×800.
QSize outputPictureSize(const FilterOptions &o, const InputFacts &facts)
{
    QSize size = facts.hasVideo ? QSize(facts.shownWidth(), facts.shownHeight()) : QSize();
    if (o.resizeEnabled) {
        size = o.resizeKeepAspect && o.resizeNoPad ? fitted(size, o.resizeWidth, o.resizeHeight)
                                                   : QSize(o.resizeWidth, o.resizeHeight);
    }
    if (o.cropEnabled)
        size = QSize(o.cropWidth, o.cropHeight);
    if (o.padEnabled)
        size = QSize(o.padWidth, o.padHeight);
    if (o.rotateEnabled &&
        (o.rotateMode == RotateMode::Clockwise90 || o.rotateMode == RotateMode::CounterClockwise90))
        size.transpose();
    return size;
}

// Splits at the last dot, so "a.tar.gz" gives name "a.tar" and extension "gz". The folder is the
// parent's last component, and is empty when there is no slash or the slash is at 0. The date is
// the input's creation time when known, else its modification time.
NameFields nameFieldsFor(const QString &input, const RunSettings &settings,
                         const FilterOptions &filters, const InputFacts &facts)
{
    NameFields fields;
    const qsizetype slash = input.lastIndexOf(u'/');
    const QString fileName = input.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    fields.name = dot < 0 ? fileName : fileName.left(dot);
    fields.ext = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString folder = slash > 0 ? input.left(slash) : QString();
    fields.folder = folder.mid(folder.lastIndexOf(u'/') + 1);
    fields.profile = settings.profile.name();
    fields.quality = QualityWords::cli(settings.quality);
    const QSize size = outputPictureSize(filters, facts);
    fields.width = size.width();
    fields.height = size.height();
    const QDateTime when =
        facts.created.isValid() ? facts.created : QFileInfo(input).lastModified();
    if (when.isValid())
        fields.date = when.toLocalTime().date();
    return fields;
}

QString patternFileName(const QString &input, const RunSettings &settings,
                        const FilterOptions &filters, const InputFacts &facts)
{
    return fileNameFromPattern(settings.namePattern, nameFieldsFor(input, settings, filters, facts),
                               settings.profile.extension());
}

// Without a pattern, the preview is the default output's file name; facts are fetched only when
// the pattern needs them.
QString previewFileName(const QString &input, const RunSettings &settings,
                        const FilterOptions &filters, const std::function<InputFacts()> &facts)
{
    if (!usesNamePattern(settings)) {
        const QString path = outputPathFor(QString(), input, settings.profile);
        return path.mid(path.lastIndexOf(u'/') + 1);
    }
    return patternFileName(input, settings, filters,
                           namePatternNeedsFacts(settings.namePattern) ? facts() : InputFacts());
}

// Falls back to the bare program name when ffprobe is not found.
InputFacts probeForName(const QString &input, Platform::ProcessLauncher &launcher)
{
    const QString probe = Platform::findProgram(QStringLiteral("ffprobe"));
    return probeInputNow(launcher, probe.isEmpty() ? QStringLiteral("ffprobe") : probe, input);
}
