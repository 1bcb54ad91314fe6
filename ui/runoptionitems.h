#pragma once

#include <QString>

class QActionGroup;
class QWidget;
struct RunOption;

// A Text option's submenu items (its fixed rules, then an asking item).

// Checks the item of `words`, or the asking item holding them.
void showTextWords(QActionGroup *group, const RunOption &option, const QString &words);

// The asking item, triggered: asks for the words once, however many listen
// to the group, and leaves the answer in its "given" property (none when
// dismissed, the rule then as it was). Words chosen in another window come
// as "preset", and nothing is asked.
void askTextWords(QActionGroup *group, const RunOption &option, QWidget *parent);
