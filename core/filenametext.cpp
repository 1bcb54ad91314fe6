/*
 * Converts file names between raw bytes and QString without loss. decodeFileName reads valid UTF-8
 * through validSequence and maps every other byte to a lone code unit in U+DC80..U+DCFF. Because
 * validSequence refuses encoded surrogates, real text never yields those units, and encodeFileName
 * turns them back into the exact bytes. isFaithfulFileName and escapeControls work on the decoded
 * text, one to check it and one to show it on a single line.
 */
#include "core/filenametext.h"

#include <algorithm>

namespace {

// Length of the valid UTF-8 sequence at `at`, or 0.
int validSequence(const QByteArray &bytes, qsizetype at, char32_t &codePoint)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar lead = byte(at);
    int length = 0;
    char32_t min = 0;
    // The lead byte's high bits choose the sequence length and its payload bits. min is the
    // smallest value that length may carry.
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, values above U+10FFFF and encoded surrogates are refused. For example, C0 80
    // gives code point 0, which is below min 0x80, so each byte is escaped on its own, as U+DCC0
    // and U+DC80.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendHex(QString &out, uint value)
{
    out += QStringLiteral("\\x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    // Most names are plain ASCII: a folder scan decodes every one of them.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        if (const int length = validSequence(bytes, at, codePoint)) {
            // Code points above U+FFFF need a surrogate pair in UTF-16.
            if (QChar::requiresSurrogates(codePoint)) {
                text += QChar(QChar::highSurrogate(codePoint));
                text += QChar(QChar::lowSurrogate(codePoint));
            } else {
                text += QChar(char16_t(codePoint));
            }
            at += length;
        } else {
            // Only bytes 0x80 to 0xFF reach this point, because any byte below 0x80 is a valid
            // sequence by itself, so the unit always lies in U+DC80..U+DCFF; 0xFF becomes U+DCFF.
            text += QChar(char16_t(0xDC00 + uchar(bytes.at(at))));
            ++at;
        }
    }
    return text;
}

QByteArray encodeFileName(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plain = 0; // start of the run of text not yet written
    // Writes the text from plain up to end as UTF-8, so runs of ordinary characters go through
    // toUtf8 in one piece.
    const auto flush = [&](qsizetype end) { bytes += text.mid(plain, end - plain).toUtf8(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A proper surrogate pair is stepped over as a whole, so its low half is never taken for
        // an escaped byte.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            flush(i);
            // U+DCFF minus 0xDC00 gives back the byte 0xFF.
            bytes += char(u - 0xDC00);
            plain = i + 1;
        }
    }
    flush(text.size());
    return bytes;
}

bool isFaithfulFileName(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar::ReplacementCharacter)
            return false;
        // A valid pair stands for a real character above U+FFFF.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // Any other surrogate, including the escaped bytes from decodeFileName, means the name was
        // not valid UTF-8.
        if (c.isSurrogate())
            return false;
    }
    return true;
}

QString escapeControls(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u < 0x20 || u == 0x7F)
            appendHex(out, u);
        else if (u >= 0x80 && u <= 0x9F)
            appendHex(out, 0xC2), appendHex(out, u);
        else if (u == 0x2028 || u == 0x2029) // line and paragraph separators
            appendHex(out, 0xE2), appendHex(out, 0x80), appendHex(out, 0xA8 + (u - 0x2028));
        else if (u >= 0xDC80 && u <= 0xDCFF)
            appendHex(out, u - 0xDC00);
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out += text.mid(i++, 2);
        else if (QChar::isSurrogate(u))
            out += QChar::ReplacementCharacter;
        else
            out += QChar(u);
    }
    return out;
}
