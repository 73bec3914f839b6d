#include "textvalues/textutils.h"

#include <limits>

namespace textutils {

namespace {
bool isBlank(QChar c) { return c.unicode() <= 0x20; }
}  // namespace

QString Trim(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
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

int Pos(const QString& needle, const QString& s)
{
    if (needle.isEmpty())
        return 0;
    return int(s.indexOf(needle)) + 1;
}

std::optional<int> ReadInteger(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    if (i >= s.size())
        return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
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
    const qsizetype at = from.isEmpty() ? -1 : s.indexOf(from);
    if (at < 0)
        return s;
    QString result = s;
    result.replace(at, from.size(), to);
    return result;
}

QString ReplaceFirstIgnoreCase(const QString& s, const QString& from, const QString& to)
{
    const qsizetype at = from.isEmpty() ? -1 : s.indexOf(from, 0, Qt::CaseInsensitive);
    if (at < 0)
        return s;
    QString result = s;
    result.replace(at, from.size(), to);
    return result;
}

}  // namespace textutils
