#pragma once

#include "convert/filters/filterchain.h"
#include "convert/filters/filterflag.h"
#include "convert/format/enumwords.h"

#include <QList>
#include <QString>

// Every filter value the options panel shows, the command line sets and the
// settings store keeps is one row of filterFields(): the panel, the options
// memory and the command line are all made from it.

// Switch: the group's own check box. Check: another check box of the group.
// Color: a text the encoder reads as a colour. Seconds: a time. Unit: a fade's
// FadeUnit.
enum class FieldKind { Switch, Number, Text, Rotation, Color, Check, Seconds, Unit };

// The filter a field belongs to: its switch turns the group's other fields on.
enum class FilterGroup { Resize, Crop, Pad, Overlay, Text, FadeIn, FadeOut, ColorBalance, Rotate };

struct FilterField
{
    const char *key;   // the FilterOptions member's name, and the panel control's objectName
    const char *label; // the panel's caption
    FieldKind kind;
    FilterGroup group;
    int min = 0; // Number only
    int max = 0;
    int defaultNumber = 0;             // Number, and the Rotation's RotateMode
    const char *defaultText = nullptr; // Text
    // The option that sets the field. Check, Seconds and Unit fields are
    // set by the option's own form (FilterFlag::special), not by a part of
    // the value of their own.
    const FilterFlag *flag = nullptr;
    bool optionalOnCommandLine = false; // may be left off the end of the option's value
    const char *settingsKey = nullptr;
    // The member of FilterOptions that holds the value; the one of the kind.
    bool FilterOptions::*on = nullptr;
    int FilterOptions::*number = nullptr;
    QString FilterOptions::*text = nullptr;
    RotateMode FilterOptions::*rotation = nullptr;
    bool FilterOptions::*check = nullptr;
    double FilterOptions::*seconds = nullptr; // Seconds, with its range and default:
    double minSeconds = 0;
    double maxSeconds = 0;
    double defaultSeconds = 0;
    FadeUnit FilterOptions::*unit = nullptr;
    // Shown only while the group's unit is `shownIn`, when set.
    FadeUnit FilterOptions::*unitOf = nullptr;
    FadeUnit shownIn = FadeUnit::Frames;
    // Used only while this check box of the group is on, when set.
    bool FilterOptions::*needs = nullptr;
    // How a message names the field, when it is checked before a run (Color).
    const char *messageName = nullptr;
    // What the panel's tooltip says of it, when anything.
    const char *toolTip = nullptr;
};

struct RotationChoice
{
    RotateMode mode;
    const char *name;  // on the command line
    const char *label; // in the panel
};

const QList<FilterField> &filterFields();

// A member of FilterOptions that a field holds, of any of the fields' types,
// so that a field is named by its member and a wrong name does not compile.
struct FieldMember
{
    constexpr FieldMember() = default;
    constexpr FieldMember(bool FilterOptions::*member) : flag(member) {}
    constexpr FieldMember(int FilterOptions::*member) : number(member) {}
    constexpr FieldMember(QString FilterOptions::*member) : text(member) {}
    constexpr FieldMember(RotateMode FilterOptions::*member) : rotation(member) {}
    constexpr FieldMember(double FilterOptions::*member) : seconds(member) {}
    constexpr FieldMember(FadeUnit FilterOptions::*member) : unit(member) {}

    bool FilterOptions::*flag = nullptr; // a Switch's or a Check's
    int FilterOptions::*number = nullptr;
    QString FilterOptions::*text = nullptr;
    RotateMode FilterOptions::*rotation = nullptr;
    double FilterOptions::*seconds = nullptr;
    FadeUnit FilterOptions::*unit = nullptr;
};
// The field that holds the member; null when none does.
const FilterField *fieldOf(FieldMember member);
const QList<RotationChoice> &rotationChoices();
// The command-line options, in the order of the table.
QList<const FilterFlag *> filterFlags();
// The fields an option sets, in the order of its value; its group's switch
// is not among them.
QList<const FilterField *> flagFields(const FilterFlag *flag);
// The switch of a group.
const FilterField &groupSwitch(FilterGroup group);

// The first colour of a filter that is on which the encoder would not read,
// as one sentence naming the field and saying why; empty when there is none.
QString colorFieldProblem(const FilterOptions &options);

// The unit's name in the settings store and the panel: "Frames", "Seconds".
template <> const QList<EnumWord<FadeUnit>> &EnumWords<FadeUnit>::rows();
template <> const char *EnumWords<FadeUnit>::context();
using FadeUnitWords = EnumWords<FadeUnit>;

// The filter values the options panel starts with.
FilterOptions defaultFilterOptions();
