/*
 * A combo box for a text run option: the option's fixed rules, then an asking item, with at most
 * one item for written words inserted just before the asking item. showWords changes the box
 * quietly. onActivated emits wordsChosen when a fixed pick changes the words, or when the user
 * writes words the option accepts.
 */
#include "ui/trackrulebox.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <utility>

namespace {

QString menuText(const char *text)
{
    return QCoreApplication::translate("MainActions", text).remove(u'&');
}

} // namespace

TrackRuleBox::TrackRuleBox(RunOptionId id, QWidget *parent) : QComboBox(parent), m_id(id)
{
    const RunOption &option = runOption(id);
    // textItems ends at an item with null words, and m_fixed counts the fixed items. A null list
    // gives none.
    for (const RunTextItem *item = option.textItems; item && item->words; ++item, ++m_fixed)
        addItem(menuText(item->caption), QLatin1String(item->words));
    // The last item asks; its data stays empty.
    addItem(menuText(option.askCaption));
    connect(this, &QComboBox::activated, this, &TrackRuleBox::onActivated);
    showWords(option.defaultText());
}

void TrackRuleBox::showWords(const QString &words)
{
    m_words = words;
    // The blocker keeps the item and index changes made here from emitting any of the box's
    // signals.
    const QSignalBlocker quiet(this);
    // Languages written earlier stand between the fixed rules and the asking item.
    if (count() > m_fixed + 1)
        removeItem(m_fixed);
    const int fixed = findData(words);
    if (fixed >= 0) {
        setCurrentIndex(fixed);
        return;
    }
    insertItem(m_fixed, words, words);
    setCurrentIndex(m_fixed);
}

void TrackRuleBox::onActivated(int index)
{
    const QString data = itemData(index).toString();
    if (!data.isEmpty()) {
        // std::exchange stores the new words and returns the old ones. Picking the item already
        // shown emits nothing.
        if (data != std::exchange(m_words, data))
            emit wordsChosen(data);
        return;
    }
    const RunOption &option = runOption(m_id);
    const QString before = m_words;
    bool ok = false;
    const QString written =
        QInputDialog::getText(this, menuText(option.menuText), menuText(option.askPrompt),
                              QLineEdit::Normal, m_words, &ok);
    RunSettings check;
    // Accepted words are normalized through a scratch RunSettings and emitted even when unchanged.
    // A dismissed dialog or rejected words re-show the earlier words, which moves the selection
    // off the asking item.
    if (ok && option.setText(check, written)) {
        showWords(option.getText(check));
        emit wordsChosen(m_words);
    } else {
        showWords(before);
    }
}
