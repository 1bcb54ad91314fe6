#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One row of an enum's word table: how a value is stored in the settings,
// written on the command line and shown in a menu.
template <typename E> struct EnumWord
{
    E value;
    const char *stored;         // the settings' value: "Number"
    const char *cli = nullptr;  // the command line's value; null: `stored` in lower case
    const char *menu = nullptr; // the menu item, translated in `context`; null: none
};

// An enum's words, read from its one table: a specialisation of
// EnumWords<E>::rows() (defined beside the enum) lists every value in the
// order the menu and the help show them.
template <typename E> class EnumWords
{
public:
    // The rows, in order; defined once per enum.
    static const QList<EnumWord<E>> &rows();
    // The translation context of the menu texts.
    static const char *context();

    static QList<E> all()
    {
        QList<E> values;
        for (const EnumWord<E> &row : rows())
            values << row.value;
        return values;
    }

    static QString stored(E value) { return QLatin1String(row(value).stored); }

    static QString cli(E value)
    {
        const EnumWord<E> &found = row(value);
        return found.cli ? QString::fromLatin1(found.cli) : stored(value).toLower();
    }

    static QString menu(E value)
    {
        const EnumWord<E> &found = row(value);
        return found.menu ? QCoreApplication::translate(context(), found.menu) : QString();
    }

    // Either word, in any letter case.
    static std::optional<E> parse(QStringView text)
    {
        for (const EnumWord<E> &each : rows())
            if (text.compare(stored(each.value), Qt::CaseInsensitive) == 0 ||
                text.compare(cli(each.value), Qt::CaseInsensitive) == 0)
                return each.value;
        return std::nullopt;
    }

    // The settings' word exactly as this program writes it, for values where
    // another letter case is not one it wrote.
    static std::optional<E> parseStored(QStringView text)
    {
        for (const EnumWord<E> &each : rows())
            if (text == QLatin1String(each.stored))
                return each.value;
        return std::nullopt;
    }

    // The command line's words joined by '|', for the help: "quick|full|none".
    static QString cliChoices()
    {
        QStringList words;
        for (const EnumWord<E> &each : rows())
            words << cli(each.value);
        return words.join(u'|');
    }

private:
    static const EnumWord<E> &row(E value)
    {
        for (const EnumWord<E> &each : rows())
            if (each.value == value)
                return each;
        // Every value has a row; the first stands in for a cast from a bad number.
        return rows().constFirst();
    }
};
