#include "parser/linesaboverows.h"

#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"

namespace {

const TPage* pageNumbered(const TPageList& pages, int number)
{
    for (const std::unique_ptr<TPage>& page : pages) {
        if (page && page->Number == number)
            return page.get();
    }
    return nullptr;
}

bool textBetween(const TPage& page, const TLine& header, const TLine& firstRow)
{
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (run->isText() && run->Top > header.Bottom && run->Bottom() < firstRow.Top && run->Left >= header.Left
            && run->Left < header.Right)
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
        if (page != nullptr && textBetween(*page, *table.Header, *table.Lines.front()))
            return true;
    }
    return false;
}
