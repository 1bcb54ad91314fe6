/*
 * Builds the one-line summary of enabled filters. activeFiltersText walks the caller's tabs in
 * their order and checks each group's switch through the field table. For each enabled group it
 * either names a fade as its own item or gathers a short detail from detail(). Each tab with any
 * other filter on becomes one item of its caption plus those details, and the items are joined
 * with commas.
 */
#include "convert/filters/activefilters.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Long texts are cut: the line names the filter, the tab shows the rest.
constexpr qsizetype kMostTextCharacters = 24;

QString size(int width, int height)
{
    return QString::number(width) + u'\u00d7' + QString::number(height);
}

QString quoted(QString text)
{
    // Newlines become spaces so the line stays single. Text over 24 characters is cut to 23 plus
    // an ellipsis, so a 30-character text shows as 23 characters and "…".
    text.replace(u'\n', u' ');
    if (text.size() > kMostTextCharacters)
        text = text.left(kMostTextCharacters - 1) + u'\u2026';
    return u'"' + text + u'"';
}

// How long a fade lasts, in its own unit.
QString fadeLength(FadeUnit unit, int frames, double fromSeconds, double toSeconds)
{
    // Seconds show the absolute span, so a reversed start and end still give a positive length;
    // 'g' with six digits drops trailing zeros, so 1.5 to 3 shows "1.5 s". In frames, the count
    // passed in is the fade's last frame, with the singular form for 1.
    if (unit == FadeUnit::Seconds)
        return QCoreApplication::translate("ActiveFilters", "%1 s")
            .arg(QString::number(std::abs(toSeconds - fromSeconds), 'g', 6));
    return frames == 1 ? QCoreApplication::translate("ActiveFilters", "1 frame")
                       : QCoreApplication::translate("ActiveFilters", "%1 frames").arg(frames);
}

// A fade is named on its own with its length: which one and how long is
// what a user checks before a long batch.
QString fadeName(const FilterOptions &o, FilterGroup group)
{
    if (group == FilterGroup::FadeIn)
        return QCoreApplication::translate("ActiveFilters", "Fade In %1")
            .arg(fadeLength(o.fadeInUnit, o.fadeInLastFrame, o.fadeInStartSeconds,
                            o.fadeInEndSeconds));
    return QCoreApplication::translate("ActiveFilters", "Fade Out %1")
        .arg(fadeLength(o.fadeOutUnit, o.fadeOutLastFrame, o.fadeOutStartSeconds,
                        o.fadeOutEndSeconds));
}

QString resizeDetail(const FilterOptions &o)
{
    const QString shown = size(o.resizeWidth, o.resizeHeight);
    // For example "640×360" alone, or "640×360 fit" and "640×360 fit without padding" when the
    // aspect is kept.
    if (!o.resizeKeepAspect)
        return shown;
    return shown + u' ' +
           (o.resizeNoPad ? QCoreApplication::translate("ActiveFilters", "fit without padding")
                          : QCoreApplication::translate("ActiveFilters", "fit"));
}

bool isOn(const FilterOptions &o, FilterGroup group)
{
    // Reads the group's switch through the member pointer held in the field table.
    return o.*groupSwitch(group).on;
}

// What the line says of a filter beside its tab's caption.
QString detail(const FilterOptions &o, FilterGroup group)
{
    switch (group) {
    case FilterGroup::Resize:
        return resizeDetail(o);
    case FilterGroup::Crop:
        return size(o.cropWidth, o.cropHeight);
    case FilterGroup::Pad:
        return size(o.padWidth, o.padHeight);
    case FilterGroup::Overlay:
        // Only the part after the last '/' is shown. With no slash, lastIndexOf gives -1 and
        // mid(0) keeps the whole name.
        return quoted(o.overlayImageFile.mid(o.overlayImageFile.lastIndexOf(u'/') + 1));
    case FilterGroup::Text:
        return quoted(o.textContent);
    case FilterGroup::FadeIn:
    case FilterGroup::FadeOut:
        break; // named on their own
    case FilterGroup::Rotate: {
        const auto &choices = rotationChoices();
        const auto choice = std::find_if(choices.begin(), choices.end(),
                                         [&o](const auto &c) { return c.mode == o.rotateMode; });
        // NoRotation has no choice, so an enabled rotation in that mode shows the caption alone.
        if (choice == choices.end())
            return {};
        // Uses the "FilterFields" context, matching the QT_TRANSLATE_NOOP marks in the field
        // table.
        return QCoreApplication::translate("FilterFields", choice->label);
    }
    case FilterGroup::ColorBalance:
        break;
    }
    return {};
}

} // namespace

QString activeFiltersText(const FilterOptions &options, const QList<FilterSheet> &sheets)
{
    QStringList names;
    for (const FilterSheet &sheet : sheets) {
        QStringList details;
        bool on = false;
        // Fades become items of their own and do not set `on`, so a tab holding only fades adds no
        // caption item.
        for (const FilterGroup group : sheet.groups) {
            if (!isOn(options, group))
                continue;
            if (group == FilterGroup::FadeIn || group == FilterGroup::FadeOut) {
                names << fadeName(options, group);
                continue;
            }
            on = true;
            if (const QString d = detail(options, group); !d.isEmpty())
                details << d;
        }
        if (!on)
            continue;
        // Examples: a one-filter tab gives "Caption 640×360". A tab of several filters gives
        // "Caption (W×H, W×H)". A rotation tab gives "Caption (90 degrees clockwise)". A filter
        // with no detail, such as colour balance, gives the caption alone.
        QString name = sheet.caption;
        // A tab of several filters, or a detail in words, in brackets.
        if (sheet.groups.size() > 1 || sheet.groups.contains(FilterGroup::Rotate))
            name += details.isEmpty()
                        ? QString()
                        : QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
        else if (!details.isEmpty())
            name += u' ' + details.join(u' ');
        names << name;
    }
    // When no tab adds an item and no fade is on, the line reads "Filters: none".
    return QCoreApplication::translate("ActiveFilters", "Filters: %1")
        .arg(names.isEmpty() ? QCoreApplication::translate("ActiveFilters", "none")
                             : names.join(QStringLiteral(", ")));
}
