#include "cli/cliusage.h"

#include "cli/cliarguments.h"
#include "cli/clioptions.h"
#include "cli/filterflagreading.h"
#include "convert/filters/fieldcodec.h"

#include <QStringList>

namespace {

// Where the usage's descriptions start.
constexpr int kHelpColumn = 26;
constexpr int kHelpWidth = 80;

QString filterUsage()
{
    QString lines;
    for (const FilterFlag *flag : filterFlags()) {
        QString help = QLatin1String(flag->help);
        const QList<const FilterField *> fields = flagFields(flag);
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
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ')) {
        if (!line.isEmpty() && kHelpColumn + line.size() + 1 + word.size() > kHelpWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return (lines << line).join(u'\n');
}

QString usageBlock(const QString &head, const QString &description)
{
    const QString indent(kHelpColumn, u' ');
    QStringList lines = description.split(u'\n');
    for (QString &line : lines)
        line.prepend(indent);
    const QString indented = QStringLiteral("  ") + head;
    // At least two blanks between the option and its help.
    if (indented.size() + 2 > kHelpColumn)
        return indented + u'\n' + lines.join(u'\n') + u'\n';
    lines.first() = indented.leftJustified(kHelpColumn) + lines.first().mid(kHelpColumn);
    return lines.join(u'\n') + u'\n';
}

QString cliUsageShort()
{
    return QStringLiteral("usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
                          "       ambrell-cli --watch [OPTION]... FOLDER...\n"
                          "       ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...\n"
                          "       ambrell-cli --task DIR N | --status DIR | --finish DIR\n"
                          "Try 'ambrell-cli --help' for more information.\n");
}

QString cliUsage()
{
    return QStringLiteral(
               "usage: ambrell-cli [OPTION]... FILE|FOLDER...\n"
               "       ambrell-cli --watch [OPTION]... FOLDER...\n"
               "       ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...\n"
               "       ambrell-cli --task DIR N | --status DIR | --finish DIR\n"
               "Converts each FILE, and the video files under each FOLDER, with ffmpeg in the\n"
               "order given, and prints a line per file:\n"
               "the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,\n"
               "the output.\n"
               "\n"
               "Options (a value may also follow '=', as in --profile=mkv):\n"
               "%1"
               "\n"
               "Filters (each off unless given):\n"
               "%2"
               "\n"
               "COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for\n"
               "its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)\n"
               "may follow, as in red@0.5. Examples: --resize 640:360:fit,\n"
               "--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).\n"
               "\n"
               "With --chunks, a file that was cut short by a crash keeps its finished chunks:\n"
               "the same command run again encodes only those missing.\n"
               "\n"
               "Run the same command again with --keep-tree --existing=skip to finish an\n"
               "interrupted batch or to convert only what is new in a growing folder.\n"
               "\n"
               "A plan spreads a batch over hosts that share DIR and the files: --plan writes\n"
               "it (task numbers 0 to N-1), each host runs tasks with --task, --status tells\n"
               "what is done and what failed, --finish prints the report. --task exits 0\n"
               "when its file is OK or Exists (now or before), 1 otherwise.\n"
               "\n"
               "Exit status: 0 when every file is OK or Exists; 1 when one is not or the run\n"
               "was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the\n"
               "usual end: 0 when every file converted was OK or Exists, 1 when one was not or\n"
               "an encoder had to be stopped.\n")
        .arg(optionUsage(), filterUsage());
}
