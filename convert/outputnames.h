#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

// The output names of one run. Like UniqueFileName it hands out `path` or
// the first free "base (n).ext", but it remembers per folder and base name
// where the search stopped and which names its entries still hold, so
// entries running side by side never get the same name and a thousand
// same-named inputs cost a thousand checks, not half a million.
class OutputNames
{
public:
    // `isFree` tells whether a name may be taken; by default: no file there.
    explicit OutputNames(std::function<bool(const QString &)> isFree = {});

    QString reserve(const QString &path);
    // The entry that held `output` has ended. A name it left no file under
    // may be handed out again, as the one-at-a-time search would.
    void release(const QString &output);
    void clear();

private:
    struct Family
    {
        qint64 next = 1; // 1 is the name as given, n > 1 is "base (n).ext"
        QSet<qint64> held;
    };
    struct Held
    {
        QString family;
        qint64 number = 1;
    };
    std::function<bool(const QString &)> m_isFree;
    QHash<QString, Family> m_families;
    QHash<QString, Held> m_held;
};
