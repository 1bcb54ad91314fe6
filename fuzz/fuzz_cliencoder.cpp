// Any command line of ambrell-cli through the filter chain to the encoder
// command. No value can add a filter, an option of a filter or an encoder
// switch: the graph, read the way the encoder's own parser reads it
// (libavutil's tokenizer), holds exactly the filters the options switch on,
// each with exactly its own options, and every path reaches the encoder as
// one "file:" argument.
#include "cli/cliarguments.h"
#include "convert/command/encodercommand.h"

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Filter
{
    QString name;
    QStringList keys; // an empty key: a value given by position
};

QString token(const char **at, const char *terms)
{
    char *raw = av_get_token(at, terms);
    if (!raw)
        std::abort();
    const QString text = QString::fromUtf8(raw);
    av_free(raw);
    return text;
}

// The graph as the encoder's graph parser splits it: filters joined by
// "," (a ";" or a "[label]" is a fault here), each "name=options".
std::vector<Filter> readGraph(const QString &graph)
{
    const QByteArray utf8 = graph.toUtf8();
    const char *at = utf8.constData();
    std::vector<Filter> filters;
    for (;;) {
        if (*at == '[')
            std::abort();
        Filter filter;
        filter.name = token(&at, "=,;[");
        QByteArray options;
        if (*at == '=') {
            ++at;
            options = token(&at, "[],;").toUtf8();
        }
        const char *o = options.constData();
        while (*o) {
            char *key = nullptr, *value = nullptr;
            if (av_opt_get_key_value(&o, "=", ":", AV_OPT_FLAG_IMPLICIT_KEY, &key, &value) < 0)
                std::abort();
            filter.keys << (key ? QString::fromUtf8(key) : QString());
            av_free(key);
            av_free(value);
            if (*o)
                ++o;
        }
        filters.push_back(filter);
        while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')
            ++at;
        const char separator = *at;
        if (separator == '\0')
            return filters;
        if (separator != ',')
            std::abort();
        ++at;
    }
}

// The filters the options switch on, in the chain's order, with their
// options: what the command must carry and nothing else.
std::vector<Filter> expectedFilters(const FilterOptions &o)
{
    const QString positional;
    std::vector<Filter> out;
    if (o.resizeEnabled)
        out.push_back({QStringLiteral("scale"), {positional, positional}});
    if (o.cropEnabled)
        out.push_back({QStringLiteral("crop"), {positional, positional, positional, positional}});
    if (o.padEnabled)
        out.push_back({QStringLiteral("pad"), {positional, positional, positional, positional}});
    if (o.overlayEnabled && !o.overlayImageFile.isEmpty())
        out.push_back({QStringLiteral("overlay"), {positional, positional}});
    if (o.textEnabled && !o.textContent.isEmpty() && !o.textColor.isEmpty())
        out.push_back({QStringLiteral("drawtext"),
                       {QStringLiteral("text"), QStringLiteral("x"), QStringLiteral("y"),
                        QStringLiteral("fontsize"), QStringLiteral("fontcolor")}});
    const QStringList fadeKeys = {positional, positional, positional, QStringLiteral("color")};
    if (o.fadeInEnabled)
        out.push_back({QStringLiteral("fade"), fadeKeys});
    if (o.fadeOutEnabled)
        out.push_back({QStringLiteral("fade"), fadeKeys});
    if (o.colorBalanceEnabled && !o.colorBalanceRed.isEmpty() && !o.colorBalanceGreen.isEmpty() &&
        !o.colorBalanceBlue.isEmpty())
        out.push_back({QStringLiteral("colorbalance"),
                       {QStringLiteral("rs"), QStringLiteral("gs"), QStringLiteral("bs")}});
    if (o.rotateEnabled) {
        const Filter transpose{QStringLiteral("transpose"), {positional}};
        switch (o.rotateMode) {
        case RotateMode::Clockwise90:
        case RotateMode::CounterClockwise90:
            out.push_back(transpose);
            break;
        case RotateMode::UpsideDown:
            out.push_back(transpose);
            out.push_back(transpose);
            break;
        case RotateMode::FlipHorizontal:
            out.push_back({QStringLiteral("hflip"), {}});
            break;
        case RotateMode::FlipVertical:
            out.push_back({QStringLiteral("vflip"), {}});
            break;
        case RotateMode::NoRotation:
            break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The arguments, NUL-separated.
    QStringList arguments;
    for (const QByteArray &part :
         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0'))
        arguments << QString::fromUtf8(part);
    QString error;
    const auto options = parseCliArguments(arguments, QStringLiteral("/tmp/out"), error);
    if (!options)
        return 0;

    const FilterChain chain =
        buildFilterChain(options->filters, [](const QString &) { return true; });
    const std::vector<Filter> expected = expectedFilters(options->filters);
    if (expected.empty() != chain.filterGraph.isEmpty())
        std::abort();
    if (!expected.empty()) {
        const std::vector<Filter> got = readGraph(chain.filterGraph);
        if (got.size() != expected.size())
            std::abort();
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i].name != expected[i].name || got[i].keys != expected[i].keys)
                std::abort();
    }

    EncodeRequest request;
    request.inputPath = options->files.value(0);
    request.outputPath = options->settings.destination + QStringLiteral("/out.") +
                         options->settings.profile.extension();
    request.profile = options->settings.profile;
    request.openH264 = options->settings.openH264;
    request.filters = chain;
    const EncoderCommand command = buildEncoderCommand(QStringLiteral("ffmpeg"), request);
    // Every argument is a switch of the builder's own, the value that
    // follows such a switch, or a "file:" path; the filter graph given to
    // the encoder starts with the chain's and reads as a graph.
    static const QStringList plainSwitches = {QStringLiteral("-y"), QStringLiteral("-i"),
                                              QStringLiteral("-vn")};
    static const QStringList valueSwitches = {QStringLiteral("-vf"),
                                              QStringLiteral("-filter_complex"),
                                              QStringLiteral("-vcodec"),
                                              QStringLiteral("-pix_fmt"),
                                              QStringLiteral("-force_key_frames"),
                                              QStringLiteral("-hls_playlist_type"),
                                              QStringLiteral("-hls_segment_filename"),
                                              QStringLiteral("-f")};
    const QStringList &args = command.arguments;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &argument = args[i];
        if (argument.startsWith(QLatin1String("file:")) || plainSwitches.contains(argument))
            continue;
        if (!valueSwitches.contains(argument) || i + 1 >= args.size())
            std::abort();
        const QString &value = args[++i];
        // The muxer is the profile's, whatever the output's name.
        if (argument == QLatin1String("-f") && value != request.profile.muxer())
            std::abort();
        if (argument == QLatin1String("-vf") || argument == QLatin1String("-filter_complex")) {
            if (!value.startsWith(chain.filterGraph))
                std::abort();
            readGraph(value);
        }
    }
    if (!args.contains(QStringLiteral("file:") + request.inputPath) ||
        args.last() != QStringLiteral("file:") + request.outputPath)
        std::abort();
    return 0;
}
