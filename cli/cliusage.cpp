/*
 * Lays out the help text: each fixed paragraph is translated in the "CliUsage" context and broken
 * to 80 columns. Each option or filter comes as a block, with its head on the left and its
 * description from column 26. optionUsage walks cliOptions() through headOf and helpOf.
 * filterUsage walks filterFlags(), replacing %1, %2 and so on in each flag's help with the default
 * text of that flag's first, second and later fields. cliUsage joins these blocks with the fixed
 * paragraphs, and cliUsageShort gives only the synopsis and a pointer to --help.
 */
#include "cli/cliusage.h"

#include "cli/cliarguments.h"
#include "cli/clioptions.h"
#include "cli/filterflagreading.h"
#include "convert/filters/fieldcodec.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Where the usage's descriptions start.
constexpr int kHelpColumn = 26;
// Descriptions get the width less the help column: 80 - 26 = 54 columns each.
constexpr int kHelpWidth = 80;

// Each line of the text broken at blanks into lines of at most `width`: a
// translation may give a paragraph as one line.
QString wrapped(const QString &text, int width)
{
    QStringList out;
    // Breaks already in the text are kept, and each paragraph between them is wrapped on its own.
    for (const QString &paragraph : text.split(u'\n')) {
        // As it is when it fits, its indentation kept.
        if (paragraph.size() <= width) {
            out << paragraph;
            continue;
        }
        QString line;
        for (const QString &word : paragraph.split(u' ')) {
            // A word starts a new line only when the line so far is not empty and a blank plus the
            // word would pass the width. A single word longer than the width stays whole. With
            // width 10, "aaa bbb cccc dd" gives "aaa bbb" and "cccc dd".
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                out << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        out << line;
    }
    return out.join(u'\n');
}

// A paragraph of the usage in the user's language, fitted to the terminal's width.
QString usageText(const char *text)
{
    return wrapped(QCoreApplication::translate("CliUsage", text), kHelpWidth) + u'\n';
}

QString filterUsage()
{
    QString lines;
    for (const FilterFlag *flag : filterFlags()) {
        QString help = QCoreApplication::translate("CliHelp", flag->help);
        const QList<const FilterField *> fields = flagFields(flag);
        // The i-th field's default fills %(i+1), so a flag whose help names %1 and %2 shows its
        // first two fields' defaults.
        for (qsizetype i = 0; i < fields.size(); ++i)
            help.replace(u'%' + QString::number(i + 1), defaultText(*fields[i]));
        lines += usageBlock(QLatin1String(flag->name) + u' ' + filterValueName(flag),
                            wrappedForHelp(help));
    }
    return lines;
}

QString optionUsage()
{
    QString lines;
    for (const CliOption &option : cliOptions())
        lines += usageBlock(headOf(option), helpOf(option));
    return lines;
}

} // namespace

QString wrappedForHelp(const QString &text)
{
    return wrapped(text, kHelpWidth - kHelpColumn);
}

QString usageBlock(const QString &head, const QString &description)
{
    // Every description line starts at the help column; the first line's indentation is then
    // swapped for the head when the head fits.
    const QString indent(kHelpColumn, u' ');
    QStringList lines = description.split(u'\n');
    for (QString &line : lines)
        line.prepend(indent);
    const QString indented = QStringLiteral("  ") + head;
    // At least two blanks between the option and its help.
    if (indented.size() + 2 > kHelpColumn)
        return indented + u'\n' + lines.join(u'\n') + u'\n';
    // leftJustified pads the head to 26 columns, and mid(26) removes the indentation added above,
    // so the text stays at the same column.
    lines.first() = indented.leftJustified(kHelpColumn) + lines.first().mid(kHelpColumn);
    return lines.join(u'\n') + u'\n';
}

QString cliUsageShort()
{
    return usageText(QT_TRANSLATE_NOOP(
               "CliUsage", "usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
                           "       ambrell-cli --watch [OPTION]... FOLDER...\n"
                           "       ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...\n"
                           "       ambrell-cli --task DIR N | --status DIR | --finish DIR")) +
           usageText(
               QT_TRANSLATE_NOOP("CliUsage", "Try 'ambrell-cli --help' for more information."));
}

QString cliUsage()
{
    // The status words and the options' names stay as they are: scripts read
    // the former, and the latter are what is typed.
    return usageText(QT_TRANSLATE_NOOP(
               "CliUsage", "usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
                           "       ambrell-cli --watch [OPTION]... FOLDER...\n"
                           "       ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...\n"
                           "       ambrell-cli --task DIR N | --status DIR | --finish DIR")) +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "Converts each FILE, and the video files under each FOLDER, with ffmpeg in the\n"
               "order given, and prints a line per file:\n"
               "the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,\n"
               "the output.")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage", "Options (a value may also follow '=', as in --profile=mkv):")) +
           optionUsage() + u'\n' +
           usageText(QT_TRANSLATE_NOOP("CliUsage", "Filters (each off unless given):")) +
           filterUsage() + u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for\n"
               "its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)\n"
               "may follow, as in red@0.5. Examples: --resize 640:360:fit,\n"
               "--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "With --chunks, a file that was cut short by a crash keeps its finished chunks:\n"
               "the same command run again encodes only those missing.")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z\n"
               "pauses them and stops the program until it is continued (fg).")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "Run the same command again with --keep-tree --existing=skip to finish an\n"
               "interrupted batch or to convert only what is new in a growing folder.")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "A plan spreads a batch over hosts that share DIR and the files: --plan writes\n"
               "it (task numbers 0 to N-1), each host runs tasks with --task, --status tells\n"
               "what is done and what failed, --finish prints the report. --task exits 0\n"
               "when its file is OK or Exists (now or before), 1 otherwise.")) +
           u'\n' +
           usageText(QT_TRANSLATE_NOOP(
               "CliUsage",
               "Exit status: 0 when every file is OK or Exists; 1 when one is not or the run\n"
               "was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the\n"
               "usual end: 0 when every file converted was OK or Exists, 1 when one was not or\n"
               "an encoder had to be stopped."));
}
