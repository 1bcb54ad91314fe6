/*
 * Reads a filter flag's value from the command line into FilterOptions, and gives the form of that
 * value for the help. applyFilterFlag tries the flag's special reader first, then splits the value
 * at colons across the flag's fields and reads each part with readCommandLinePart. It turns the
 * filter group on only when the special reader finishes the value or the flag is the group's own
 * switch.
 */
#include "cli/filterflagreading.h"

#include "convert/filters/fieldcodec.h"

#include <QStringList>

namespace {

// TEXT[:N:N]: the text, a path, may hold colons itself; the numbers count
// only when all of them are numbers. Leaves the text alone in `parts`.
void takeTrailingNumbers(QStringList &parts, const QList<const FilterField *> &fields,
                         FilterOptions &f)
{
    // The numbers are matched from the end of parts, one for each field after the first.
    QList<int> numbers;
    if (parts.size() >= fields.size()) {
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const FilterField *field = fields[i];
            int n = 0;
            if (!readWholeNumber(parts[parts.size() - fields.size() + i], field->min, field->max,
                                 n))
                break;
            numbers << n;
        }
    }
    // The numbers are taken off only when every one of them read. Otherwise every part is joined
    // back into the text: with fields TEXT, N, N, "/x/a:b:3:4" gives the text "/x/a:b" and the
    // numbers 3 and 4.
    if (numbers.size() == fields.size() - 1) {
        parts.resize(parts.size() - numbers.size());
        for (qsizetype i = 1; i < fields.size(); ++i)
            f.*fields[i]->number = numbers[i - 1];
    }
    parts = QStringList{parts.join(u':')};
}

} // namespace

bool applyFilterFlag(const FilterFlag *flag, QString value, FilterOptions &f)
{
    const QList<const FilterField *> fields = flagFields(flag);
    const FilterField &onOff = groupSwitch(fields.constFirst()->group);
    // Done means the special reader took the whole value, so the group is switched on whatever the
    // flag. Bad rejects the value, and any other reading goes on to the fields.
    if (flag->special) {
        const FilterFlag::Reading reading = flag->special(value, f);
        if (reading == FilterFlag::Bad)
            return false;
        if (reading == FilterFlag::Done) {
            f.*onOff.on = true;
            return true;
        }
    }
    qsizetype required = 0;
    for (const FilterField *field : fields)
        required += field->optionalOnCommandLine ? 0 : 1;
    // One field takes the whole value, colons and all.
    QStringList parts = fields.size() == 1 ? QStringList{value} : value.split(u':');
    // Only a text first field that alone is required, with more fields after it, may hold colons.
    // Any other value needs at least as many parts as required fields, and no more parts than
    // there are fields.
    if (fields.constFirst()->kind == FieldKind::Text && required == 1 && fields.size() > 1)
        takeTrailingNumbers(parts, fields, f);
    else if (parts.size() < required || parts.size() > fields.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!readCommandLinePart(*fields[i], parts[i], f))
            return false;
    if (onOff.flag == flag)
        f.*onOff.on = true;
    return true;
}

QString filterValueName(const FilterFlag *flag)
{
    // A flag with a value name shows it; one without shows the rotation choices joined by '|'.
    if (*flag->valueName)
        return QLatin1String(flag->valueName);
    QStringList names;
    for (const RotationChoice &choice : rotationChoices())
        names << QLatin1String(choice.name);
    return names.join(u'|');
}
