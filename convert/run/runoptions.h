#pragma once

#include "convert/format/enumwords.h"
#include "convert/run/runsettings.h"

#include <QList>
#include <QString>

#include <optional>

// Every option of a run that the Settings menu offers, the settings store
// keeps or the command line sets is one row of runOptions(): the menu, the
// window's memory, the command line and its help are all made from it.

// Which encoder makes the video where the container takes H.264.
enum class EncoderChoice { Mpeg4, OpenH264 };
template <> const QList<EnumWord<EncoderChoice>> &EnumWords<EncoderChoice>::rows();
template <> const char *EnumWords<EncoderChoice>::context();

// An enum's words, seen through its values as numbers, so that one row type
// holds options of any enum.
struct RunChoices
{
    QList<int> (*values)();
    QString (*stored)(int value);
    QString (*cli)(int value);
    QString (*menu)(int value);
    std::optional<int> (*parse)(QStringView text);
    QString (*cliChoices)();
};

template <typename E> const RunChoices &runChoicesOf()
{
    using W = EnumWords<E>;
    static const RunChoices choices = {[] {
                                           QList<int> values;
                                           for (const E value : W::all())
                                               values << int(value);
                                           return values;
                                       },
                                       [](int value) { return W::stored(E(value)); },
                                       [](int value) { return W::cli(E(value)); },
                                       [](int value) { return W::menu(E(value)); },
                                       [](QStringView text) -> std::optional<int> {
                                           const std::optional<E> value = W::parse(text);
                                           return value ? std::optional<int>(int(*value))
                                                        : std::nullopt;
                                       },
                                       [] { return W::cliChoices(); }};
    return choices;
}

enum class RunOptionId {
    Encoder,
    Simultaneous,
    CheckOutputs,
    ShowErrors,
    CopyStreams,
    KeepTree,
    Existing,
    WhenFinished,
    Quality,
    Chunks,
    Audio,
    Subtitles
};

// A fixed item of a Text option's submenu: the rule's words and the caption.
struct RunTextItem
{
    const char *words;
    const char *caption;
};

struct RunOption
{
    // Flag: on or off. Choice: one of an enum's values. Count: a number of
    // things at once, 1 up to the processors in the menu. Text: a rule in
    // words ("all", "fra,eng"), from a few fixed items or written.
    enum class Kind { Flag, Choice, Count, Text };

    RunOptionId id;
    Kind kind;
    // Names the menu's parts: "<key>Action" for a flag, "<key>Menu" and
    // "<key>Group" for a submenu.
    const char *key;
    // A submenu item's objectName; %1 is the value's stored word or the number.
    const char *itemName;
    const char *menuText; // in the Settings menu; null: not there
    const char *toolTip;
    bool separatorBefore;
    // The store's "Settings" group keeps it as soon as it is chosen; null:
    // it is kept with the window's other options when the window closes.
    const char *settingsKey;
    const char *cliName;  // "copy-streams"; null: not on the command line
    const char *cliShort; // "j"; null: none
    // The value the help names ("N"); null: the choices' command-line words.
    const char *cliValue;
    // The --help description with its lines broken as shown; %1 is the default.
    const char *cliHelp;
    const RunChoices &(*choices)(); // Choice
    // The value in the settings of a run; null where the run does not read it.
    int (*get)(const RunSettings &settings);
    void (*set)(RunSettings &settings, int value);
    // What the store keeps of a value chosen; null: the value itself.
    int (*kept)(int value);
    // Text: the rule in the settings of a run, and set from words; false
    // when the words are not a rule of this option.
    QString (*getText)(const RunSettings &settings) = nullptr;
    bool (*setText)(RunSettings &settings, QStringView text) = nullptr;
    // Text: the submenu's fixed items, ended by one of null words; a last
    // item asks for other words.
    const RunTextItem *textItems = nullptr;
    const char *askCaption = nullptr;
    const char *askPrompt = nullptr;

    // The value a run starts with: the run settings' own, or the first choice.
    int defaultValue() const;
    // Text: the words a run starts with.
    QString defaultText() const;
};

// In the Settings menu's order.
const QList<RunOption> &runOptions();
const RunOption &runOption(RunOptionId id);
