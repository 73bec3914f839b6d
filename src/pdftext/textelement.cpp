#include "pdftext/textelement.h"

#include "pdftext/geometry.h"
#include "pdftext/textline.h"
#include "textvalues/amount.h"
#include "textvalues/dateordervote.h"
#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"
#include "textvalues/matchhelper.h"
#include "textvalues/textutils.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Dates and amounts stand at the start of a run; a prefix longer than this
// is description text that happens to parse.
constexpr int kMaxLeadingValueEnd = 20;

// Compact dates written without separators ('JAN05', '0105202', '05JAN2020')
// have one of these lengths; other lengths without "/", "-" or a space are
// numbers or codes.
bool isCompactDateLength(qsizetype length)
{
    return length == 5 || length == 7 || length == 9;
}

bool hasTwoDots(const QString& text)
{
    const qsizetype first = text.indexOf(u'.');
    return first >= 0 && text.indexOf(u'.', first + 1) >= 0;
}

// The one or two characters after the first sep read as a whole number of
// at least 0.
bool digitsFollow(const QString& text, QChar sep)
{
    const qsizetype at = text.indexOf(sep);
    if (at < 0)
        return false;
    const std::optional<int> value = textutils::ReadInteger(text.mid(at + 1, 2));
    return value.has_value() && *value >= 0;
}

// Matching keeps every letter of a text (it drops only marks and blanks and
// upper-cases), so a plain-ASCII text can read as NIL only when its letters
// are N, I and L; other texts go to the matcher.
bool mayReadNil(const QString& text)
{
    constexpr quint32 kNil = (1u << ('n' - 'a')) | (1u << ('i' - 'a')) | (1u << ('l' - 'a'));
    return !textutils::IsAscii(text) || textutils::AsciiLetterMask(text) == kNil;
}

// textutils::ReadInteger(textutils::Trim(text)) is above 0, read without the
// copies: the row walk asks it of every number it adds to a row.
bool isNumberAboveZero(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    const QStringView s = text.sliced(first, last - first);
    // ReadInteger skips leading blanks; the trimmed text has none.
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    if (i >= s.size())
        return false;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < u'0' || u > u'9')
            return false;
        value = value * 10 + (u - u'0');
        if (value > 2147483648LL)
            return false;
    }
    // A negative number or one past the int range is no number above 0.
    return !negative && value <= std::numeric_limits<int>::max() && value > 0;
}

// The second half of CheckIfAmount.
bool hasDecimalDigits(const QString& text)
{
    return digitsFollow(text, u'.') || digitsFollow(text, u',');
}

bool extractLeading(const QString& value, const std::function<bool(const QString&)>& accepts,
    QString& leading, QString& rest)
{
    const int last = static_cast<int>(std::min<qsizetype>(value.size(), kMaxLeadingValueEnd));
    for (int position = last; position >= 2; --position) {
        if (value.at(position - 1) != u' ')
            continue;
        const QString prefix = value.left(position - 1);
        if (accepts(prefix)) {
            leading = prefix;
            rest = textutils::Trim(value.mid(position));
            return true;
        }
    }
    return false;
}

}  // namespace

TTextElement::TTextElement(const QString& value)
{
    SetValue(value);
}

TTextElement::TTextElement(const QString& value, int top, int left, int height, int width)
    : Top(top)
    , Left(left)
    , Width(width)
    , Height(height)
{
    SetValue(value);
}

void TTextElement::SetValue(const QString& text)
{
    // Retyping the same text (the walk does so for every run) keeps what is
    // known of it: the amount tests read nothing but the text and the
    // separator, which the cache checks itself.
    if (text != m_value)
        m_amountCache = {};
    m_value = text;
    const bool twoDots = hasTwoDots(text);

    if (mayReadNil(text) && TMatchHelper::Match(text, QStringLiteral("\"NIL\""), true, true)) {
        m_type = tenumber;
        return;
    }

    bool dateLike = TDateHelper::IsDate(text) && !text.contains(u'$');
    if (dateLike && !twoDots && !text.contains(u'/') && !text.contains(u'-') && !text.contains(u' ')) {
        // '14.10' is a day and a month where the document dates with dots,
        // an amount anywhere else.
        const bool dottedDayMonth = TDateHelper::DocumentDatesUseDots() && TDateHelper::DotIsDateSeparator()
            && IsPlainDottedDayMonth(text);
        dateLike = dottedDayMonth
            || (isCompactDateLength(text.size()) && !text.contains(u',') && !text.contains(u'.'));
    }

    if (dateLike) {
        m_type = tedate;
        if (text.contains(u'/') && !TDateHelper::DocumentDatesUseDots())
            TDateHelper::ConsiderDotAsSeparator(false);
        return;
    }
    if (amountText()) {
        m_type = tenumber;
        // A dotted amount shows that dots are no date separators, unless
        // dots group the digits (decimal comma) or the document is known to
        // print its dates with dots.
        if (text.contains(u'.') && TDateHelper::DotIsDateSeparator() && FormatSettings().DecimalSeparator == u'.'
            && !TDateHelper::DocumentDatesUseDots())
            TDateHelper::ConsiderDotAsSeparator(false);
    } else {
        m_type = tetext;
    }
}

int TTextElement::Right() const
{
    return geometry::saturate(std::int64_t {Left} + Width - 1);
}

int TTextElement::Bottom() const
{
    return geometry::saturate(std::int64_t {Top} + Height - 1);
}

int TTextElement::Middle() const
{
    return geometry::saturate(std::int64_t {Top} + Height / 2);
}

int TTextElement::HMiddle() const
{
    return geometry::saturate(std::int64_t {Left} + Width / 2);
}

TTextElement::TAmountCache& TTextElement::amountCache() const
{
    // ParseAmount reads nothing but the text and this separator.
    const QChar separator = FormatSettings().DecimalSeparator;
    if (m_amountCache.separator != separator)
        m_amountCache = {separator, {}, {}, {}};
    return m_amountCache;
}

bool TTextElement::amountText() const
{
    TAmountCache& cache = amountCache();
    if (!cache.amountText)
        cache.amountText = IsAmountText(m_value);
    return *cache.amountText;
}

bool TTextElement::isAmount() const
{
    // CheckIfAmount, with its first half shared with the typing.
    TAmountCache& cache = amountCache();
    if (!cache.amount)
        cache.amount = amountText() && hasDecimalDigits(m_value);
    return *cache.amount;
}

bool TTextElement::isWholeNumber() const
{
    if (m_type == tenumber && !m_value.contains(u'.') && !m_value.contains(u',') && m_value.size() < 6)
        return true;
    return CheckIfNumber(m_value);
}

bool TTextElement::StartsWithDate() const
{
    QString dateText;
    QString memoText;
    return ExtractDate(dateText, memoText);
}

bool TTextElement::ExtractDate(QString& dateText, QString& memoText) const
{
    return extractLeading(m_value, [](const QString& s) { return TDateHelper::IsDate(s); }, dateText, memoText);
}

bool TTextElement::ExtractAmount(QString& amountText, QString& memoText) const
{
    return extractLeading(m_value, [](const QString& s) { return IsAmountText(s); }, amountText, memoText);
}

bool TTextElement::FitsLineHorizontally(const TLine& line) const
{
    return Bottom() >= line.Top && line.Bottom >= Top;
}

bool TTextElement::FitsLineVertically(const TLine& header) const
{
    return Right() >= header.Left && header.Right >= Left;
}

bool TTextElement::FitsElementVertically(const TTextElement& element) const
{
    return Right() >= element.Left && element.Right() >= Left;
}

bool TTextElement::UnderLine(const TLine& line) const
{
    return Right() > line.Left && Left < line.Right && HMiddle() > line.Left;
}

double TTextElement::AmountValue() const
{
    TAmountCache& cache = amountCache();
    if (!cache.value)
        cache.value = ::AmountValue(m_value);
    return *cache.value;
}

TDateTime TTextElement::DateValue() const
{
    TDateTime date = 0;
    if (!TDateHelper::ConvertDate(m_value, date, m_year))
        return 0;
    return date;
}

QString TTextElement::ElementTypeAsString() const
{
    switch (m_type) {
    case tedate:
        return QStringLiteral("date");
    case tenumber:
        return QStringLiteral("number");
    default:
        return QStringLiteral("text");
    }
}

bool TTextElement::CheckIfAmount(const QString& text)
{
    return IsAmountText(text) && hasDecimalDigits(text);
}

bool TTextElement::CheckIfDate(const QString& text)
{
    return TDateHelper::IsDate(text);
}

bool TTextElement::CheckIfNumber(const QString& text)
{
    // Without marks the stripped text is the text itself: read in place.
    if (!text.contains(u'^') && !text.contains(u'*'))
        return isNumberAboveZero(text);
    QString stripped = text;
    stripped.remove(u'^');
    stripped.remove(u'*');
    const std::optional<int> value = textutils::ReadInteger(textutils::Trim(stripped));
    return value.has_value() && *value > 0;
}
