#pragma once
// Pages, lines and tables made in the test, with the process-wide parsing
// state put back to a known start before every test.

#include "parser/elementarena.h"
#include "parser/parserstate.h"
#include "parser/tablemodel.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "parsertestsupport.h"
#include "textvalues/datehelper.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartParserTestState();
        table = std::make_unique<TCompleteTable>(arena);
    }
    void TearDown() override { EndParserTestState(); }

    static TTextElement* addRun(TPage& page, const TRun& run) { return AddRun(page, run); }
    static void addRuns(TPage& page, std::initializer_list<TRun> runs)
    {
        for (const TRun& run : runs)
            addRun(page, run);
    }
    // A run owned by the test's arena (a title or a row cell).
    TTextElement* makeRun(const TRun& run)
    {
        return arena.Create(QString::fromUtf8(run.value), run.top, run.left, run.height, run.width);
    }
    void setHeader(std::initializer_list<TRun> titles)
    {
        table->Header->Clear();
        for (const TRun& title : titles)
            table->Header->AddText(makeRun(title));
    }
    std::unique_ptr<TLine> makeLine(std::initializer_list<TRun> runs)
    {
        auto line = std::make_unique<TLine>();
        for (const TRun& run : runs)
            line->AddText(makeRun(run));
        return line;
    }

    static QStringList values(const std::vector<TTextElement*>& elements)
    {
        QStringList list;
        for (const TTextElement* element : elements)
            list << element->Value();
        return list;
    }
    static QStringList values(const TPage& page)
    {
        QStringList list;
        for (int i = 0; i < page.Count(); ++i)
            list << page.At(i)->Value();
        return list;
    }

    TElementArena arena;
    std::unique_ptr<TCompleteTable> table;
};
