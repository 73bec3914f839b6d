/*
 * Text helpers used by the text rules: blank trimming, ASCII-only upper-casing, accent stripping,
 * 0-based and 1-based searches, strict integer reading and first-occurrence replacement. Exact
 * searches run std::u16string_view::find over the string's UTF-16 buffer. The case-insensitive
 * search uses a hand-written loop only when both text and needle are plain ASCII, and hands every
 * other case to QString::indexOf so that folding matches Qt's. The helpers share no state and need
 * no call order.
 */
#include "textvalues/textutils.h"

#include <limits>
#include <string_view>

namespace textutils {

namespace {

// U+0020 and every C0 control count as blank; U+007F and U+00A0 do not.
bool isBlank(QChar c) { return c.unicode() <= 0x20; }

// Folds A-Z only, for example 'A' (0x41) plus 32 gives 'a' (0x61). Every other code unit is
// returned unchanged.
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Borrows s's buffer, so the view is valid only while that data lives.
std::u16string_view view(QStringView s) { return {s.utf16(), size_t(s.size())}; }

// A plain-ASCII text can only match a needle whose every character folds to
// ASCII: ASCII letters fold among themselves and nothing else folds to them
// but a few signs such as the Kelvin sign, which fold to ASCII themselves.
bool foldsOutsideAscii(QStringView needle)
{
    for (const QChar c : needle) {
        if (c.toCaseFolded().unicode() >= 0x80)
            return true;
    }
    return false;
}

}  // namespace

bool IsAscii(QStringView s)
{
    for (const char16_t c : view(s)) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// Example: "Ab-c" sets bits 0, 1 and 2, giving 7. Digits, signs and non-ASCII letters set no bit.
quint32 AsciiLetterMask(QStringView s)
{
    quint32 bits = 0;
    for (const char16_t c : view(s)) {
        if (c >= u'a' && c <= u'z')
            bits |= 1u << (c - u'a');
        else if (c >= u'A' && c <= u'Z')
            bits |= 1u << (c - u'A');
    }
    return bits;
}

qsizetype IndexOf(QStringView s, QStringView needle)
{
    // find returns 0 for an empty needle and npos when the needle is absent.
    const size_t at = view(s).find(view(needle));
    return at == std::u16string_view::npos ? -1 : qsizetype(at);
}

qsizetype IndexOfIgnoreCase(QStringView s, QStringView needle)
{
    // Empty needles, needles longer than the text and non-ASCII texts all go to Qt, so only an
    // ASCII text gets past this line.
    if (needle.isEmpty() || needle.size() > s.size() || !IsAscii(s))
        return s.indexOf(needle, 0, Qt::CaseInsensitive);
    // An ASCII text with a non-ASCII needle cannot match if any needle character folds outside
    // ASCII, so that case answers -1 without calling Qt.
    if (!IsAscii(needle)) {
        if (foldsOutsideAscii(needle))
            return -1;
        return s.indexOf(needle, 0, Qt::CaseInsensitive);
    }
    const char16_t* text = s.utf16();
    const char16_t* wanted = needle.utf16();
    const qsizetype length = needle.size();
    const char16_t first = asciiLower(wanted[0]);
    // last is the final start that leaves room for the whole needle: a text of 5 and a needle of 3
    // try starts 0 to 2.
    for (qsizetype i = 0, last = s.size() - length; i <= last; ++i) {
        if (asciiLower(text[i]) != first)
            continue;
        // k starts at 1 because the first character has already matched.
        qsizetype k = 1;
        while (k < length && asciiLower(text[i + k]) == asciiLower(wanted[k]))
            ++k;
        if (k == length)
            return i;
    }
    return -1;
}

void RemoveAll(QString& s, QStringView needle)
{
    // Only a needle that is found reaches QString::remove, so a text without it is not modified.
    if (!needle.isEmpty() && IndexOf(s, needle) >= 0)
        s.remove(needle.toString());
}

QString Trim(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    // Both loops stop at first, so an all-blank text yields an empty string.
    while (first < last && isBlank(s[first]))
        ++first;
    while (last > first && isBlank(s[last - 1]))
        --last;
    return s.mid(first, last - first);
}

QString TrimLeft(const QString& s)
{
    qsizetype first = 0;
    while (first < s.size() && isBlank(s[first]))
        ++first;
    return s.mid(first);
}

QString TrimRight(const QString& s)
{
    qsizetype last = s.size();
    while (last > 0 && isBlank(s[last - 1]))
        --last;
    return s.left(last);
}

QString UpperCaseAscii(const QString& s)
{
    QString result = s;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
    }
    return result;
}

QString UpperCase(const QString& s) { return s.toUpper(); }

QString WithoutAccents(const QString& s)
{
    // NFD splits an accented letter into a base letter and non-spacing marks, which the default
    // case then drops: 'é' becomes 'e' followed by U+0301.
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        switch (c.unicode()) {
        // These letters have no decomposition, so they are mapped by hand.
        case 0x0142: result += u'l'; break;  // ł
        case 0x0141: result += u'L'; break;  // Ł
        case 0x00DF: result += QStringLiteral("ss"); break;
        default:
            if (c.category() != QChar::Mark_NonSpacing)
                result += c;
        }
    }
    return result;
}

int Pos(const QString& needle, const QString& s)
{
    // An empty needle gives 0, the same value as not found.
    if (needle.isEmpty())
        return 0;
    // IndexOf's -1 becomes 0, and a hit at index 2 becomes position 3.
    return int(IndexOf(s, needle)) + 1;
}

std::optional<int> ReadInteger(const QString& s)
{
    qsizetype i = 0;
    // Only spaces are skipped here, not tabs. Trailing blanks make the text no integer.
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    // An empty text or a lone sign is no integer.
    if (i >= s.size())
        return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // Stopping just above 2147483648 keeps the long long from overflowing on long digit runs.
        // It still admits "-2147483648"; the int range check below rejects "+2147483648".
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

int StrToIntDef(const QString& s, int defaultValue)
{
    return ReadInteger(s).value_or(defaultValue);
}

QString ReplaceFirst(const QString& s, const QString& from, const QString& to)
{
    // An empty from returns s unchanged.
    const qsizetype at = from.isEmpty() ? -1 : IndexOf(s, from);
    if (at < 0)
        return s;
    QString result = s;
    result.replace(at, from.size(), to);
    return result;
}

QString ReplaceFirstIgnoreCase(const QString& s, const QString& from, const QString& to)
{
    const qsizetype at = from.isEmpty() ? -1 : IndexOfIgnoreCase(s, from);
    if (at < 0)
        return s;
    QString result = s;
    result.replace(at, from.size(), to);
    return result;
}

}  // namespace textutils
