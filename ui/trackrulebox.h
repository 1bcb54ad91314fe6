#pragma once

#include "convert/run/runoptions.h"

#include <QComboBox>

// A drop-down of one track rule (Audio Tracks, Subtitles) as the Settings
// menu offers it: the menu's fixed rules, the languages written last, and
// an item that asks for other languages. It holds no rule of its own: the
// owner shows the menu's words in it and hands on what is chosen.
class TrackRuleBox : public QComboBox
{
    Q_OBJECT
public:
    TrackRuleBox(RunOptionId id, QWidget *parent);
    Q_DISABLE_COPY_MOVE(TrackRuleBox)

    RunOptionId optionId() const { return m_id; }
    // Shows `words` ("all", "fra,eng"), without a signal.
    void showWords(const QString &words);
    QString words() const { return m_words; }

signals:
    // A rule picked or written here, in the rule's own words.
    void wordsChosen(const QString &words);

private:
    void onActivated(int index);

    RunOptionId m_id;
    int m_fixed = 0; // the menu's fixed rules, first in the list
    QString m_words;
};
