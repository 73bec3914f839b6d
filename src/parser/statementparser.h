#pragma once
// The statement parser: one PDF bank or credit-card statement in, its
// transactions out.
//
// Parse asks the page text extractor for the positioned runs of every page
// and hands them to Run, which walks the pages (bank and statement kind,
// run repairs, statement period and year, column headers, section titles,
// rows collected into tables) and then emits one transaction per row of
// every table that is not skipped.
//
// Ownership: the caller owns the transaction list and every transaction
// appended to it; the parser never clears the list nor frees what it
// appended. Each transaction belongs to the process-wide account labelled
// "Default". The parser owns its tables and the runs it creates or takes
// off pages (its arena) until it is destroyed; pages live only inside Parse.
//
// Process-wide state: resets CurrentBankCode and StatementKind, changes the
// statement year and the date settings of TDateHelper (the statement year
// stays as the statement left it; a day/month order contradicted by the
// statement becomes the preferred order). Main thread only; two parsers
// must never run at the same time.

#include "model/statementbalances.h"
#include "parser/walkstate.h"
#include "pdftext/pdf2extractor.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCompleteTable;
class TElementArena;
class TPage;
class TParsedTransaction;

// Progress hook: stage 1 with "extract" once the pages are read. Lets a
// window process pending events while a long file is parsed.
using TPDFParserCallback = std::function<void(int stage, const QString& stext)>;

using TPageList = std::vector<std::unique_ptr<TPage>>;
using TTransactionList = QList<TParsedTransaction*>;

class TPDFStatementParser {
public:
    TPDFStatementParser();
    ~TPDFStatementParser();
    TPDFStatementParser(const TPDFStatementParser&) = delete;
    TPDFStatementParser& operator=(const TPDFStatementParser&) = delete;

    // Reads the PDF at filename and appends its transactions. An unreadable
    // or empty file appends nothing; the result is always true (the caller
    // reports an empty result). When the statement shows that the preferred
    // day/month order was wrong, that order is corrected and the file is
    // read once more, so only the second reading's transactions are kept.
    bool Parse(const QString& filename, TTransactionList& transactions,
        const TPDFParserCallback& Callback = {});

    // The page walk and the emission pass over pages already extracted (in
    // document order, Number 1-based). Edits the pages' runs. Appends to
    // transactions. Starts from no table: the tables of an earlier run are
    // freed. The tables it leaves refer to runs of pages; do not read their
    // runs once the pages are gone.
    void Run(TPageList& pages, TTransactionList& transactions);

    // Closes the current table and opens a new one, carrying the section
    // flags, the period and (with keepheader) the column header over.
    void FlushTable(bool keepheader, const QString& NewHeaderText, bool keepskip);

    // The table being filled; null until the first FlushTable. Always the
    // last entry of CompleteTables().
    TCompleteTable* CurrentTable() const { return m_currentTable; }
    // Every table opened so far, in opening order; owned by the parser.
    const std::vector<std::unique_ptr<TCompleteTable>>& CompleteTables() const { return m_completeTables; }
    // Where the runs made or taken off a page during this parse are kept.
    TElementArena& Arena() { return *m_arena; }

    // The balances and totals the last Run found among the rows, with the
    // statement's last day; its transactions are the ones that Run appended.
    const TStatementBalances& Balances() const { return m_balances; }
    // What reading the file of the last Parse took: pages read by OCR, a
    // cancelled reading (its transactions are then not the statement's).
    const TExtractionReport& Extraction() const { return m_extraction; }

    // Initial last-date text of every new table (never assigned: empty).
    QString LastDate;

private:
    void walkPage(TPage& page, TWalkState& state);
    void walkElements(TPage& page, TWalkState& state);
    void flushForRepeatedHeaderAtPageStart(TPage& page);
    void continuationPageCheck(TPage& page);
    void emitTables(TTransactionList& transactions);
    void resetTables();

    // Arena first: tables refer to it, so it must be destroyed after them.
    std::unique_ptr<TElementArena> m_arena;
    std::vector<std::unique_ptr<TCompleteTable>> m_completeTables;
    TCompleteTable* m_currentTable = nullptr;
    // Run switched the preferred day/month order before emitting.
    bool m_dateOrderCorrected = false;
    TStatementBalances m_balances;
    TExtractionReport m_extraction;
};
