#include "parser/statementparser.h"

#include "model/parsedtransaction.h"
#include "parser/digitgroups.h"
#include "parser/documentconventions.h"
#include "parser/documentyear.h"
#include "parser/elementarena.h"
#include "parser/emission.h"
#include "parser/headerrecognition.h"
#include "parser/labelledbalances.h"
#include "parser/linesaboverows.h"
#include "parser/bankdetection.h"
#include "parser/normalisation.h"
#include "parser/ocrdateorder.h"
#include "parser/ocrmarginwords.h"
#include "parser/ocrpagewords.h"
#include "parser/pagesnapshot.h"
#include "parser/parserstate.h"
#include "parser/readingchooser.h"
#include "parser/repaymentschedules.h"
#include "parser/sections.h"
#include "parser/statementend.h"
#include "parser/statementperiod.h"
#include "parser/summarybalances.h"
#include "parser/tablemodel.h"
#include "parser/titlerows.h"
#include "pdftext/elementcomparers.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"

#include <algorithm>

namespace {

// How often one run may be examined again without the walk moving on or the
// page losing a run. Legitimate re-examinations (a joined title, a header
// found at the run, a flush that drops the header) stay well below it; the
// bound only guarantees that no layout can hold the walk in place.
constexpr int kMaxVisitsWithoutProgress = 6;

void freeTransactions(TTransactionList& transactions)
{
    qDeleteAll(transactions);
    transactions.clear();
}

bool provenByBalances(const TTransactionList& transactions, const TStatementBalances& balances)
{
    return ProveRows(ProofRowsOf(transactions), balances).Holds();
}

bool isDescribed(const TParsedTransaction* x)
{
    return !x->Memo().isEmpty() || !x->Payee().isEmpty();
}

bool readsAnyDescription(const TTransactionList& transactions)
{
    return std::any_of(transactions.cbegin(), transactions.cend(), isDescribed);
}

}  // namespace

TPDFStatementParser::TPDFStatementParser()
    : m_arena(std::make_unique<TElementArena>())
{
}

TPDFStatementParser::~TPDFStatementParser() = default;

bool TPDFStatementParser::Parse(const QString& filename, TTransactionList& transactions,
    const TPDFParserCallback& Callback)
{
    TPageList pages;
    TPDF2Extractor::Process(filename, pages, &m_extraction);
    if (m_extraction.cancelled)
        return true;
    if (Callback)
        Callback(1, QStringLiteral("extract"));
    return ParsePages(pages, transactions);
}

bool TPDFStatementParser::ParsePages(TPageList& pages, TTransactionList& transactions)
{
    RepairOcrPageWords(pages, StatementOcrVocabulary());
    DropOcrWordsBesideTables(pages);
    const TPageSnapshot snapshot = TPageSnapshot::Take(pages);

    // The document's conventions (number format, day/month order, the
    // year) are decided from all its text before any row is read, so one
    // reading is enough.
    TTransactionList found;
    Run(pages, found);
    const bool linesAboveRows = PrintsLinesAboveFirstRows(pages, m_completeTables, m_tablePages);
    pages.clear();

    // A walk whose balances agree but that read no description at all took
    // the description column for another: the other reading may give them.
    // Nor does the walk read descriptions printed above their amount line.
    // Nor does a row of no words at all come from a list the walk read well:
    // it is a total or a stray line taken for a row.
    const bool walkProven = provenByBalances(found, m_balances);
    const bool describedByWalk = readsAnyDescription(found);
    const bool askBlocks = walkProven && describedByWalk && linesAboveRows;
    const bool rowsUndescribed = describedByWalk && !std::all_of(found.cbegin(), found.cend(), isDescribed);
    if ((!walkProven || !describedByWalk || askBlocks || rowsUndescribed) && m_parts.size() == 1)
        preferProvenGeometry(snapshot.Restore(), found, {walkProven, askBlocks && !rowsUndescribed, rowsUndescribed});
    if (m_parts.size() == 1)
        dropRowsAfterStatementEnd(found);
    mendOcrDatesOutOfOrder(found);
    transactions.append(found);
    return true;
}

void TPDFStatementParser::preferProvenGeometry(TPageList pages, TTransactionList& found, const TWalkDoubt& walk)
{
    // The runs are typed with the document's own conventions, as for the walk.
    TDateHelper::ConsiderDotAsSeparator(true);
    const TDocumentConventionsScope conventions(DetectDocumentConventions(pages), pages);
    TTransactionList read;
    TSummaryBalances summary = FindSummaryBalances(pages);
    const TLabelledBalances labelled = FindLabelledBalances(pages);
    if (!summary.opening)
        summary.opening = labelled.balances.opening;
    if (!summary.closing)
        summary.closing = labelled.balances.closing;
    TStatementBalances printed;
    printed.totalIn = labelled.totalIn;
    printed.totalOut = labelled.totalOut;
    const TAccountIdentity& identity = m_parts.front().identity;
    const TGeometricReading reading = ReadByGeometry(pages, StatementKind == kStatementKindCard, summary, printed,
        read, {identity.periodStart, identity.periodEnd});
    // The walk's reading stays unless the balances prove the other one, or
    // the walk found nothing at all; a proven walk gives way only to a
    // proven reading of as many rows, or of more where it left rows of no
    // words.
    // Asked only for where the descriptions stand, it must have found them
    // standing above or around their amount lines.
    const bool rowsEnough = walk.rowsUndescribed ? reading.rows >= found.size() : reading.rows == found.size();
    const bool better = walk.proven
        ? reading.Proven() && rowsEnough && (!walk.onlyForBlocks || reading.blocksPlacedByRows)
        : reading.Proven() || found.isEmpty();
    if (reading.rows == 0 || !better) {
        freeTransactions(read);
        return;
    }
    freeTransactions(found);
    found = read;
    const int assumedYear = m_balances.assumedYear;
    m_balances = reading.balances;
    m_balances.assumedYear = assumedYear;
    // The walk set the statement year from the document; rows it placed in
    // the year after the statement's end go back a year here as well.
    PlaceRowsBeforeAnchor(TDocumentYear {m_yearAnchor, m_yearAnchorFromPeriod}, found, 0);
    // The statement is one account (a walk that found several never gives
    // way): its one part now holds the rows and balances of this reading.
    TAccountPart& part = m_parts.front();
    part.firstRow = 0;
    part.rowCount = static_cast<int>(found.size());
    if (m_balances.closingDate == 0)
        m_balances.closingDate = part.identity.periodEnd;
    m_balances.card = m_balances.card || part.identity.card;
    part.balances = m_balances;
}

void TPDFStatementParser::dropRowsAfterStatementEnd(TTransactionList& found)
{
    TAccountPart& part = m_parts.front();
    // A period the rows do not fit was dropped from the identity: the end
    // the document's year was taken from still bounds them.
    const TStatementPeriod period {part.identity.periodStart,
        part.identity.periodEnd > 0 ? part.identity.periodEnd : (m_yearAnchorFromPeriod ? m_yearAnchor : 0)};
    if (DropRowsAfterStatementEnd(found, part.balances, period) == 0)
        return;
    part.rowCount = static_cast<int>(found.size());
    m_balances.lines = part.balances.lines;
}

void TPDFStatementParser::mendOcrDatesOutOfOrder(const TTransactionList& found) const
{
    // The period bounds the rows of a statement of one account only.
    TStatementPeriod period;
    if (m_parts.size() == 1)
        period = {m_parts.front().identity.periodStart, m_parts.front().identity.periodEnd};
    MendOcrDatesOutOfOrder(found, period);
}

void TPDFStatementParser::resetTables()
{
    m_currentTable = nullptr;
    m_completeTables.clear();
    m_tablePages.clear();
    m_parts.clear();
    m_arena = std::make_unique<TElementArena>();
}

void TPDFStatementParser::Run(TPageList& pages, TTransactionList& transactions)
{
    // Tables of an earlier run refer to runs of pages that may be gone; a
    // run starts from no table at all.
    resetTables();
    const TSummaryBalances summary = FindSummaryBalances(pages);
    const std::vector<TTextRow> textRows = TakeTextRows(pages);
    TDateHelper::ConsiderDotAsSeparator(true);
    const TDocumentConventionsScope conventions(DetectDocumentConventions(pages), pages);
    const TDocumentYear documentYear = DetectDocumentYear(pages);
    const int givenYear = ApplyDocumentYear(documentYear, TDateHelper::StatementYear());
    m_yearAnchor = documentYear.anchor;
    m_yearAnchorFromPeriod = documentYear.fromPeriod;
    ResetParserState();
    SetElementBankCode(0);
    TWalkState state;

    for (const std::unique_ptr<TPage>& page : pages) {
        if (page)
            walkPage(*page, state);
    }

    const int firstRow = static_cast<int>(transactions.size());
    DropRepaymentScheduleRows(m_completeTables);
    // Whose account it is, read before emission: a PDF of several accounts
    // is emitted in parts, each starting below the place that names it.
    const std::vector<TTableSpan> spans = tableSpans();
    const TIdentityReading identity = ReadIdentityMarks(textRows, spans);
    std::vector<std::pair<int, TAccountIdentity>> starts;
    emitTables(transactions, PlanAccountSplits(identity, spans),
        {identity.document.periodStart, identity.document.periodEnd}, starts);
    PlaceRowsBeforeAnchor(documentYear, transactions, firstRow);
    // Without a printed year, and none read during the walk either, the
    // rows carry the fallback year: the proof line says so.
    if (documentYear.anchor <= 0 && TDateHelper::StatementYear() == givenYear)
        m_balances.assumedYear = givenYear;
    const int rows = static_cast<int>(transactions.size()) - firstRow;
    m_parts = SplitByAccount(identity.document, starts, rows, m_balances);
    DropPeriodsMissingTheirRows(m_parts, transactions.mid(firstRow));
    // The summary box speaks for the whole statement: for a statement of
    // one account only.
    if (m_parts.size() == 1) {
        if (m_balances.closingDate == 0)
            m_balances.closingDate = m_parts.front().identity.periodEnd;
        AddSummaryBalances(summary, rows, m_balances.card, m_balances);
        m_parts.front().balances = m_balances;
    }
    for (TAccountPart& part : m_parts) {
        part.identity.card = part.identity.card || m_balances.card;
        if (part.balances.closingDate == 0)
            part.balances.closingDate = part.identity.periodEnd;
        part.balances.assumedYear = m_balances.assumedYear;
    }
}

void TPDFStatementParser::walkPage(TPage& page, TWalkState& state)
{
    state.RowsOnPage = false;
    m_walkPage = page.Number;
    page.Sort(TextElementTopComparer());
    // Titles in other languages first, so that every rule below sees the
    // table's title row.
    JoinSplitDigitGroups(page, *m_arena);
    if (TranslateTitleRows(page, *m_arena))
        page.Sort(TextElementTopComparer());
    if (page.Number == 1) {
        DetectBankAndKind(page, *m_arena, state.KeepHeaderOnSection);
        // The comparer must follow the code also when the file name alone
        // decided it and no run of the page was looked at.
        SetElementBankCode(CurrentBankCode);
    }
    if (AlignPage(page))
        page.Sort(TextElementTopComparer());

    if (m_currentTable == nullptr)
        FlushTable(false, QString(), false);
    else if (page.Number > 1)
        flushForRepeatedHeaderAtPageStart(page);

    walkElements(page, state);
}

void TPDFStatementParser::flushForRepeatedHeaderAtPageStart(TPage& page)
{
    const int count = page.Count();
    for (int i = 0; i + 2 < count; ++i) {
        if (HeaderMatchSure(page.At(i)->Value(), page.At(i + 1)->Value(), CurrentBankCode, QString())) {
            // The header repeated on a new page goes on with the section of
            // the page before: its title keeps the money direction.
            FlushTable(false, m_currentTable->HeaderText, false);
            return;
        }
    }
}

void TPDFStatementParser::continuationPageCheck(TPage& page)
{
    // Rows at the top of a page without their own header continue the
    // previous page's table; a page without any date starts afresh.
    for (int j = 0; j < page.Count() - 1; ++j) {
        if (page.At(j)->isDate()) {
            FlushTable(true, m_currentTable->HeaderText, false);
            return;
        }
    }
    FlushTable(false, QString(), false);
}

void TPDFStatementParser::walkElements(TPage& page, TWalkState& state)
{
    bool continuationChecked = page.Number <= 1;
    int lastIndex = -1;
    int lastCount = -1;
    int visits = 0;

    int i = 0;
    while (i < page.Count()) {
        if (i == lastIndex && page.Count() == lastCount) {
            if (++visits > kMaxVisitsWithoutProgress) {
                ++i;
                visits = 0;
                continue;
            }
        } else {
            lastIndex = i;
            lastCount = page.Count();
            visits = 0;
        }

        if (ApplyElementMerges(*this, page, i) == TMergeOutcome::ExamineAgain)
            continue;
        TTextElement* h = page.At(i);

        if (m_currentTable->HeaderFound()) {
            if (i == 0 && !continuationChecked) {
                continuationChecked = true;
                continuationPageCheck(page);
            }
            ApplyHeaderYearRule(*h, *m_currentTable);
        } else if (ApplyPeriodRules(page, i, *m_currentTable, state) == TRuleOutcome::NextRun) {
            ++i;
            continue;
        }

        if (h->Value().isEmpty()) {
            ++i;
            continue;
        }

        if (ApplySectionRules(*this, page, i, state) == TRuleOutcome::NextRun) {
            ++i;
            continue;
        }

        int next = i;
        if (CollectRows(*this, page, next, state) == TRuleOutcome::Continue) {
            // The collector leaves the index at the run that ended the row,
            // or at the row's own last run when the page ran out: that run
            // was taken, so the walk moves past it.
            i = next > i ? next : i + 1;
            continue;
        }
        ++i;
    }
}

void TPDFStatementParser::FlushTable(bool keepheader, const QString& NewHeaderText, bool keepskip)
{
    bool keep = keepheader;
    if (CurrentBankCode == 17)
        keep = false;
    if (NewHeaderText.isEmpty() && (CurrentBankCode == 24 || CurrentBankCode == 25 || CurrentBankCode == 27))
        keep = false;

    TCompleteTable* old = m_currentTable;
    if (old != nullptr && old->alltransactions && old->Lines.empty())
        old->alltransactions = false;

    auto created = std::make_unique<TCompleteTable>(*m_arena);
    TCompleteTable* table = created.get();
    table->LastDate = LastDate;
    m_currentTable = table;

    if (old != nullptr) {
        table->debits = old->debits;
        table->credits = old->credits;
        table->checks = old->checks;
        table->alltransactions = old->alltransactions;
        table->fromdate = old->fromdate;
        table->todate = old->todate;
        table->skip = keepskip ? old->skip : false;

        if (keep) {
            // The runs are shared by both headers; at Top 0 a carried header
            // lies above every run of the following pages.
            for (TTextElement* title : old->Header->Texts) {
                title->Top = 0;
                table->Header->AddText(title);
            }
        }
        if (!old->Lines.empty() && keep
            && (CurrentBankCode == 15 || CurrentBankCode == 20 || CurrentBankCode == 21)) {
            table->debits = false;
            table->credits = false;
        }
        if (!keep && NewHeaderText.isEmpty()) {
            table->debits = false;
            table->credits = false;
            table->alltransactions = false;
            table->checks = false;
            table->skip = false;
        }
        if (CurrentBankCode == 24 || CurrentBankCode == 25 || CurrentBankCode == 26) {
            table->debits = false;
            table->credits = false;
            table->checks = false;
        }
    }
    table->HeaderText = NewHeaderText;
    m_completeTables.push_back(std::move(created));
    m_tablePages.push_back(m_walkPage);
}

std::vector<TTableSpan> TPDFStatementParser::tableSpans() const
{
    std::vector<TTableSpan> spans;
    spans.reserve(m_completeTables.size());
    for (std::size_t t = 0; t < m_completeTables.size(); ++t) {
        TTableSpan span;
        span.page = t < m_tablePages.size() ? m_tablePages[t] : 0;
        for (const std::unique_ptr<TLine>& line : m_completeTables[t]->Lines)
            span.lines.push_back({line->Top, line->Bottom, line->Left});
        spans.push_back(std::move(span));
    }
    return spans;
}

void TPDFStatementParser::emitInParts(TCompleteTable& table, const std::vector<std::size_t>& cuts,
    TEmissionState& emission, TTransactionList& transactions, std::vector<int>& cutRows)
{
    // A first pass over the whole table, its transactions dropped: the
    // table's sign flags must come from all its rows, as they do for a
    // table emitted at once.
    {
        TTransactionList dropped;
        TEmissionState survey = emission;
        survey.balances = nullptr;
        EmitTable(table, survey, dropped);
        qDeleteAll(dropped);
    }
    std::vector<std::unique_ptr<TLine>> all = std::move(table.Lines);
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? std::min(cuts[i], all.size()) : all.size();
        table.Lines.clear();
        for (std::size_t l = from; l < to; ++l)
            table.Lines.push_back(std::move(all[l]));
        EmitTable(table, emission, transactions);
        for (std::size_t l = from; l < to; ++l)
            all[l] = std::move(table.Lines[l - from]);
        if (i < cuts.size())
            cutRows.push_back(static_cast<int>(transactions.size()) - emission.firstRow);
        from = to;
    }
    table.Lines = std::move(all);
}

void TPDFStatementParser::emitTables(TTransactionList& transactions, const std::vector<TAccountSplit>& splits,
    const TDatePeriod& documentPeriod, std::vector<std::pair<int, TAccountIdentity>>& starts)
{
    m_balances = TStatementBalances();
    TEmissionState emission;
    emission.balances = &m_balances;
    emission.firstRow = static_cast<int>(transactions.size());
    emission.period = documentPeriod;
    for (std::size_t t = 0; t < m_completeTables.size(); ++t) {
        TCompleteTable& table = *m_completeTables[t];
        std::vector<std::size_t> cuts;
        std::vector<const TAccountIdentity*> named;
        for (const TAccountSplit& split : splits) {
            if (split.table == t) {
                cuts.push_back(split.line);
                named.push_back(&split.identity);
            }
        }
        std::vector<int> cutRows;
        if (table.skip) {
            cutRows.assign(cuts.size(), static_cast<int>(transactions.size()) - emission.firstRow);
        } else if (cuts.empty()) {
            EmitTable(table, emission, transactions);
        } else {
            emitInParts(table, cuts, emission, transactions, cutRows);
        }
        for (std::size_t c = 0; c < cutRows.size(); ++c)
            starts.emplace_back(cutRows[c], *named[c]);
        if (table.todate > 0)
            m_balances.closingDate = table.todate;
    }
    m_balances.card = StatementKind == kStatementKindCard;
}
