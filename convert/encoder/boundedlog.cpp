#include "convert/encoder/boundedlog.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

BoundedLog::BoundedLog(qsizetype limit) : m_limit(std::max<qsizetype>(limit, 1024)) {}

void BoundedLog::reset(const QString &firstLine)
{
    m_first = firstLine;
    m_tail.clear();
    m_tail.squeeze();
    m_dropped = 0;
    ++m_revision;
}

void BoundedLog::append(QStringView text)
{
    if (text.isEmpty())
        return;
    ++m_revision;
    if (text.size() >= m_limit) {
        m_dropped += m_tail.size() + text.size() - m_limit;
        m_tail = text.right(m_limit).toString();
        return;
    }
    m_tail += text;
    // Trimming only once a quarter more has piled up keeps the cost of the
    // front removal proportional to what is appended.
    if (m_tail.size() <= m_limit + m_limit / 4)
        return;
    qsizetype cut = m_tail.size() - m_limit;
    // Start the kept tail at a line's start when one is near.
    const qsizetype lineEnd = m_tail.indexOf(u'\n', cut);
    if (lineEnd >= 0 && lineEnd - cut < 4096)
        cut = lineEnd + 1;
    m_tail.remove(0, cut);
    m_dropped += cut;
}

QString BoundedLog::output() const
{
    if (m_dropped == 0)
        return m_tail;
    return QCoreApplication::translate("BoundedLog", "[earlier output left out: %1]\n")
               .arg(QLocale::c().formattedDataSize(m_dropped, 1,
                                                   QLocale::DataSizeTraditionalFormat)) +
           m_tail;
}

QString BoundedLog::text() const
{
    return m_first + u'\n' + output();
}

namespace {

bool isStatisticsLine(QStringView line)
{
    return line.contains(u"time=") && (line.startsWith(u"frame=") || line.startsWith(u"size="));
}

bool readsLikeError(QStringView line)
{
    static constexpr std::array<QStringView, 12> words = {
        u"error",     u"invalid", u"no such", u"unknown",           u"not found",     u"failed",
        u"could not", u"cannot",  u"unable",  u"permission denied", u"not supported", u"does not"};
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView word) { return line.contains(word, Qt::CaseInsensitive); });
}

// The run's own judgement of an output that the encoder wrote without
// complaint: it names the true reason, where the encoder's lines before it
// are at most warnings.
bool isOwnVerdict(QStringView line)
{
    //: How the run's own sentences about an output begin; each translated
    //: sentence must begin with the translation given here.
    static constexpr std::array<const char *, 4> openings = {
        QT_TRANSLATE_NOOP("BoundedLog", "The output "),
        QT_TRANSLATE_NOOP("BoundedLog", "The disk is full"),
        QT_TRANSLATE_NOOP("BoundedLog", "The encoder stopped responding"),
        QT_TRANSLATE_NOOP("BoundedLog", "The checker ")};
    // Also in English: a log written before the language changed.
    return std::any_of(openings.begin(), openings.end(), [&](const char *opening) {
        return line.startsWith(QLatin1String(opening)) ||
               line.startsWith(QCoreApplication::translate("BoundedLog", opening));
    });
}

} // namespace

QString lastMeaningfulLine(QStringView output)
{
    QStringView fallback;
    qsizetype end = output.size();
    while (end > 0) {
        qsizetype start = end;
        while (start > 0 && output[start - 1] != u'\n' && output[start - 1] != u'\r')
            --start;
        const QStringView line = output.mid(start, end - start).trimmed();
        end = start - 1;
        // The encoder's closing summary says nothing the lines before it don't.
        if (line.isEmpty() || isStatisticsLine(line) || line == u"Conversion failed!")
            continue;
        if (isOwnVerdict(line) || readsLikeError(line))
            return line.left(300).toString();
        if (fallback.isEmpty())
            fallback = line;
    }
    return fallback.left(300).toString();
}
