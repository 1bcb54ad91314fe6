/*
 * Reads a colour as typed into red, green, blue and alpha, or into a translated problem text when
 * it cannot be read. A colour is a name, "random", or hex digits with an optional "#" or "0x",
 * followed by an optional "@" alpha. Names are found by binary search in a table sorted by name.
 * colorValueText writes the channels back as "#RRGGBB" or "#RRGGBBAA".
 */
#include "convert/filters/colorvalue.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct NamedColor
{
    // Lower case is required because findName lowers the input and compares with qstrcmp, which is
    // case-sensitive.
    const char *name; // lower case
    unsigned rgb;
};

// The encoder's own table of names, in the order of the lower-case names.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370D8},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xD87093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

bool allHex(QStringView text)
{
    // True for an empty view, as std::all_of is. Callers check the length themselves: parseAlpha
    // rejects empty digits, and parseColorValue wants 6 or 8.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return QStringView(u"0123456789abcdefABCDEF").contains(c); });
}

const NamedColor *findName(const QString &name)
{
    // toLatin1 turns characters outside Latin-1 into '?', which no name holds, so such input finds
    // nothing.
    const QByteArray lower = name.toLower().toLatin1();
    // lower_bound requires the table to stay sorted in qstrcmp order. An entry out of place can
    // make it, or its neighbours, impossible to find.
    const auto at = std::lower_bound(std::begin(kNamedColors), std::end(kNamedColors), lower,
                                     [](const NamedColor &c, const QByteArray &n) {
                                         return qstrcmp(c.name, n.constData()) < 0;
                                     });
    // lower_bound returns the first name not below the input. The equality test rejects near
    // misses, so "dark" lands on "darkblue" and is refused.
    if (at == std::end(kNamedColors) || lower != at->name)
        return nullptr;
    return at;
}

// The part after "@": 0x and hex digits up to ff, or a number from 0 to 1.
bool parseAlpha(const QString &text, int &alpha)
{
    // Hex alpha needs "0x" and at least one digit, up to ff. allHex refuses anything toULongLong
    // might accept beyond plain hex digits, so "0x80" gives 128 and "0x100" fails.
    if (text.startsWith(QLatin1String("0x"))) {
        const QStringView digits = QStringView(text).mid(2);
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (digits.isEmpty() || !allHex(digits) || !ok || value > 255)
            return false;
        alpha = int(value);
        return true;
    }
    bool ok = false;
    // The C locale reads "0.5" the same in every user locale; a comma as the decimal mark is not
    // accepted.
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value < 0.0 || value > 1.0)
        return false;
    // Truncates rather than rounds: 0.5 gives 127 and 1.0 gives 255.
    alpha = int(255 * value);
    return true;
}

} // namespace

ColorValue parseColorValue(const QString &typed)
{
    ColorValue c;
    // Splits at the first '@'. Anything after it, including a second '@', is read as the alpha and
    // then fails to parse.
    const QString text = typed.trimmed();
    const qsizetype at = text.indexOf(u'@');
    const QString colour = at < 0 ? text : text.left(at);
    // A bad alpha returns at once with only the problem set; valid is not assigned on this path.
    if (at >= 0 && !parseAlpha(text.mid(at + 1), c.alpha)) {
        c.problem = QCoreApplication::translate(
            "ColorValue",
            "The alpha after \"@\" must be a number from 0.0 to 1.0 or 0x00 to 0xff.");
        return c;
    }
    // "#" strips one character, "0x" strips two, and a bare word strips none.
    const bool prefixed = colour.startsWith(u'#') || colour.startsWith(QLatin1String("0x"));
    const QString digits = colour.mid(colour.startsWith(u'#') ? 1 : prefixed ? 2 : 0);
    if (colour.isEmpty()) {
        c.problem = QCoreApplication::translate("ColorValue", "No colour is given.");
    } else if (!prefixed && colour.compare(QLatin1String("random"), Qt::CaseInsensitive) == 0) {
        c.random = true;
    } else if (prefixed || allHex(digits)) {
        // Like the encoder, a word of hex digits alone is read as a number too.
        if (!allHex(digits) || (digits.size() != 6 && digits.size() != 8)) {
            c.problem = QCoreApplication::translate(
                "ColorValue",
                "A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.");
            return c;
        }
        const uint value = digits.toUInt(nullptr, 16);
        // Eight digits are RRGGBBAA: the top 24 bits are the colour and the low byte is the alpha.
        // For example #FF000080 gives red 255 and alpha 128.
        const uint rgb = digits.size() == 8 ? value >> 8 : value;
        if (digits.size() == 8 && at < 0)
            c.alpha = int(value & 0xff);
        c.red = int(rgb >> 16 & 0xff);
        c.green = int(rgb >> 8 & 0xff);
        c.blue = int(rgb & 0xff);
    } else if (const NamedColor *named = findName(colour)) {
        c.red = int(named->rgb >> 16 & 0xff);
        c.green = int(named->rgb >> 8 & 0xff);
        c.blue = int(named->rgb & 0xff);
    } else {
        c.problem =
            QCoreApplication::translate("ColorValue", "No colour is named \"%1\".").arg(colour);
    }
    // Every branch that records no problem counts as valid, including "random", which sets no
    // channels.
    c.valid = c.problem.isEmpty();
    return c;
}

QString colorValueText(int red, int green, int blue, int alpha)
{
    // Each channel is written as two zero-padded hex digits and then upper-cased; this expects
    // each channel to be 0 to 255.
    QString text = QStringLiteral("#%1%2%3")
                       .arg(red, 2, 16, QLatin1Char('0'))
                       .arg(green, 2, 16, QLatin1Char('0'))
                       .arg(blue, 2, 16, QLatin1Char('0'));
    // Opaque colours leave out the alpha: (255,0,0,255) gives "#FF0000" and (255,0,0,128) gives
    // "#FF000080".
    if (alpha != 255)
        text += QStringLiteral("%1").arg(alpha, 2, 16, QLatin1Char('0'));
    return text.toUpper();
}
