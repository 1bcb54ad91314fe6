/*
 * Keeps the Settings menu's run-option items in step with values. A flag option is one checkable
 * action. Choice and count options are action groups, and the data of the checked action is the
 * value. A text option is a group of fixed words followed by one asking item, which is always the
 * group's last action. A text group keeps its state in dynamic properties: "words" holds the words
 * shown, "preset" holds words to take without asking, and "given" holds the asking item's last
 * answer, which onTextChosen's listeners read back. Words are always normalized through a scratch
 * RunSettings before they are compared or stored.
 */
#include "ui/runoptionitems.h"

#include "ui/mainactions.h"

#include "convert/run/runsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

// The Settings menu's run-option items as values: read, set, and told when
// the user picks one.

void showTextWords(QActionGroup *group, const RunOption &option, const QString &words)
{
    // A scratch RunSettings tests the words without touching any real settings. Words the option
    // rejects change nothing in the menu.
    RunSettings check;
    if (!option.setText(check, words))
        return;
    // The words as the rule writes them: "FR" is "fra".
    const QString normal = option.getText(check);
    // What a dismissed question goes back to.
    group->setProperty("words", normal);
    // The asking item is left out of the match, so the words it stored earlier never pass for a
    // fixed rule.
    const QList<QAction *> items = group->actions();
    for (QAction *item : items) {
        if (item != items.constLast() && item->data().toString() == normal) {
            item->setChecked(true);
            return;
        }
    }
    // No fixed rule matches, so the asking item takes the words as its data and shows them in its
    // caption. For example, a caption "Language..." with "fra" reads "Language: fra…".
    QAction *ask = items.constLast();
    ask->setData(normal);
    ask->setText(QCoreApplication::translate("MainActions", option.askCaption)
                     .replace(QLatin1String("..."), QStringLiteral(": ") + normal + u'…'));
    ask->setChecked(true);
}

void askTextWords(QActionGroup *group, const RunOption &option, QWidget *parent)
{
    // "preset" is read and cleared at once, so a preset from chooseText serves a single trigger
    // only.
    QVariant given = group->property("preset");
    group->setProperty("preset", QVariant());
    const QString before = group->property("words").toString();
    // The user is asked only when there is no preset. The dialog opens on the words shown now.
    if (!given.isValid()) {
        bool ok = false;
        const QString words = QInputDialog::getText(
            parent, QCoreApplication::translate("MainActions", option.menuText).remove(u'&'),
            QCoreApplication::translate("MainActions", option.askPrompt), QLineEdit::Normal, before,
            &ok);
        RunSettings check;
        // A dismissed dialog or rejected words leave `given` invalid.
        if (ok && option.setText(check, words))
            given = option.getText(check);
    }
    // With no answer, the group is redrawn with the earlier words, or with the option's default
    // when none were shown yet. This moves the check from the asking item back to the item of
    // those words.
    showTextWords(group, option,
                  given.isValid() ? given.toString()
                                  : (before.isEmpty() ? option.defaultText() : before));
    // "given" is written after the redraw. Listeners read either the normalized words or an
    // invalid value, which means dismissed.
    group->setProperty("given", given);
}

// A flag gives 1 or 0. Any other option gives the checked item's data, or the option's default
// when no item is checked.
int MainActions::value(RunOptionId id) const
{
    if (const QAction *item = flagItems.value(id))
        return item->isChecked() ? 1 : 0;
    const QAction *item = choiceGroups.value(id)->checkedAction();
    return item ? item->data().toInt() : runOption(id).defaultValue();
}

void MainActions::setValue(RunOptionId id, int value) const
{
    if (QAction *item = flagItems.value(id)) {
        item->setChecked(value != 0);
        return;
    }
    const QList<QAction *> items = choiceGroups.value(id)->actions();
    if (runOption(id).kind == RunOption::Kind::Count) {
        // A count group is indexed by value: value n checks the n-th item, clamped to the list. So
        // 0 checks the first item, and 99 with five items checks the fifth.
        items.at(std::clamp(value, 1, int(items.size())) - 1)->setChecked(true);
        return;
    }
    // Other groups are matched by data. A value that no item holds leaves the check as it was.
    for (QAction *item : items)
        if (item->data().toInt() == value)
            item->setChecked(true);
}

void MainActions::onChosen(RunOptionId id, QObject *context,
                           const std::function<void(int)> &chosen) const
{
    // A flag reports its checked state as 1 or 0, and a group reports the data of the triggered
    // item. Each connection is tied to `context` and ends when `context` is destroyed.
    if (QAction *item = flagItems.value(id)) {
        QObject::connect(item, &QAction::triggered, context, [chosen](bool on) { chosen(on); });
        return;
    }
    QObject::connect(choiceGroups.value(id), &QActionGroup::triggered, context,
                     [chosen](QAction *item) { chosen(item->data().toInt()); });
}

QString MainActions::textValue(RunOptionId id) const
{
    // For the asking item, this is the data showTextWords stored in it, so written words read back
    // the same way as fixed ones.
    const QAction *item = choiceGroups.value(id)->checkedAction();
    return item ? item->data().toString() : runOption(id).defaultText();
}

void MainActions::setTextValue(RunOptionId id, const QString &words) const
{
    // Sets the words without triggering anything, so no onTextChosen listener is told.
    showTextWords(choiceGroups.value(id), runOption(id), words);
}

// Acts as a user pick does: the item is triggered, so group listeners hear it. Words the option
// rejects do nothing.
void MainActions::chooseText(RunOptionId id, const QString &words) const
{
    const RunOption &option = runOption(id);
    RunSettings check;
    if (!option.setText(check, words))
        return;
    const QString normal = option.getText(check);
    QActionGroup *group = choiceGroups.value(id);
    const QList<QAction *> items = group->actions();
    for (QAction *item : items) {
        if (item != items.constLast() && item->data().toString() == normal) {
            item->trigger();
            return;
        }
    }
    // The asking item then takes these words without asking.
    group->setProperty("preset", normal);
    items.constLast()->trigger();
}

void MainActions::onTextChosen(RunOptionId id, QObject *context,
                               const std::function<void(const QString &)> &chosen) const
{
    QActionGroup *group = choiceGroups.value(id);
    QObject::connect(group, &QActionGroup::triggered, context, [group, chosen](QAction *item) {
        // A fixed item records its words in "words" here, because showTextWords does not run on
        // this path. The next dialog and the next dismissal depend on that property.
        if (item != group->actions().constLast()) {
            group->setProperty("words", item->data());
            chosen(item->data().toString());
            return;
        }
        // Asked once already, before the group told anyone.
        if (const QVariant given = group->property("given"); given.isValid())
            chosen(given.toString());
    });
}
