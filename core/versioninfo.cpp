/*
 * Writes and reads the version block as line-based UTF-8 text, and answers queries about it from
 * the program file's ELF section. serializeVersionBlock emits, in order, the magic line, an
 * optional FIXED line, TRANSLATION lines, each STRINGTABLE header followed by its key=value
 * entries, then END. parseVersionBlock reads the same form and ignores lines it cannot use.
 * readExecutableVersionData and readFileVersionMs each read and parse the section again on every
 * call.
 */
#include "core/versioninfo.h"

#include "core/elfsection.h"

#include <QStringList>

#include <cerrno>
#include <system_error>

namespace {

const QString kMagic = QStringLiteral("AMBRELL-VERSIONINFO 1");

// Backslash, line feed and carriage return are escaped so that a value with line breaks stays on
// its one line; unescape reverses this.
QString escape(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescape(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash before any other character yields that character; a trailing lone backslash
        // is kept as it is.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString dotted(quint32 ms, quint32 ls)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ms >> 16)
        .arg(ms & 0xFFFF)
        .arg(ls >> 16)
        .arg(ls & 0xFFFF);
}

bool parseDotted(const QString &text, quint32 &ms, quint32 &ls)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    quint32 n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parts[i].toUInt(&ok);
        if (!ok || n[i] > 0xFFFF)
            return false;
    }
    ms = n[0] << 16 | n[1];
    ls = n[2] << 16 | n[3];
    return true;
}

[[noreturn]] void noData()
{
    throw std::system_error(ENODATA, std::generic_category());
}

} // namespace

QString translationKey(quint16 language, quint16 codePage)
{
    // Four lowercase hex digits each: 0x0409 and 0x04E4 give "040904e4".
    return QStringLiteral("%1%2")
        .arg(language, 4, 16, QLatin1Char('0'))
        .arg(codePage, 4, 16, QLatin1Char('0'));
}

QByteArray serializeVersionBlock(const VersionBlock &block)
{
    QString out = kMagic + u'\n';
    if (block.fixed)
        out += QStringLiteral("FIXED ") +
               dotted(block.fixed->fileVersionMS, block.fixed->fileVersionLS) + u' ' +
               dotted(block.fixed->productVersionMS, block.fixed->productVersionLS) + u'\n';
    // The whole line is upper-cased, so the hex digits come out in capitals: "TRANSLATION 0409
    // 04E4".
    for (const auto &[language, codePage] : block.translations)
        out += QStringLiteral("TRANSLATION %1 %2\n")
                   .arg(language, 4, 16, QLatin1Char('0'))
                   .arg(codePage, 4, 16, QLatin1Char('0'))
                   .toUpper();
    for (const auto &table : block.tables) {
        // The table key is written as stored, not normalised, which is why the reader compares
        // keys without regard to case.
        out += QStringLiteral("STRINGTABLE ") + table.key + u'\n';
        for (const auto &[key, value] : table.entries)
            out += key + u'=' + escape(value) + u'\n';
    }
    out += QStringLiteral("END\n");
    return out.toUtf8();
}

VersionBlock parseVersionBlock(const QByteArray &text)
{
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (lines.isEmpty() || lines.first() != kMagic)
        noData();
    VersionBlock block;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line == QLatin1String("END"))
            return block;
        if (line.startsWith(QLatin1String("FIXED "))) {
            const QStringList parts = line.mid(6).split(u' ');
            VersionBlock::Fixed fixed;
            // A malformed FIXED line is ignored, which leaves fixed unset rather than failing the
            // parse.
            if (parts.size() == 2 &&
                parseDotted(parts[0], fixed.fileVersionMS, fixed.fileVersionLS) &&
                parseDotted(parts[1], fixed.productVersionMS, fixed.productVersionLS))
                block.fixed = fixed;
        } else if (line.startsWith(QLatin1String("TRANSLATION "))) {
            const QStringList parts = line.mid(12).split(u' ');
            bool okLanguage = false, okCodePage = false;
            if (parts.size() == 2) {
                const uint language = parts[0].toUInt(&okLanguage, 16);
                const uint codePage = parts[1].toUInt(&okCodePage, 16);
                // Numbers above 0xFFFF are dropped, since they cannot fit the 16-bit fields.
                if (okLanguage && okCodePage && language <= 0xFFFF && codePage <= 0xFFFF)
                    block.translations.append({quint16(language), quint16(codePage)});
            }
        } else if (line.startsWith(QLatin1String("STRINGTABLE "))) {
            block.tables.append({line.mid(12), {}});
        } else if (!block.tables.isEmpty()) {
            const qsizetype eq = line.indexOf(u'=');
            // eq > 0 requires a non-empty key. The value keeps any later '=' because only the
            // first one splits the line.
            if (eq > 0)
                block.tables.last().entries.append({line.left(eq), unescape(line.mid(eq + 1))});
        }
    }
    noData(); // no END: truncated
}

void readExecutableVersionData(const QString &fileName, ExecutableVersionData &data)
{
    const VersionBlock block =
        parseVersionBlock(VersionInfo::readElfSection(fileName, kVersionSection));
    // A block with no translation cannot name a table, so it counts as missing data.
    if (block.translations.isEmpty())
        noData();
    // Only the first translation is used; any later ones are ignored.
    const auto [language, codePage] = block.translations.first();
    const QString key = translationKey(language, codePage);

    const VersionBlock::StringTable *table = nullptr;
    // If no table matches, table stays null and every query leaves its field unchanged.
    for (const auto &candidate : block.tables)
        if (candidate.key.compare(key, Qt::CaseInsensitive) == 0) {
            table = &candidate;
            break;
        }

    auto query = [table](const char *name, QString &field) {
        if (!table)
            return;
        // The first entry whose key matches wins.
        for (const auto &[entryKey, value] : table->entries)
            if (entryKey.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                field = value;
                return;
            }
    };
    query("CompanyName", data.companyName);
    query("FileDescription", data.fileDescription);
    query("FileVersion", data.fileVersion);
    query("InternalName", data.internalName);
    query("LegalCopyright", data.legalCopyright);
    query("LegalTrademarks", data.legalTrademarks);
    query("OriginalFileName", data.originalFileName);
    query("ProductName", data.productName);
    query("ProductVersion", data.productVersion);
    query("Comments", data.comments);
    query("PrivateBuild", data.privateBuild);
    query("SpecialBuild", data.specialBuild);
}

std::optional<quint32> readFileVersionMs(const QString &fileName)
{
    // Any read or parse error, including a missing section, is swallowed, so the caller simply
    // gets no version.
    try {
        const VersionBlock block =
            parseVersionBlock(VersionInfo::readElfSection(fileName, kVersionSection));
        if (block.fixed)
            return block.fixed->fileVersionMS;
    } catch (const std::system_error &) {
    }
    return std::nullopt;
}
