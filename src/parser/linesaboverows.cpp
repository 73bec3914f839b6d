#include "parser/linesaboverows.h"

#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"

#include <algorithm>

namespace {

const TPage* pageNumbered(const TPageList& pages, int number)
{
    for (const std::unique_ptr<TPage>& page : pages) {
        if (page && page->Number == number)
            return page.get();
    }
    return nullptr;
}

// The first line of the table that prints a date: a balance line over the
// first block ('Balance brought forward') is no row of a block.
const TLine* firstDatedLine(const TCompleteTable& table)
{
    for (const std::unique_ptr<TLine>& line : table.Lines) {
        if (line->DateText != nullptr)
            return line.get();
    }
    return nullptr;
}

// Whether the run belongs to a line over the first dated row that prints an
// amount: a balance line, not a block's.
bool inBalanceLine(const TTextElement* run, const TCompleteTable& table, const TLine& firstRow)
{
    for (const std::unique_ptr<TLine>& line : table.Lines) {
        if (line.get() == &firstRow)
            return false;
        if (line->AmountText != nullptr && std::find(line->Texts.begin(), line->Texts.end(), run) != line->Texts.end())
            return true;
    }
    return false;
}

// Words under the titles and over the first dated row, other than those of
// a balance line.
bool textBetween(const TPage& page, const TCompleteTable& table, const TLine& firstRow)
{
    const TLine& header = *table.Header;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (run->isText() && run->Top > header.Bottom && run->Bottom() < firstRow.Top && run->Left >= header.Left
            && run->Left < header.Right && !inBalanceLine(run.get(), table, firstRow))
            return true;
    }
    return false;
}

}  // namespace

bool PrintsLinesAboveFirstRows(const TPageList& pages, const std::vector<std::unique_ptr<TCompleteTable>>& tables,
    const std::vector<int>& tablePages)
{
    for (std::size_t t = 0; t < tables.size() && t < tablePages.size(); ++t) {
        const TCompleteTable& table = *tables[t];
        if (table.skip || !table.HeaderFound() || table.Lines.empty())
            continue;
        const TPage* page = pageNumbered(pages, tablePages[t]);
        const TLine* firstRow = firstDatedLine(table);
        if (page != nullptr && firstRow != nullptr && textBetween(*page, table, *firstRow))
            return true;
    }
    return false;
}
