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
// stays as the statement left it; the day/month order the statement's own
// dates voted for becomes the preferred order). Main thread only; two
// parsers must never run at the same time.

#include "model/statementbalances.h"
#include "parser/accountsplit.h"
#include "parser/datecolumnchoice.h"
#include "parser/walkstate.h"
#include "pdftext/pdf2extractor.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCompleteTable;
struct TEmissionState;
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
    // reports an empty result). The file is read once: its conventions are
    // decided from all of its text before any row is read.
    bool Parse(const QString& filename, TTransactionList& transactions,
        const TPDFParserCallback& Callback = {});

    // What Parse does once the pages are read: the same reading over pages
    // already extracted (in document order, Number 1-based), which it
    // empties. Lets a test or a tool read runs it built or saved.
    bool ParsePages(TPageList& pages, TTransactionList& transactions);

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
    // The accounts the last Run found, each with its rows (a range of the
    // transactions Run appended) and its own balances; one part for a
    // statement of one account, whose balances are Balances().
    const std::vector<TAccountPart>& AccountParts() const { return m_parts; }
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
    // Emits every table that is not skipped; a table that holds the start
    // of another account (splits) is emitted in parts, and each start's
    // first row (counted from the statement's first) joins starts. The
    // period the document prints, as far as it is known, helps tell a
    // posting date column from a transaction date column.
    void emitTables(TTransactionList& transactions, const std::vector<TAccountSplit>& splits,
        const TDatePeriod& documentPeriod, std::vector<std::pair<int, TAccountIdentity>>& starts);
    void emitInParts(TCompleteTable& table, const std::vector<std::size_t>& cuts, TEmissionState& emission,
        TTransactionList& transactions, std::vector<int>& cutRows);
    std::vector<TTableSpan> tableSpans() const;
    void resetTables();
    // What made the walk's reading doubtful enough to read by geometry.
    struct TWalkDoubt {
        bool proven = false;          // its balances agree all the same
        bool onlyForBlocks = false;   // asked only where its descriptions stand
        bool rowsUndescribed = false; // some of its rows hold no word at all
    };
    // Replaces the walk's reading by the reading by geometry of the pages
    // as extracted when the printed balances prove that one and not the
    // walk's, or when the walk found nothing. A proven walk gives way only
    // to a proven reading of as many rows, or of more where the walk left
    // rows undescribed.
    void preferProvenGeometry(TPageList pages, TTransactionList& found, const TWalkDoubt& walk);
    // Drops rows read after the statement's end (statementend.h) from the
    // reading of a statement of one account.
    void dropRowsAfterStatementEnd(TTransactionList& found);
    // Dates OCR misread into other valid dates: flagged, and mended where
    // one reading alone fits (ocrdateorder.h).
    void mendOcrDatesOutOfOrder(const TTransactionList& found) const;

    // Arena first: tables refer to it, so it must be destroyed after them.
    std::unique_ptr<TElementArena> m_arena;
    std::vector<std::unique_ptr<TCompleteTable>> m_completeTables;
    TCompleteTable* m_currentTable = nullptr;
    TStatementBalances m_balances;
    // The day the last Run placed yearless rows before (0: none printed).
    TDateTime m_yearAnchor = 0;
    bool m_yearAnchorFromPeriod = false;
    // The page each table was opened on, in CompleteTables() order.
    std::vector<int> m_tablePages;
    int m_walkPage = 0;
    std::vector<TAccountPart> m_parts;
    TExtractionReport m_extraction;
};
