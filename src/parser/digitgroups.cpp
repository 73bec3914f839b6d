#include "parser/digitgroups.h"

#include "parser/elementarena.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/amount.h"

#include <cstdint>

namespace {

constexpr int kSameLine = 1;
// A space between digit groups is at most this part of the text's height
// (a word space, a little more in wide embedded fonts), give or take the
// rounding of positions to whole points; columns stand further apart.
constexpr double kWidestGroupGap = 0.6;
constexpr int kRoundingSlack = 1;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// '1', '12', '-1', '€1': the leading group of an amount.
bool isLeadingGroup(const QString& text)
{
    qsizetype digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            ++digits;
        else if (digits > 0 || i > 0 || c.isLetterOrNumber() || c.isSpace())
            return false;
    }
    return digits >= 1 && digits <= 3;
}

// '150,00', '234.567,89', '203.88 CR': three digits, then a separator.
bool startsWithGroup(const QString& text)
{
    return text.size() > 4 && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2])
        && (text[3] == u',' || text[3] == u'.' || text[3] == u'\'' || text[3] == QChar(0x2019));
}

bool belongTogether(const TTextElement& h, const TTextElement& v)
{
    // Hostile pages put runs anywhere in the int range: differences in 64 bits.
    const std::int64_t gap = std::int64_t {v.Left} - h.Right() - 1;
    const std::int64_t drift = std::int64_t {h.Top} - v.Top;
    return drift <= kSameLine && -drift <= kSameLine && gap >= 0
        && gap <= kWidestGroupGap * h.Height + kRoundingSlack && isLeadingGroup(h.Value())
        && startsWithGroup(v.Value());
}

}  // namespace

bool JoinSplitDigitGroups(TPage& page, TElementArena& arena)
{
    bool changed = false;
    for (int i = 0; i + 1 < page.Count(); ++i) {
        TTextElement& h = *page.At(i);
        const TTextElement& v = *page.At(i + 1);
        if (!belongTogether(h, v))
            continue;
        const QString joined = h.Value() + u' ' + v.Value();
        if (!IsAmountText(joined))
            continue;
        h.Width = geometry::saturate(std::int64_t {v.Right()} - h.Left + 1);
        h.SetValue(joined);
        arena.TakeFromPage(page, i + 1);
        changed = true;
    }
    return changed;
}
