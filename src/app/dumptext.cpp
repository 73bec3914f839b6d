/*
 * Runs the text extraction on one PDF and prints every element it yields as a tab-separated table
 * under a heading row, page by page in extraction order; control characters in a value are blanked
 * so each element stays on one line and in its columns.
 */
#include "app/dumptext.h"

#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <QTextStream>

#include <memory>
#include <vector>

namespace {

// One element per line: characters that would break the line or the
// columns are shown as spaces.
QString printable(const QString& value)
{
    QString result = value;
    for (QChar& c : result) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return result;
}

}  // namespace

int DumpText(const QString& fileName, QTextStream& out, QTextStream& err)
{
    std::vector<std::unique_ptr<TPage>> pages;
    TPDF2Extractor::Process(fileName, pages);
    // When no page was read, the heading is not written and out stays empty; only the message on
    // err tells why.
    if (pages.empty()) {
        err << fileName << ": no pages read" << Qt::endl;
        return 1;
    }
    out << "page\ttop\tleft\twidth\theight\ttype\tvalue\n";
    for (const std::unique_ptr<TPage>& page : pages) {
        for (const std::unique_ptr<TTextElement>& element : page->Texts) {
            out << page->Number << '\t' << element->Top << '\t' << element->Left << '\t' << element->Width << '\t'
                << element->Height << '\t' << element->ElementTypeAsString() << '\t' << printable(element->Value())
                << '\n';
        }
    }
    out.flush();
    return 0;
}
