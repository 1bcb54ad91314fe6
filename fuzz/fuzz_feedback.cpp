// The feedback window's two tests on any text: the e-mail check agrees
// with a plain reading of its pattern, and a reply counts as "OK" only when
// nothing but blanks and line breaks surround the two letters.
#include "online/feedbacklogic.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

bool asciiAlnum(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool allOf(QStringView text, QStringView extra)
{
    for (const QChar c : text)
        if (!asciiAlnum(c) && !extra.contains(c))
            return false;
    return true;
}

// ^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+$ read by hand.
bool matchesPattern(const QString &email)
{
    if (email.count(u'@') != 1)
        return false;
    const qsizetype at = email.indexOf(u'@');
    const QStringView local = QStringView(email).left(at);
    const QStringView domain = QStringView(email).mid(at + 1);
    const qsizetype dot = domain.indexOf(u'.');
    if (local.isEmpty() || !allOf(local, u"_.+-") || dot <= 0)
        return false;
    const QStringView first = domain.left(dot);
    const QStringView rest = domain.mid(dot + 1);
    return allOf(first, u"-") && !rest.isEmpty() && allOf(rest, u"-.") && asciiAlnum(rest.back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (isValidEmail(text) != matchesPattern(text))
        std::abort();

    QString letters;
    for (const QChar c : text)
        if (c.unicode() > 32)
            letters += c;
    const bool onlyOkInside =
        letters == QLatin1String("OK") && trimControls(text) == QLatin1String("OK");
    if (isOkReply(text) != onlyOkInside)
        std::abort();
    return 0;
}
