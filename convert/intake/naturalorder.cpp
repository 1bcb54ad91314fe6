#include "convert/intake/naturalorder.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Compares the digit runs starting at i and j by value; advances both.
// Leading zeros are skipped for the value and counted for the tie-break.
int compareNumbers(QStringView a, qsizetype &i, QStringView b, qsizetype &j, int &zeroTie)
{
    qsizetype za = 0, zb = 0;
    while (i < a.size() && a[i] == u'0' && i + 1 < a.size() && isDigit(a[i + 1]))
        ++i, ++za;
    while (j < b.size() && b[j] == u'0' && j + 1 < b.size() && isDigit(b[j + 1]))
        ++j, ++zb;
    qsizetype ei = i, ej = j;
    while (ei < a.size() && isDigit(a[ei]))
        ++ei;
    while (ej < b.size() && isDigit(b[ej]))
        ++ej;
    const qsizetype la = ei - i, lb = ej - j;
    int result = la < lb ? -1 : la > lb ? 1 : 0;
    for (qsizetype k = 0; result == 0 && k < la; ++k)
        result = a[i + k].unicode() < b[j + k].unicode()   ? -1
                 : a[i + k].unicode() > b[j + k].unicode() ? 1
                                                           : 0;
    if (zeroTie == 0 && za != zb)
        zeroTie = za < zb ? -1 : 1; // "7" before "007"
    i = ei;
    j = ej;
    return result;
}

} // namespace

int naturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    int zeroTie = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int byNumber = compareNumbers(a, i, b, j, zeroTie))
                return byNumber;
            continue;
        }
        const char16_t ca = a[i].toCaseFolded().unicode();
        const char16_t cb = b[j].toCaseFolded().unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    if (zeroTie)
        return zeroTie;
    return a.compare(b); // differ only in case: a stable, total order
}
