#include "parser/statementparser.h"

#include "model/parsedtransaction.h"
#include "parser/digitgroups.h"
#include "parser/documentconventions.h"
#include "parser/elementarena.h"
#include "parser/emission.h"
#include "parser/headerrecognition.h"
#include "parser/bankdetection.h"
#include "parser/normalisation.h"
#include "parser/parserstate.h"
#include "parser/sections.h"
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

namespace {

// How often one run may be examined again without the walk moving on or the
// page losing a run. Legitimate re-examinations (a joined title, a header
// found at the run, a flush that drops the header) stay well below it; the
// bound only guarantees that no layout can hold the walk in place.
constexpr int kMaxVisitsWithoutProgress = 6;

// The runs of pages as the extractor made them, to read a file again
// without opening it again (an encrypted file would ask for its password
// twice).
class TPageSnapshot {
public:
    static TPageSnapshot Take(const TPageList& pages)
    {
        TPageSnapshot snapshot;
        for (const std::unique_ptr<TPage>& page : pages) {
            if (!page)
                continue;
            TSnapshotPage copy {page->Number, page->Width, page->Height, page->Filename, {}};
            copy.runs.reserve(page->Texts.size());
            for (const std::unique_ptr<TTextElement>& run : page->Texts)
                copy.runs.push_back({run->Value(), run->Top, run->Left, run->Height, run->Width, run->Year()});
            snapshot.m_pages.push_back(std::move(copy));
        }
        return snapshot;
    }

    // New pages with runs typed afresh, in the order they were extracted.
    TPageList Restore() const
    {
        TPageList pages;
        for (const TSnapshotPage& copy : m_pages) {
            auto page = std::make_unique<TPage>();
            page->Number = copy.number;
            page->Width = copy.width;
            page->Height = copy.height;
            page->Filename = copy.filename;
            for (const TSnapshotRun& run : copy.runs) {
                auto element = std::make_unique<TTextElement>(run.value, run.top, run.left, run.height, run.width);
                element->SetYear(run.year);
                page->Add(std::move(element));
            }
            pages.push_back(std::move(page));
        }
        return pages;
    }

private:
    struct TSnapshotRun {
        QString value;
        int top;
        int left;
        int height;
        int width;
        int year;
    };
    struct TSnapshotPage {
        int number;
        int width;
        int height;
        QString filename;
        std::vector<TSnapshotRun> runs;
    };
    std::vector<TSnapshotPage> m_pages;
};

void freeTransactions(TTransactionList& transactions)
{
    qDeleteAll(transactions);
    transactions.clear();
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
    // A second reading must start from the state the first one started
    // with: the walk sets the statement year, and typing runs switches
    // dotted dates off.
    const int startYear = TDateHelper::StatementYear();
    const bool startDots = TDateHelper::DotIsDateSeparator();

    TPageList pages;
    TPDF2Extractor::Process(filename, pages, &m_extraction);
    if (m_extraction.cancelled)
        return true;
    if (Callback)
        Callback(1, QStringLiteral("extract"));
    const TPageSnapshot snapshot = TPageSnapshot::Take(pages);

    TTransactionList found;
    Run(pages, found);
    pages.clear();

    if (m_dateOrderCorrected) {
        // Rows were collected and the period read with the wrong day/month
        // order; now that the statement has shown the right one, read it
        // again from the pages as extracted. Only once: a statement that
        // contradicts itself keeps what its second reading gives.
        freeTransactions(found);
        TDateHelper::SetStatementYear(startYear);
        TDateHelper::ConsiderDotAsSeparator(startDots);
        pages = snapshot.Restore();
        Run(pages, found);
        pages.clear();
    }

    transactions.append(found);
    return true;
}

void TPDFStatementParser::resetTables()
{
    m_currentTable = nullptr;
    m_completeTables.clear();
    m_arena = std::make_unique<TElementArena>();
    m_dateOrderCorrected = false;
}

void TPDFStatementParser::Run(TPageList& pages, TTransactionList& transactions)
{
    // Tables of an earlier run refer to runs of pages that may be gone; a
    // run starts from no table at all.
    resetTables();
    const TSummaryBalances summary = FindSummaryBalances(pages);
    TDateHelper::ConsiderDotAsSeparator(true);
    const TDocumentConventionsScope conventions(DetectDocumentConventions(pages), pages);
    ResetParserState();
    SetElementBankCode(0);
    TWalkState state;

    for (const std::unique_ptr<TPage>& page : pages) {
        if (page)
            walkPage(*page, state);
    }

    m_dateOrderCorrected = false;
    if (TDateHelper::RescanNeeded()) {
        TDateHelper::SetConfirmedAsPreferredDateFormat();
        m_dateOrderCorrected = true;
    }
    const int firstRow = static_cast<int>(transactions.size());
    emitTables(transactions);
    AddSummaryBalances(summary, static_cast<int>(transactions.size()) - firstRow, m_balances.card, m_balances);
}

void TPDFStatementParser::walkPage(TPage& page, TWalkState& state)
{
    state.RowsOnPage = false;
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
}

void TPDFStatementParser::emitTables(TTransactionList& transactions)
{
    m_balances = TStatementBalances();
    TEmissionState emission;
    emission.balances = &m_balances;
    emission.firstRow = static_cast<int>(transactions.size());
    for (const std::unique_ptr<TCompleteTable>& table : m_completeTables) {
        if (!table->skip)
            EmitTable(*table, emission, transactions);
        if (table->todate > 0)
            m_balances.closingDate = table->todate;
    }
    m_balances.card = StatementKind == kStatementKindCard;
}
