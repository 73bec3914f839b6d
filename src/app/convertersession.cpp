/*
 * Collects the transactions of one or more PDF statements, together with the list of files loaded,
 * a proof per account part, and per-row marks (unconfirmed, read from a scan, mended by balances).
 * AddStatement checks the file, skips one already loaded, records the password answer, and hands
 * the file to ParsePDFFile. That sets the date helpers, parses, and lets addAccountPart assign
 * accounts, prove the balances and set the marks. The session owns the transactions, and the marks
 * are keyed by their pointers, so ClearTransactions empties every list together with deleting
 * them.
 */
#include "app/convertersession.h"

#include "app/accountstatements.h"
#include "app/scanreview.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "pdftext/pdf2extractor.h"
#include "support/sharedops.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <algorithm>
#include <optional>
#include <QFileInfo>

// Deletes the owned transactions through ClearTransactions.
TConverterSession::~TConverterSession() { ClearTransactions(); }

void TConverterSession::ClearTransactions()
{
    m_statements.clear();
    m_proofs.clear();
    m_unconfirmed.clear();
    m_fromScan.clear();
    m_mended.clear();
    // The member is emptied before deleting, so it never holds deleted pointers while
    // DeleteTransactions runs.
    const QList<TParsedTransaction*> doomed = std::exchange(m_transactions, {});
    TParsedAccount::DeleteTransactions(doomed);
}

TStatementLoad TConverterSession::AddStatement(const QString& fileName, const TParseOptions& options,
                                               const TPDFParserCallback& callback)
{
    TStatementLoad load;
    load.problem = CheckInputFile(fileName);
    // A bad file returns with its problem set and added at 0.
    if (load.problem != TInputProblem::None)
        return load;
    const QString key = SameFileKey(fileName);
    for (const QString& known : std::as_const(m_statements)) {
        // A file already loaded returns with alreadyInList set, problem None and added 0, so
        // nothing is counted twice.
        if (SameFileKey(known) == key) {
            load.alreadyInList = true;
            return load;
        }
    }

    // The answer of the prompt tells a wrong password from none at all.
    const TPdfPasswordPrompt outer = TPDF2Extractor::PasswordPrompt();
    std::optional<QString> given;
    // Asks the outer prompt and keeps its answer in given; given stays empty when there is no
    // outer prompt or no answer.
    const TScopedPasswordPrompt recording([&outer, &given](const QString& file) {
        given = outer ? outer(file) : std::nullopt;
        return given;
    });

    const qsizetype before = m_transactions.size();
    // clearBeforeParse is false so earlier statements stay loaded.
    switch (ParsePDFFile(fileName, false, options, callback)) {
    case TLoadResult::Loaded: break;
    case TLoadResult::Cancelled: load.cancelled = true; return load;
    case TLoadResult::NoTransactions:
        // A missing OCR engine is reported first, then a scanned file without transactions;
        // otherwise ExplainEmptyResult decides, told whether a password was given and which one.
        if (!m_lastExtraction.ocrProblem.isEmpty())
            load.problem = TInputProblem::OcrUnavailable;
        else if (m_lastExtraction.ocrPages > 0)
            load.problem = TInputProblem::ScanWithoutTransactions;
        else
            load.problem = ExplainEmptyResult(fileName, given.has_value(), given.value_or(QString()));
        return load;
    }
    m_statements.append(fileName);
    // Counts only this file's rows, which all follow before; each one is tagged with its file.
    load.added = m_transactions.size() - before;
    for (qsizetype i = before; i < m_transactions.size(); ++i)
        m_transactions.at(i)->SetStatementFile(fileName);
    if (m_statements.size() > 1) {
        // Stable, so rows of one day keep their loading order; with a single statement the
        // parser's order is left as it is.
        std::stable_sort(m_transactions.begin(), m_transactions.end(),
                         [](const TParsedTransaction* a, const TParsedTransaction* b) { return a->Date() < b->Date(); });
    }
    return load;
}

QList<TStatementLoad> TConverterSession::ReloadStatements(const TParseOptions& options,
                                                          const TPDFParserCallback& callback)
{
    // A copy, because ClearTransactions empties m_statements; the loads come back in the original
    // loading order.
    const QStringList files = m_statements;
    ClearTransactions();
    QList<TStatementLoad> loads;
    for (const QString& file : files)
        loads.append(AddStatement(file, options, callback));
    return loads;
}

TLoadResult TConverterSession::ParsePDFFile(const QString& fileName, bool clearBeforeParse,
                                            const TParseOptions& options, const TPDFParserCallback& callback)
{
    // The year given, else this year: the year of rows printed without one
    // when the statement prints no full date either.
    const int year = options.year > 0 ? options.year : YearOf(Today());
    TDateHelper::SetCurrentYear(year);
    TDateHelper::SetStatementYear(year);
    TDateHelper::SetPreferredDateFormat(options.dateOrder);
    if (clearBeforeParse)
        ClearTransactions();

    QList<TParsedTransaction*> parsed;
    TPDFStatementParser parser;
    const bool ok = parser.Parse(fileName, parsed, callback);
    m_lastExtraction = parser.Extraction();
    // A cancel discards whatever rows were parsed, even when some were.
    if (m_lastExtraction.cancelled) {
        qDeleteAll(parsed);
        return TLoadResult::Cancelled;
    }
    // A failed parse and a parse with no rows both give NoTransactions, and their rows are
    // deleted.
    if (ok && !parsed.isEmpty()) {
        for (const TAccountPart& part : parser.AccountParts())
            addAccountPart(fileName, part, parsed);
        m_transactions.append(parsed);
        return TLoadResult::Loaded;
    }
    qDeleteAll(parsed);
    return TLoadResult::NoTransactions;
}

void TConverterSession::addAccountPart(const QString& fileName, const TAccountPart& part,
                                       const QList<TParsedTransaction*>& parsed)
{
    // firstRow and rowCount index into parsed, so an empty range adds no proof and sets no marks.
    const QList<TParsedTransaction*> rows = parsed.mid(part.firstRow, part.rowCount);
    if (rows.isEmpty())
        return;
    // Rows are moved only when AccountForIdentity gives an account for this identity.
    if (TParsedAccount* account = AccountForIdentity(part.identity, fileName)) {
        for (TParsedTransaction* T : rows)
            T->SwitchAccount(account);
    }
    TStatementProof proof {fileName, part.balances, {}, part.identity, rows};
    proof.ocrPages = m_lastExtraction.ocrPages;
    proof.ocrConfidence = m_lastExtraction.ocrConfidence;
    proof.proof = ProveStatement(rows, proof.balances, {.readByOcr = proof.ocrPages > 0});
    if (proof.ocrPages > 0) {
        // Rows of pages with a text layer in a partly scanned file are
        // not from the scan.
        const std::vector<TScanReview> reviews = ReviewScannedRows(proof);
        // reviews runs parallel to rows, so index i names the same row in both.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (reviews[static_cast<std::size_t>(i)].fromScan)
                m_fromScan.insert(rows[i]);
        }
        // mended holds indices into rows.
        for (const int row : proof.proof.mended)
            m_mended.insert(rows[row]);
    }
    // A statement without balances has nothing to confirm its rows by:
    // its verdict says so once instead of a mark on every row.
    const bool checked = proof.proof.verdict != TProofVerdict::NoBalances;
    for (qsizetype i = 0; checked && i < rows.size(); ++i) {
        const TRowCheck check = proof.proof.rows[static_cast<std::size_t>(i)];
        if (check != TRowCheck::Confirmed)
            m_unconfirmed.insert(rows[i], check);
    }
    m_proofs.append(std::move(proof));
}

// A row never marked counts as Confirmed, which includes every row of a statement with no
// balances.
TRowCheck TConverterSession::RowCheckOf(const TParsedTransaction* transaction) const
{
    return m_unconfirmed.value(transaction, TRowCheck::Confirmed);
}

bool TConverterSession::IsFromScan(const TParsedTransaction* transaction) const
{
    return m_fromScan.contains(transaction);
}

bool TConverterSession::IsMendedByBalances(const TParsedTransaction* transaction) const
{
    return m_mended.contains(transaction);
}

const TStatementProof* TConverterSession::latestClosing() const
{
    // Only proofs with a closing figure count; with ">=" the later of two proofs on the same
    // closing day wins.
    const TStatementProof* latest = nullptr;
    for (const TStatementProof& p : m_proofs) {
        if (ClosingFigure(p) && (latest == nullptr || ClosingDay(p) >= ClosingDay(*latest)))
            latest = &p;
    }
    return latest;
}

std::optional<double> TConverterSession::PrintedClosingBalance() const
{
    const TStatementProof* latest = latestClosing();
    return latest == nullptr ? std::nullopt : ClosingFigure(*latest);
}

TDateTime TConverterSession::PrintedClosingDate() const
{
    const TStatementProof* latest = latestClosing();
    // With no closing figure anywhere, the date is 0.
    return latest == nullptr ? 0 : ClosingDay(*latest);
}

void TConverterSession::ChangeAmountSigns()
{
    // Swaps incoming and outgoing amounts and negates each split part, so calling it twice gives
    // back the original amounts.
    for (TParsedTransaction* T : std::as_const(m_transactions)) {
        const double in = T->AmountIn();
        const double out = T->AmountOut();
        T->SetAmountIn(out);
        T->SetAmountOut(in);
        for (TParsedTransaction* part : T->Split())
            part->SetSplitAmount(-part->SplitAmount());
    }
}

void TConverterSession::NegateAmount(TParsedTransaction* transaction)
{
    if (transaction)
        transaction->SetAmount(-transaction->Amount());
}

QList<TParsedTransaction*> TConverterSession::AdjustYear(int newYear)
{
    QList<TParsedTransaction*> unmoved;
    for (TParsedTransaction* T : std::as_const(m_transactions)) {
        int year = 0;
        int month = 0;
        int day = 0;
        // A row whose date cannot be decoded is skipped without being reported in unmoved.
        if (!DecodeDate(T->Date(), year, month, day))
            continue;
        TDateTime moved = 0;
        // A day that does not exist in newYear (29 February into 2023) leaves the row unmoved and
        // returns it to the caller.
        if (!TryEncodeDate(newYear, month, day, moved)) {
            unmoved.append(T);
            continue;
        }
        // The time of day is kept: only the date part changes.
        T->SetDate(moved + TimeOf(T->Date()));
    }
    // Set after the rows move, so statements read later use the new year too.
    TDateHelper::SetStatementYear(newYear);
    return unmoved;
}
