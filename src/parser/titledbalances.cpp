#include "parser/titledbalances.h"

#include "parser/labelwords.h"
#include "parser/lineclasses.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A title longer than this is a sentence.
constexpr int kMaxTitleLength = 30;
// The value stands within this many title heights below the title.
constexpr int kMaxLinesBelow = 3;
// The second part of a stacked title starts within this many points of the
// first part's bottom.
constexpr int kStackGap = 4;

bool overlaps(const TTextElement& a, const TTextElement& b)
{
    return a.Left < b.Right() && b.Left < a.Right();
}

// The part of a title stacked directly under this one, if any.
const TTextElement* partBelow(const TPage& page, const TTextElement& title)
{
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        const std::int64_t gap = std::int64_t {run->Top} - title.Bottom();
        if (run->isText() && run.get() != &title && gap >= -1 && gap <= kStackGap && overlaps(*run, title))
            return run.get();
    }
    return nullptr;
}

const TTextElement* valueBelow(const TPage& page, const TTextElement& title, int bottom)
{
    const TTextElement* best = nullptr;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (!run->isAmount() || run->Top < bottom || run->Top > bottom + kMaxLinesBelow * title.Height
            || !overlaps(*run, title))
            continue;
        if (best == nullptr || run->Top < best->Top)
            best = run.get();
    }
    return best;
}

// A phrase of two words or more: "Balance" alone heads a running balance.
TLineClass titleClass(const QString& text)
{
    if (text.size() > kMaxTitleLength || LabelWords(text).size() < 2)
        return TLineClass::Transaction;
    return ClassifyLine(text);
}

}  // namespace

TTitledBalances FindBalancesUnderTitles(const TPage& page)
{
    TTitledBalances found;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (!run->isText())
            continue;
        const TTextElement* below = partBelow(page, *run);
        TLineClass kind = below != nullptr ? titleClass(run->Value() + u' ' + below->Value()) : TLineClass::Transaction;
        int bottom = below != nullptr ? below->Bottom() : run->Bottom();
        if (kind != TLineClass::Opening && kind != TLineClass::Closing) {
            kind = titleClass(run->Value());
            bottom = run->Bottom();
        }
        std::optional<double>& slot = kind == TLineClass::Opening ? found.opening : found.closing;
        if ((kind != TLineClass::Opening && kind != TLineClass::Closing) || slot)
            continue;
        if (const TTextElement* value = valueBelow(page, *run, bottom))
            slot = value->AmountValue();
    }
    return found;
}
