#include "parser/ocrmarginwords.h"

#include "parser/pagelines.h"
#include "parser/titlebands.h"
#include "parser/titlewords.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <algorithm>
#include <set>

namespace {

// The margin starts this many letter heights right of the last title: a
// mark printed after a figure ("CR") stands closer.
constexpr int kMarginGapInLetters = 2;

// A mark printed in a column of its own after the balances ("CR", "OD")
// is this short; it belongs to the figure before it.
constexpr qsizetype kLongestMark = 3;

bool isWords(const QString& text)
{
    return text.trimmed().size() > kLongestMark
        && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The word runs that start right of edge on the lines of words only among
// lines [first, last].
void collectBeside(const std::vector<TPageLine>& lines, int first, int last, int edge,
                   std::set<const TTextElement*>& beside)
{
    for (int i = first; i <= last; ++i) {
        const TPageLine& line = lines[static_cast<std::size_t>(i)];
        // A row's own line is read as a text layer would give it.
        if (std::any_of(line.runs.begin(), line.runs.end(), [](const TTextElement* run) { return !run->isText(); }))
            continue;
        for (const TTextElement* run : line.runs) {
            if (run->isText() && isWords(run->Value()) && run->Left > edge)
                beside.insert(run);
        }
    }
}

void findBeside(const std::vector<TPageLine>& lines, std::set<const TTextElement*>& beside)
{
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        const std::optional<TTitleRow> titles = TitleRowAt(lines, i);
        if (!titles || titles->columns.empty() || !IsMoneyRole(titles->columns.back().role))
            continue;
        // The table's rows: down to its last dated row with an amount
        // before the next title row.
        int lastRow = -1;
        int next = titles->lastLine + 1;
        for (; next < count; ++next) {
            if (TitleRowAt(lines, next))
                break;
            if (IsDatedAmountLine(lines[static_cast<std::size_t>(next)]))
                lastRow = next;
        }
        if (lastRow > titles->lastLine)
            collectBeside(lines, titles->lastLine + 1, lastRow,
                          titles->columns.back().right
                              + kMarginGapInLetters * std::max(lines[static_cast<std::size_t>(titles->lastLine)].height, 1),
                          beside);
        i = std::max(i, next - 1);
    }
}

}  // namespace

int DropOcrWordsBesideTables(TPageList& pages)
{
    int taken = 0;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page || !page->ReadByOcr)
            continue;
        std::set<const TTextElement*> beside;
        findBeside(PageLines(*page), beside);
        for (int index = page->Count() - 1; index >= 0; --index) {
            if (beside.count(page->At(index)) > 0) {
                page->Take(index);
                ++taken;
            }
        }
    }
    return taken;
}
