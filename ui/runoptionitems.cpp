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
        items.at(std::clamp(value, 1, int(items.size())) - 1)->setChecked(true);
        return;
    }
    for (QAction *item : items)
        if (item->data().toInt() == value)
            item->setChecked(true);
}

void MainActions::onChosen(RunOptionId id, QObject *context,
                           const std::function<void(int)> &chosen) const
{
    if (QAction *item = flagItems.value(id)) {
        QObject::connect(item, &QAction::triggered, context, [chosen](bool on) { chosen(on); });
        return;
    }
    QObject::connect(choiceGroups.value(id), &QActionGroup::triggered, context,
                     [chosen](QAction *item) { chosen(item->data().toInt()); });
}

QString MainActions::textValue(RunOptionId id) const
{
    const QAction *item = choiceGroups.value(id)->checkedAction();
    return item ? item->data().toString() : runOption(id).defaultText();
}

void MainActions::setTextValue(RunOptionId id, const QString &words) const
{
    const RunOption &option = runOption(id);
    RunSettings check;
    if (!option.setText(check, words))
        return;
    // The words as the rule writes them: "FR" is "fra".
    const QString normal = option.getText(check);
    // What a dismissed question goes back to.
    choiceGroups.value(id)->setProperty("words", normal);
    const QList<QAction *> items = choiceGroups.value(id)->actions();
    for (QAction *item : items) {
        if (item != items.constLast() && item->data().toString() == normal) {
            item->setChecked(true);
            return;
        }
    }
    QAction *ask = items.constLast();
    ask->setData(normal);
    ask->setText(QCoreApplication::translate("MainActions", option.askCaption)
                     .replace(QLatin1String("..."), QStringLiteral(": ") + normal + u'…'));
    ask->setChecked(true);
}

void MainActions::onTextChosen(RunOptionId id, QObject *context,
                               const std::function<void(const QString &)> &chosen) const
{
    QActionGroup *group = choiceGroups.value(id);
    QObject::connect(
        group, &QActionGroup::triggered, context, [this, id, group, chosen](QAction *item) {
            if (item != group->actions().constLast()) {
                group->setProperty("words", item->data());
                chosen(item->data().toString());
                return;
            }
            const RunOption &option = runOption(id);
            QWidget *parent = group->parent() && group->parent()->isWidgetType()
                                  ? static_cast<QWidget *>(group->parent())
                                  : nullptr;
            const QString before = group->property("words").toString();
            bool ok = false;
            const QString words = QInputDialog::getText(
                parent, QCoreApplication::translate("MainActions", option.menuText).remove(u'&'),
                QCoreApplication::translate("MainActions", option.askPrompt), QLineEdit::Normal,
                before, &ok);
            RunSettings check;
            if (ok && option.setText(check, words)) {
                setTextValue(id, words);
                chosen(option.getText(check));
            } else {
                // Nothing new written: the rule stays as it was.
                setTextValue(id, before.isEmpty() ? option.defaultText() : before);
            }
        });
}
