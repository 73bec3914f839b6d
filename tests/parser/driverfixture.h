/*
 * Provides a fixture for parser tests. SetUp starts the shared parser test state, makes a parser
 * and flushes once so that a current table exists; TearDown destroys the parser before ending that
 * state. Helpers add text runs to the fixture's page or to any other page, fill the current
 * table's header with runs made in the parser's arena, and list run values for assertions.
 */
#pragma once
// A statement parser with one open table, pages made in the test, and the
// process-wide parsing and date state put back to a known start around
// every test.

#include "parser/elementarena.h"
#include "parser/parserstate.h"
#include "parser/statementparser.h"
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

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartParserTestState();
        parser = std::make_unique<TPDFStatementParser>();
        // table() dereferences CurrentTable() with no null check, and tests call it straight after
        // SetUp, so they rely on the table this flush leaves open.
        parser->FlushTable(false, QString(), false);
        page.Number = 1;
    }
    void TearDown() override
    {
        // The parser is destroyed before EndParserTestState, so it is gone before the shared state
        // it worked under is put back.
        parser.reset();
        EndParserTestState();
    }

    static TTextElement* add(TPage& target, const TRun& run) { return AddRun(target, run); }
    TTextElement* add(const TRun& run) { return add(page, run); }
    void add(std::initializer_list<TRun> runs)
    {
        for (const TRun& run : runs)
            add(page, run);
    }

    TCompleteTable& table() const { return *parser->CurrentTable(); }
    // Column titles owned by the parser's arena.
    void setHeader(std::initializer_list<TRun> titles)
    {
        // Clearing first means a second setHeader call replaces the titles instead of adding to
        // them.
        table().Header->Clear();
        for (const TRun& title : titles)
            table().Header->AddText(parser->Arena().Create(QString::fromUtf8(title.value), title.top,
                title.left, title.height, title.width));
    }

    static QStringList values(const TPage& target)
    {
        QStringList list;
        for (int i = 0; i < target.Count(); ++i)
            list << target.At(i)->Value();
        return list;
    }
    static QStringList values(const TLine& line)
    {
        QStringList list;
        for (const TTextElement* run : line.Texts)
            list << run->Value();
        return list;
    }
    QStringList values() const { return values(page); }

    static TDateTime date(int year, int month, int day) { return EncodeDate(year, month, day); }

    std::unique_ptr<TPDFStatementParser> parser;
    TPage page;
};
