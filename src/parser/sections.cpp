/*
 * Applies section-title rules and row collection to one run of the page walk. A run that names a
 * section (withdrawals, deposits, checks, transfers, totals, account activity, statement
 * information, non-transaction sections) flushes the parser's current table and sets the debits,
 * credits, checks, skip and alltransactions flags of the table that follows. TSectionRules is
 * built afresh for each run and tries its rules in a fixed order in run(). Row collection works
 * two ways: under a found header, each run below it starts a row through FindLine; without a
 * header, a run that leads its line with a date becomes a row flushed as a table of its own.
 */
#include "parser/sections.h"

#include "parser/elementarena.h"
#include "parser/headerrecognition.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/parserstate.h"
#include "parser/sectionwords.h"
#include "parser/statementparser.h"
#include "parser/tablemodel.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/geometry.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Titles of check sections are short; a longer text naming checks is a
// sentence of the statement's small print.
constexpr int kMaxCheckTitleLength = 40;
// A second date this many days after a row's date makes the two a period.
constexpr double kPeriodMinDays = 20;

// Whether the current bank code is one of codes; an empty list gives false.
bool bankIn(std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), CurrentBankCode) != codes.end();
}

// Layouts that print a header of their own under a withdrawals title, and
// under a checks or deposits title.
bool withdrawalNeverKeepsHeader()
{
    return bankIn({6, 13, 17, 19, 23});
}

// The withdrawal list with code 2 added: that layout drops the header on checks and deposits
// titles only.
bool sectionNeverKeepsHeader()
{
    return bankIn({2, 6, 13, 17, 19, 23});
}

// Tested through the DigitWords list, so what counts as a digit is whatever that list holds.
bool containsDigit(const QString& text)
{
    return containsEntry(text, DigitWords());
}

// The run after a title does not make it a summary line: there is none, it
// is text, or it stands lower.
bool titleStandsAlone(const TTextElement& h, const TTextElement* v)
{
    return v == nullptr || v->isText() || h.Top < v->Top;
}

// The rules for one run h and the run v after it. m_v may be null, and each rule that reads it
// tests for that first.
class TSectionRules {
public:
    // Dereferences the run at index, so it must exist; ApplySectionRules checks this before
    // building the rules.
    TSectionRules(TPDFStatementParser& parser, TPage& page, int index, TWalkState& state)
        : m_parser(parser), m_page(page), m_index(index), m_state(state), m_h(*page.At(index)),
          m_v(page.At(index + 1))
    {
    }

    TRuleOutcome run();

private:
    // Fetched anew on every call rather than held, so a rule that flushes acts on whatever table
    // the parser holds afterwards.
    TCompleteTable& table() const { return *m_parser.CurrentTable(); }
    bool isCandidate() const;
    void repeatedHeader();
    bool totals();
    void gap();
    bool nonTransactionSection();
    bool statementInformation();
    bool accountActivity();
    bool transfers();
    bool withdrawals();
    bool hardBreak();
    bool checks();
    bool deposits();
    void flushSection(bool keepheader);
    void setFlags(bool debits, bool credits, bool checks);

    TPDFStatementParser& m_parser;
    TPage& m_page;
    int m_index;
    TWalkState& m_state;
    // The run under test; the checks rule rewrites its text and width.
    TTextElement& m_h;
    TTextElement* m_v;
};

// The flush shared by transfers, withdrawals, checks and deposits, each passing its own keepheader
// choice along with the title's text.
void TSectionRules::flushSection(bool keepheader)
{
    m_parser.FlushTable(keepheader, m_h.Value(), false);
}

// Marks the table for the section that follows; skip and alltransactions are cleared each time, so
// a section title ends a skipped or account-activity table.
void TSectionRules::setFlags(bool debits, bool credits, bool checks)
{
    TCompleteTable& t = table();
    t.debits = debits;
    t.credits = credits;
    t.checks = checks;
    t.skip = false;
    t.alltransactions = false;
}

// A header printed again is recognised when h together with v, and v alone, both match the current
// header text; the table is then flushed without keeping its header. This runs for every run,
// before the candidate test.
void TSectionRules::repeatedHeader()
{
    if (!table().HeaderFound() || CurrentBankCode == 3 || m_v == nullptr)
        return;
    const QString& headerText = table().HeaderText;
    if (HeaderMatchSure(m_h.Value(), m_v->Value(), CurrentBankCode, headerText)
        && HeaderMatchSure(m_v->Value(), QString(), CurrentBankCode, headerText))
        m_parser.FlushTable(false, headerText, false);
}

// Only a text run may be a section title, and only one no further right than the header's right
// edge; a header whose Right is 0 sets no such limit. Codes 3 and 15 take no section titles.
bool TSectionRules::isCandidate() const
{
    if (!m_h.isText())
        return false;
    const TLine& header = *table().Header;
    if (header.Right > 0 && m_h.Left > header.Right)
        return false;
    if (CurrentBankCode == 3 || CurrentBankCode == 15)
        return false;

    // Two section words side by side are column titles, not a section title.
    if (m_index > 0 && m_v != nullptr) {
        // For example, with "DEPOSITS WITHDRAWALS" printed side by side, either run is rejected as
        // a title.
        const TTextElement& previous = *m_page.At(m_index - 1);
        if (startsWithEntry(m_v->Value(), WithdrawalOrCheckWords())
            && startsWithEntry(m_h.Value(), DepositSectionWords()))
            return false;
        if (startsWithEntry(m_h.Value(), WithdrawalOrCheckWords())
            && startsWithEntry(previous.Value(), DepositSectionWords()))
            return false;
    }
    // A total or a count, not a title.
    const bool sectionWord = startsWithEntry(m_h.Value(), WithdrawalOrCheckWords())
        || startsWithEntry(m_h.Value(), DepositSectionWords());
    // A section word whose text also holds a digit is a count or a total line, not a title.
    return !(sectionWord && containsDigit(m_h.Value()));
}

// A totals line closes the table without keeping its header; code 6 is exempt. It is tested before
// gap, so a totals line is never flushed as a gap.
bool TSectionRules::totals()
{
    if (CurrentBankCode == 6 || !containsEntry(m_h.Value(), TotalsWords()))
        return false;
    m_parser.FlushTable(false, m_h.Value(), false);
    return true;
}

// Flushes, keeping the header, when h starts more than twice the height of the last row's last run
// below that row's bottom. For example, with a height of 10 and a bottom of 500, h at 521 flushes
// and h at 520 does not. An empty table or an empty last row is left alone.
void TSectionRules::gap()
{
    const TCompleteTable& t = table();
    if (t.Lines.empty() || t.Lines.back()->Texts.empty())
        return;
    const TLine& last = *t.Lines.back();
    const std::int64_t distance = std::int64_t {m_h.Top} - last.Bottom;
    if (distance > 2 * std::int64_t {last.Texts.back()->Height})
        m_parser.FlushTable(true, t.HeaderText, false);
}

bool TSectionRules::nonTransactionSection()
{
    if (!containsEntry(m_h.Value(), NonTransactionSectionWords()))
        return false;
    // The table that follows stays marked skip until a later rule clears the flag.
    m_parser.FlushTable(false, m_h.Value(), false);
    table().skip = true;
    return true;
}

bool TSectionRules::statementInformation()
{
    if (CurrentBankCode == 22 || !startsWithEntry(m_h.Value(), StatementInfoWords()))
        return false;
    // The table is flushed in either case; only a running head keeps the section flags.
    m_parser.FlushTable(false, table().HeaderText, false);
    // The account number or statement date printed at the top of every
    // page must not end the section that goes on below it.
    const bool runningHead = m_page.Number > 1 && !m_state.RowsOnPage;
    if (!runningHead) {
        table().debits = false;
        table().credits = false;
        table().checks = false;
    }
    return true;
}

// An exact account-activity title starts a table of all transactions. The exception is code 6 on a
// later page while the table holds debits: there "ACCOUNT ACTIVITY" continues the debit section.
bool TSectionRules::accountActivity()
{
    if (!matchesExactly(m_h.Value(), AccountActivityWords()))
        return false;
    // Read before the flush, from the table that was current until now.
    const bool continued = matchesExactly(m_h.Value(), QStringLiteral("\"ACCOUNT ACTIVITY\""))
        && CurrentBankCode == 6 && table().debits && m_page.Number > 1;
    m_parser.FlushTable(false, m_h.Value(), false);
    TCompleteTable& t = table();
    t.skip = false;
    t.credits = false;
    t.checks = false;
    t.debits = continued;
    t.alltransactions = !continued;
    t.HeaderText = m_h.Value();
    if (CurrentBankCode != 6) {
        // The activity lists the checks as well.
        for (const std::unique_ptr<TCompleteTable>& other : m_parser.CompleteTables()) {
            // Every earlier check table is marked skip.
            if (other->checks)
                other->skip = true;
        }
    }
    return true;
}

// Transfers clear every flag. Code 16 gives them a direction instead: debits when the table before
// held debits, credits otherwise. wasDebits is read before the flush for that reason.
bool TSectionRules::transfers()
{
    if (!matchesExactly(m_h.Value(), QStringLiteral("\"TRANSFERS\"")))
        return false;
    const bool wasDebits = table().debits;
    flushSection(m_state.KeepHeaderOnSection);
    setFlags(false, false, false);
    if (CurrentBankCode == 16) {
        if (wasDebits)
            table().debits = true;
        else
            table().credits = true;
    }
    return true;
}

bool TSectionRules::withdrawals()
{
    // "PAYMENTS" is a withdrawals title except on card statements, where deposits takes it.
    const bool title = startsWithEntry(m_h.Value(), WithdrawalSectionWords())
        || (startsWithEntry(m_h.Value(), QStringLiteral("\"PAYMENTS\"")) && StatementKind != kStatementKindCard);
    // Codes 3 and 5 never take a withdrawals title. A title holding a digit is refused too, and so
    // is one with a non-text run at or above its top after it.
    if (!title || CurrentBankCode == 3 || CurrentBankCode == 5 || containsDigit(m_h.Value())
        || !titleStandsAlone(m_h, m_v))
        return false;
    flushSection(withdrawalNeverKeepsHeader() ? false : m_state.KeepHeaderOnSection);
    setFlags(true, false, false);
    return true;
}

// Card summary titles end the section, without keeping the header, and leave a table with no flags
// set.
bool TSectionRules::hardBreak()
{
    if (!startsWithEntry(m_h.Value(), QStringLiteral("\"CARDHOLDER SUMMARY\",\"SUMMARY THIS PERIOD\"")))
        return false;
    m_parser.FlushTable(false, m_h.Value(), false);
    setFlags(false, false, false);
    return true;
}

bool TSectionRules::checks()
{
    // A checks title must be shorter than kMaxCheckTitleLength, hold no digit and stand alone; it
    // opens a debit table flagged checks.
    if (!startsWithEntry(m_h.Value(), CheckSectionWords()) || m_h.Value().size() >= kMaxCheckTitleLength
        || containsDigit(m_h.Value()) || !titleStandsAlone(m_h, m_v))
        return false;
    flushSection(sectionNeverKeepsHeader() ? false : m_state.KeepHeaderOnSection);
    setFlags(true, false, true);

    // The checks also appear in the account activity.
    for (const std::unique_ptr<TCompleteTable>& other : m_parser.CompleteTables()) {
        if (other->alltransactions) {
            table().skip = true;
            break;
        }
    }

    // The rest of the title's line belongs to the title.
    int j = m_index + 1;
    // Joins every later run sharing h's top into h, widening h to that run's right edge, and takes
    // the run off the page. j stays put after a removal because the next run moves into its place.
    // The scan stops once a run starts below h's bottom, and it never reaches the page's last run.
    while (j < m_page.Count() - 1) {
        TTextElement& e = *m_page.At(j);
        if (e.Top == m_h.Top) {
            m_h.SetValue(m_h.Value() + u' ' + e.Value());
            m_h.Width = geometry::difference(e.Right(), m_h.Left);
            m_parser.Arena().TakeFromPage(m_page, j);
        } else {
            ++j;
            if (m_h.Bottom() < e.Top)
                break;
        }
    }
    return true;
}

bool TSectionRules::deposits()
{
    const bool title = startsWithEntry(m_h.Value(), DepositSectionWords())
        || (startsWithEntry(m_h.Value(), QStringLiteral("\"PAYMENTS\"")) && StatementKind == kStatementKindCard);
    // A title mentioning RATES is not a deposits title, and code 5 never takes one.
    if (!title || containsEntry(m_h.Value(), QStringLiteral("\"RATES\"")) || CurrentBankCode == 5
        || containsDigit(m_h.Value()) || !titleStandsAlone(m_h, m_v))
        return false;
    flushSection(sectionNeverKeepsHeader() ? false : m_state.KeepHeaderOnSection);
    setFlags(false, true, false);
    return true;
}

// The order matters. repeatedHeader runs for every run, and a non-candidate stops there. totals is
// tried before gap, and the remaining rules are tried in turn; the first to match returns NextRun.
TRuleOutcome TSectionRules::run()
{
    repeatedHeader();
    if (!isCandidate())
        return TRuleOutcome::NotTaken;
    if (totals())
        return TRuleOutcome::NextRun;
    gap();
    if (nonTransactionSection() || statementInformation() || accountActivity() || transfers()
        || withdrawals() || hardBreak() || checks() || deposits())
        return TRuleOutcome::NextRun;
    return TRuleOutcome::NotTaken;
}

// Row collection

bool isPeriodStart(const TTextElement& h, const TTextElement* v)
{
    // For example, h dated the 1st with v dated the 31st is 30 days apart, which is more than
    // kPeriodMinDays, so the pair is taken for a period rather than a row.
    return v != nullptr && v->isDate() && v->DateValue() - h.DateValue() > kPeriodMinDays;
}

// FindLine moves index past the runs it took into the row.
TRuleOutcome collectUnderHeader(TPDFStatementParser& parser, TPage& page, int& index, TWalkState& state)
{
    TCompleteTable& table = *parser.CurrentTable();
    TLine& header = *table.Header;
    TTextElement* h = page.At(index);

    // Dates printed left of their title still belong to the date column.
    if (h->isDate() && !header.Texts.empty() && h->Right() < header.Left
        && containsEntry(header.Texts[0]->Value(), DateHeaderStartWords())) {
        header.Texts[0]->Left = h->Left;
        header.Left = h->Left;
    }

    // A run that is not under the header, or that a row already holds, is passed over.
    if (!h->UnderLine(header) || table.InLines(h))
        return TRuleOutcome::NextRun;
    // Remembered so that FindLine can date a later row printed without a date.
    if (h->ElementType() == tedate)
        table.LastDate = h->Value();
    // Codes 3 and 21 start rows only at date runs.
    if ((CurrentBankCode == 3 || CurrentBankCode == 21) && h->ElementType() != tedate)
        return TRuleOutcome::NextRun;
    table.Lines.push_back(table.FindLine(page, h, index));
    state.RowsOnPage = true;
    return TRuleOutcome::Continue;
}

TRuleOutcome collectWithoutHeader(TPDFStatementParser& parser, TPage& page, int& index, TWalkState& state)
{
    TCompleteTable& table = *parser.CurrentTable();
    TTextElement* h = page.At(index);
    TTextElement* v = page.At(index + 1);

    // h and v match a header: FindHeader reads it, and the walk resumes where FindHeader stopped,
    // or moves on when no header results.
    if (v != nullptr && HeaderMatchSure(h->Value(), v->Value(), CurrentBankCode, table.HeaderText)
        && containsEntry(v->Value(), HeaderWords())) {
        int found = index;
        if (FindHeader(table, page, h, found) && table.HeaderFound()) {
            index = found;
            return TRuleOutcome::Continue;
        }
        return TRuleOutcome::NextRun;
    }

    std::unique_ptr<TLine> line;
    int next = index;
    // A row may start at a date, at a text opening with a date, or at any run in a check section.
    // It must lead its line and must not start a period. FindLine moves next, leaving index as it
    // was for the second test.
    if ((h->isDate() || h->StartsWithDate() || table.checks) && !table.InLines(h)
        && table.FirstInLine(page, h, index) && !isPeriodStart(*h, v))
        line = table.FindLine(page, h, next);
    // Failing that, a whole number that leads its line and is followed by a date starts a row.
    if (line == nullptr && h->isWholeNumber() && !table.InLines(h) && table.FirstInLine(page, h, index)
        && v != nullptr && (v->isDate() || v->StartsWithDate()))
        line = table.FindLine(page, h, next);
    if (line == nullptr)
        return TRuleOutcome::NextRun;

    TLine& row = *line;
    table.Lines.push_back(std::move(line));
    state.RowsOnPage = true;
    // The row makes an artificial header and is fitted to it: sorted left to right first, and put
    // back in line order last.
    table.ArtificialHeader(row);
    SortElements(row.Texts, TextElementLeftComparer());
    table.AdjustLineToHeader(row);
    SortElements(row.Texts, TextElementLineComparer());
    // Every headerless row is a table of its own; the section flags,
    // including skip, carry on to the next one.
    parser.FlushTable(false, table.HeaderText, true);
    index = next;
    return TRuleOutcome::Continue;
}

}  // namespace

TRuleOutcome ApplySectionRules(TPDFStatementParser& parser, TPage& page, int index, TWalkState& state)
{
    // A null run takes no rule.
    if (page.At(index) == nullptr)
        return TRuleOutcome::NotTaken;
    return TSectionRules(parser, page, index, state).run();
}

TRuleOutcome CollectRows(TPDFStatementParser& parser, TPage& page, int& index, TWalkState& state)
{
    if (page.At(index) == nullptr)
        return TRuleOutcome::NotTaken;
    // A table with a found header collects rows under it; any other table tries to read a header
    // or a headerless row.
    if (parser.CurrentTable()->HeaderFound())
        return collectUnderHeader(parser, page, index, state);
    return collectWithoutHeader(parser, page, index, state);
}
