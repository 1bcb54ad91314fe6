/*
 * Builds an output file name from a pattern of literal text and {word} placeholders. piecesOf
 * splits the pattern into pieces and reports the first problem. namePatternError and
 * namePatternNeedsFacts reuse it to check a pattern and to tell whether it uses a field marked as
 * needing facts (width, height, date). fileNameFromPattern joins the field texts, and fitBase then
 * strips characters unfit in one name as well as leading dots and spaces. It also cuts the base so
 * that base, dot and extension stay within 255 UTF-8 bytes, falling back to the name field and
 * then to "output".
 */
#include "convert/output/namepattern.h"

#include <QCoreApplication>

namespace {

// The longest name most Linux file systems take, in bytes.
constexpr qsizetype kLongestFileName = 255;

enum class Placeholder { Name, Ext, Profile, Width, Height, Quality, Date, Folder };

struct PlaceholderRow
{
    Placeholder placeholder;
    const char *word;
    bool needsFacts;
};

// needsFacts marks the fields whose text is empty unless NameFields carries a width, height or
// date.
constexpr PlaceholderRow kPlaceholders[] = {
    {Placeholder::Name, "name", false},       {Placeholder::Ext, "ext", false},
    {Placeholder::Profile, "profile", false}, {Placeholder::Width, "width", true},
    {Placeholder::Height, "height", true},    {Placeholder::Quality, "quality", false},
    {Placeholder::Date, "date", true},        {Placeholder::Folder, "folder", false},
};

// The match is case-sensitive, so {Name} is an unknown placeholder.
const PlaceholderRow *placeholderNamed(QStringView word)
{
    for (const PlaceholderRow &row : kPlaceholders)
        if (word == QLatin1String(row.word))
            return &row;
    return nullptr;
}

// One piece of a pattern: literal text, or a placeholder.
struct Piece
{
    QString text;
    const PlaceholderRow *placeholder = nullptr;
};

// The pieces, or the error.
QList<Piece> piecesOf(const QString &pattern, QString &error)
{
    QList<Piece> pieces;
    qsizetype at = 0;
    while (at < pattern.size()) {
        // Only "{" starts a placeholder; a lone "}" outside braces stays literal text.
        const qsizetype open = pattern.indexOf(u'{', at);
        if (open < 0) {
            pieces.append({pattern.mid(at)});
            break;
        }
        if (open > at)
            pieces.append({pattern.mid(at, open - at)});
        // The first "}" after the "{" closes it, so "{na{me}" reads the word "na{me" and is
        // refused as unknown.
        const qsizetype close = pattern.indexOf(u'}', open);
        if (close < 0) {
            error = QCoreApplication::translate("NamePattern",
                                                "The name pattern has a \"{\" that is not closed.");
            return {};
        }
        const QString word = pattern.mid(open + 1, close - open - 1);
        const PlaceholderRow *row = placeholderNamed(word);
        if (!row) {
            error = QCoreApplication::translate(
                        "NamePattern",
                        "The name pattern has an unknown placeholder {%1}; known are %2.")
                        .arg(word, namePlaceholders().join(QStringLiteral(", ")));
            return {};
        }
        pieces.append({QString(), row});
        at = close + 1;
    }
    // Only literal pieces are checked for "/"; field texts are cleaned later by safeText.
    for (const Piece &piece : pieces) {
        if (piece.text.contains(u'/')) {
            error = QCoreApplication::translate(
                "NamePattern", "The name pattern makes a file name: it cannot hold \"/\".");
            return {};
        }
    }
    // An empty or all-space pattern still returns its pieces, but with the error set.
    if (pattern.trimmed().isEmpty())
        error = QCoreApplication::translate("NamePattern", "The name pattern is empty.");
    return pieces;
}

// A field's text as part of one file name: no folder separator, no control
// character.
QString safeText(QString text)
{
    for (QChar &c : text)
        if (c == u'/' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u'_';
    return text;
}

QString fieldText(Placeholder placeholder, const NameFields &fields)
{
    // A width or height of zero or less gives empty text rather than "0".
    const auto number = [](int value) { return value > 0 ? QString::number(value) : QString(); };
    switch (placeholder) {
    case Placeholder::Name:
        return fields.name;
    case Placeholder::Ext:
        return fields.ext;
    case Placeholder::Profile:
        return fields.profile;
    case Placeholder::Width:
        return number(fields.width);
    case Placeholder::Height:
        return number(fields.height);
    case Placeholder::Quality:
        return fields.quality;
    case Placeholder::Date:
        // An invalid date gives empty text.
        return fields.date.isValid() ? fields.date.toString(Qt::ISODate) : QString();
    case Placeholder::Folder:
        return fields.folder;
    }
    return QString();
}

// Cut to at most `bytes` in UTF-8, never inside a character.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    QString cut = text;
    // One UTF-16 unit is chopped at a time, together with the high half of a pair, until the UTF-8
    // size fits: with bytes = 3, "abé" (4 bytes) becomes "ab".
    while (!cut.isEmpty() && cut.toUtf8().size() > bytes) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

// A made base fit to stand before ".ext" as one visible name.
QString fitBase(QString base, const QString &extension)
{
    base = safeText(base);
    // A leading dot hides the file, and the run's partial outputs are hidden
    // names of their own.
    // Spaces at the ends are what an empty field leaves, not a name's; a
    // dot after such a space would lead again.
    qsizetype start = 0;
    // Leading dots and spaces are skipped together, so " .x" becomes "x".
    while (start < base.size() && (base.at(start) == u'.' || base.at(start).isSpace()))
        ++start;
    base = base.mid(start).trimmed();
    // The limit is 255 bytes less the dot and the extension's bytes, so for "mkv" the base may
    // have 251; trimming again drops a space the cut left at the end.
    return cutToBytes(base, kLongestFileName - 1 - extension.toUtf8().size()).trimmed();
}

} // namespace

QString defaultNamePattern()
{
    return QStringLiteral("{name}");
}

QStringList namePlaceholders()
{
    QStringList words;
    for (const PlaceholderRow &row : kPlaceholders)
        words << QString(u'{' + QLatin1String(row.word) + u'}');
    return words;
}

QString namePatternError(const QString &pattern)
{
    QString error;
    // Only the error is kept; the pieces are thrown away.
    piecesOf(pattern, error);
    return error;
}

bool namePatternNeedsFacts(const QString &pattern)
{
    QString error;
    for (const Piece &piece : piecesOf(pattern, error))
        if (piece.placeholder && piece.placeholder->needsFacts)
            return error.isEmpty();
    return false;
}

QString fileNameFromPattern(const QString &pattern, const NameFields &fields,
                            const QString &extension)
{
    QString error;
    const QList<Piece> pieces = piecesOf(pattern, error);
    QString base;
    // A broken pattern leaves the base empty, so it falls back to the name field below.
    if (error.isEmpty())
        for (const Piece &piece : pieces)
            base +=
                piece.placeholder ? fieldText(piece.placeholder->placeholder, fields) : piece.text;
    base = fitBase(base, extension);
    // A pattern of only "{date}" with no date gives an empty base, so the input's name is used
    // instead.
    if (base.isEmpty())
        base = fitBase(fields.name, extension);
    if (base.isEmpty())
        base = QStringLiteral("output");
    return base + u'.' + extension;
}
