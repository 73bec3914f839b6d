#pragma once
// One transaction table of a statement as the parser collects it: the column
// header (a line of title runs, one per column, left to right), the row lines
// found under it, the section flags and the statement period.
//
// Ownership: a table owns its Header line object and its Lines; it never
// owns runs. Runs belong to their page (page runs) or to the parser's
// TElementArena (titles, placeholders, runs taken off a page); the arena
// passed at construction must outlive the table's use. Header runs may be
// shared with other tables (a kept header is handed on).
//
// Geometry is in whole points, origin top-left, boxes inclusive. Reads the
// process-wide CurrentBankCode (parserstate.h) and TDateHelper's statement
// year; main thread only.

#include "textvalues/datetime.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TElementArena;
class TLine;
class TPage;
class TTextElement;

// Column codes of a title; a header's map is the bitwise or of its titles'.
constexpr std::uint8_t kColumnUnknown = 0;
constexpr std::uint8_t kColumnDescription = 1;   // also check number, type
constexpr std::uint8_t kColumnDebit = 2;
constexpr std::uint8_t kColumnCredit = 4;
constexpr std::uint8_t kColumnAmount = 6;        // debit and credit bits
constexpr std::uint8_t kColumnBalance = 8;
constexpr std::uint8_t kColumnDate = 48;
constexpr std::uint8_t kColumnShortDescription = 49;  // date and description

class TCompleteTable {
public:
    explicit TCompleteTable(TElementArena& arena);
    ~TCompleteTable();
    TCompleteTable(const TCompleteTable&) = delete;
    TCompleteTable& operator=(const TCompleteTable&) = delete;

    bool reversed = false;         // every amount changes sign
    bool debits = false;           // every amount is money out
    bool credits = false;          // every amount is money in
    bool skip = false;             // yields no transactions
    bool checks = false;           // a check listing
    bool alltransactions = false;  // a complete account-activity listing
    QString LastDate;              // text of the last date run under the header
    bool IsHeaderArtificial = false;
    TDateTime fromdate = 0;        // period across a year change; 0 = unknown
    TDateTime todate = 0;
    QString HeaderText;            // title of the section
    std::unique_ptr<TLine> Header;  // never null
    TTextElement* DebitColumn = nullptr;   // titles of an incomplete header
    TTextElement* CreditColumn = nullptr;
    std::vector<std::unique_ptr<TLine>> Lines;  // row lines in found order
    bool HasNegatives = false;
    bool HasPositives = false;

    // Where the runs this table makes are kept.
    TElementArena& Arena() const { return m_arena; }

    // Header holds more than one run.
    bool HeaderFound() const;

    // Column code of a title in one mode: equal to an entry (fullmatch),
    // else starting with one (start), else containing one.
    static std::uint8_t HeaderTextMapPrecise(const QString& s, bool fullmatch, bool start);
    // First non-zero code of the exact, the starts-with and the contains mode.
    static std::uint8_t HeaderTextMap(const QString& s);
    // Or of the codes of all header runs.
    std::uint8_t HeaderMap() const;
    // A date column and at least one other known column.
    bool HeaderComplete() const;

    static bool IsDateColumn(const QString& s);
    // Debit, credit, amount and balance titles.
    static bool IsAmountColumn(const QString& s);

    // The run (by identity) is a header run or a run of a collected line.
    bool InLines(const TTextElement* element) const;

    // Add a date title before the first header column / an amount title
    // after the last, derived from a row whose first run is a date / whose
    // last run is an amount. Other rows leave the header unchanged.
    void AddDateToHeader(const TLine& line);
    void AddAmountToHeader(const TLine& line);

    // Rearranges the row so that its k-th run stands under header column k:
    // joins runs of one column, inserts empty placeholders (arena runs) for
    // columns the row leaves empty. Runs that no column takes stay at the
    // end. Expects the row's runs in left-to-right order.
    void AdjustLineToHeader(TLine& line);

    // Gives a table without header one title per significant run of the row
    // (Date, Memo, Amount, Check, ...), two points above it.
    void ArtificialHeader(const TLine& line);

    // Collects the row that starts at run ifirst (first) of page: the runs
    // of its text line and the continuation lines below, up to the next row,
    // a totals line or a gap; repairs split signs, glued dates and amounts
    // and split month-day pairs on the way (editing the page's run list),
    // then arranges the row under the header. Never null; holds at least
    // first (or what is left of it). On return ifirst is the index of the
    // run that ended the row (not taken), or the page's last index.
    std::unique_ptr<TLine> FindLine(TPage& page, TTextElement* first, int& ifirst);

    // Whether first (run ifirst of page) can start a row of a table without
    // header: it stands leftmost on a text line of more than two runs, or of
    // two runs when it is a date. Changes nothing.
    bool FirstInLine(const TPage& page, const TTextElement* first, int ifirst) const;

private:
    void adjustLine(TLine& line);
    void refreshLineIndex() const;

    TElementArena& m_arena;
    // Runs of the collected lines, so that InLines stays cheap on tables of
    // many pages; brought up to date lazily (see refreshLineIndex).
    mutable QSet<const TTextElement*> m_lineRuns;
    mutable std::size_t m_indexedLines = 0;
    mutable const TLine* m_lastIndexedLine = nullptr;
    mutable bool m_lineIndexStale = false;
};
