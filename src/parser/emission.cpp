#include "parser/emission.h"

#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "parser/balancelines.h"
#include "parser/columnroles.h"
#include "parser/descriptionpieces.h"
#include "parser/keywordlists.h"
#include "parser/keywordmatch.h"
#include "parser/lineclasses.h"
#include "parser/ocrrowconfidence.h"
#include "parser/parsercommons.h"
#include "parser/parserstate.h"
#include "parser/sectionwords.h"
#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/amount.h"
#include "textvalues/amountmarks.h"
#include "textvalues/datehelper.h"
#include "textvalues/textutils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Columns of a second (third) table beside the first start at the fourth
// (seventh) header column or later.
constexpr int kSecondTableFirstColumn = 3;
constexpr int kThirdTableFirstColumn = 6;

constexpr int kTypeDebit = 1;
constexpr int kTypeCredit = 2;

std::unique_ptr<TParsedTransaction> newTransaction()
{
    return std::make_unique<TParsedTransaction>(TParsedAccount::GetAccountLabel(QString(), QString(), QString()),
        QString());
}

void appendMemo(TParsedTransaction& x, const QString& text)
{
    QString memo = x.Memo();
    if (text.isEmpty()) {
        // An empty piece still ends the memo with a blank, as it always has.
        if (!memo.isEmpty())
            memo += u' ';
        x.SetMemo(memo);
        return;
    }
    AppendDescriptionPiece(memo, text);
    x.SetMemo(memo);
}

void moveTypeIntoMemo(TParsedTransaction& x)
{
    if (x.TransType().isEmpty())
        return;
    x.SetMemo(textutils::Trim(x.Memo() + u' ' + x.TransType()));
    x.SetTransType(QString());
}

void checkMemo(TParsedTransaction& x)
{
    if (x.Memo().isEmpty() && !x.CheckNum().isEmpty())
        x.SetMemo(QStringLiteral("Check #") + x.CheckNum());
}

// The date with another year; a day the year lacks (29 February) keeps the
// date as it was.
TDateTime withYear(TDateTime date, int year)
{
    int y = 0;
    int m = 0;
    int d = 0;
    TDateTime moved = 0;
    if (!DecodeDate(date, y, m, d) || !TryEncodeDate(year, m, d, moved))
        return date;
    return moved + TimeOf(date);
}

class TTableEmitter {
public:
    TTableEmitter(TCompleteTable& table, TEmissionState& state, TTransactionList& transactions)
        : m_table(table), m_state(state), m_transactions(transactions)
    {
    }

    void run();

private:
    void surveySigns();
    void chooseDateColumn();
    void emitLine(const TLine& line);
    void fillFirst(TParsedTransaction& x, int k, const TTextElement& r, bool& carried);
    double signedAmount(const TTextElement& r) const;
    double balanceValue(const TTextElement& r) const;
    void fillSecond(std::unique_ptr<TParsedTransaction>& x, int k, const TTextElement& r, int date,
        int amount, int check, int description, int type);
    bool isDropped(const TParsedTransaction& x, bool carried) const;
    void applyPeriodYear(TParsedTransaction& x) const;
    void keepSide(std::unique_ptr<TParsedTransaction> x);

    TCompleteTable& m_table;
    TEmissionState& m_state;
    TTransactionList& m_transactions;
    TColumnRoles m_roles;
    TParsedTransaction* m_previous = nullptr;
    // Of a date and a posting date column: the one that dates the rows, the
    // one printing the transaction's own date, and that date on this line.
    int m_otherDateColumn = kNoColumn;
    int m_rowDateColumn = kNoColumn;
    int m_userDateColumn = kNoColumn;
    TDateTime m_lineUserDate = 0;
};

void TTableEmitter::chooseDateColumn()
{
    // The second date: a posting date column, else a second date title
    // beside the first that starts no table of its own.
    m_otherDateColumn = m_roles.postingDate;
    if (m_otherDateColumn == kNoColumn && m_roles.date2 != kNoColumn && m_roles.date2 < kSecondTableFirstColumn)
        m_otherDateColumn = m_roles.date2;
    m_rowDateColumn = m_roles.postingDate != kNoColumn ? m_roles.postingDate : m_roles.date;
    m_userDateColumn = kNoColumn;
    if (m_roles.date == kNoColumn || m_otherDateColumn == kNoColumn || m_roles.date == m_otherDateColumn)
        return;
    const int pair[2] = {std::min(m_roles.date, m_otherDateColumn), std::max(m_roles.date, m_otherDateColumn)};
    std::vector<TDateColumnMeaning> meanings;
    for (const int k : pair) {
        const bool titled = m_table.Header != nullptr && static_cast<std::size_t>(k) < m_table.Header->Texts.size();
        meanings.push_back(DateColumnMeaning(titled ? m_table.Header->Texts[static_cast<std::size_t>(k)]->Value()
                                                    : QString()));
    }
    std::vector<std::vector<TDateTime>> columns(2);
    for (const std::unique_ptr<TLine>& line : m_table.Lines) {
        for (std::size_t c = 0; c < 2; ++c) {
            const auto k = static_cast<std::size_t>(pair[c]);
            columns[c].push_back(k < line->Texts.size() ? line->Texts[k]->DateValue() : 0);
        }
    }
    const TDateColumnChoice choice = ChooseDateColumn(meanings, columns, m_state.period);
    m_rowDateColumn = pair[choice.rowColumn];
    if (choice.userColumn >= 0)
        m_userDateColumn = pair[choice.userColumn];
}

void TTableEmitter::surveySigns()
{
    if (m_roles.amount == kNoColumn)
        return;
    for (const std::unique_ptr<TLine>& line : m_table.Lines) {
        if (static_cast<std::size_t>(m_roles.amount) >= line->Texts.size())
            continue;
        const TTextElement& r = *line->Texts[static_cast<std::size_t>(m_roles.amount)];
        if (!r.isAmount())
            continue;
        const double value = r.AmountValue();
        if (value > 0)
            m_table.HasPositives = true;
        else if (value < 0)
            m_table.HasNegatives = true;
    }
    // Signed amounts speak for themselves.
    if (m_table.HasPositives && m_table.HasNegatives) {
        m_table.credits = false;
        m_table.debits = false;
    }
}

void TTableEmitter::run()
{
    if (CurrentBankCode == 20 && StatementKind == kStatementKindBank)
        m_table.reversed = true;
    if (CurrentBankCode == 26 && StatementKind == kStatementKindCard)
        m_table.credits = false;

    m_roles = FindColumnRoles(m_table);
    surveySigns();
    if (StatementKind == kStatementKindCard)
        m_table.reversed = true;
    if (m_roles.check != kNoColumn) {
        if (!m_table.credits) {
            // A check number column makes a listing of checks, which are
            // money out; but an amount column printed with both signs is an
            // account listing with a check column, whose signs stand.
            if (!(m_table.HasPositives && m_table.HasNegatives))
                m_table.debits = true;
            m_table.checks = true;
        } else {
            m_roles.check = kNoColumn;
        }
    }

    chooseDateColumn();
    m_previous = nullptr;
    for (const std::unique_ptr<TLine>& line : m_table.Lines)
        emitLine(*line);
}

// A bank amount's or balance's printed mark decides its sign (amountmarks.h);
// none on a card.
std::optional<double> bankMarkedValue(const TTextElement& r, double v)
{
    if (StatementKind == kStatementKindCard)
        return std::nullopt;
    return BankMarkedValue(r.Value(), v);
}

double TTableEmitter::signedAmount(const TTextElement& r) const
{
    double v = r.AmountValue();
    if (const std::optional<double> marked = bankMarkedValue(r, v))
        return *marked;
    if (StatementKind == kStatementKindCard && (m_table.debits || m_table.credits))
        v = m_table.debits ? -std::fabs(v) : std::fabs(v);
    else if (m_table.reversed)
        v = -v;
    else if (m_table.debits)
        // A credit printed among the withdrawals, as '25.00 CR', is money
        // in; its text reads as a negative amount, so the sign is set here.
        v = textutils::UpperCaseAscii(r.Value()).contains(u" CR") ? std::fabs(v) : -std::fabs(v);
    else if (m_table.credits && v < 0)
        v = std::fabs(v);
    return v;
}

double TTableEmitter::balanceValue(const TTextElement& r) const
{
    const double v = r.AmountValue();
    if (const std::optional<double> marked = bankMarkedValue(r, v))
        return *marked;
    return m_table.reversed ? -v : v;
}

void TTableEmitter::fillFirst(TParsedTransaction& x, int k, const TTextElement& r, bool& carried)
{
    if (k == m_roles.date || k == m_otherDateColumn) {
        const TDateTime d = r.DateValue();
        if (k != m_rowDateColumn) {
            // The other date dates the row only where the row's own column
            // prints none.
            if (k == m_userDateColumn)
                m_lineUserDate = d;
            if (d <= 0 || (x.Date() > 0 && !carried))
                return;
        }
        if (OcrDateContradicts(x, d, r.OcrConfidence, carried)) {
            NoteOcrDatesDisagree(x);
        } else if (d > 0) {
            x.SetDate(d);
            NoteOcrDate(x, r.OcrConfidence);
            m_state.carriedDate = d;
            carried = false;
        } else if (x.Date() == 0) {
            x.SetDate(m_state.carriedDate);
            carried = true;
        }
    } else if (k == m_roles.debit && r.isAmount()) {
        x.SetAmountOut(std::fabs(r.AmountValue()));
        NoteOcrAmount(x, r.OcrConfidence);
    } else if (k == m_roles.credit && r.isAmount()) {
        x.SetAmountIn(std::fabs(r.AmountValue()));
        NoteOcrAmount(x, r.OcrConfidence);
    } else if (k == m_roles.amount && r.isAmount()) {
        x.SetAmount(signedAmount(r));
        NoteOcrAmount(x, r.OcrConfidence);
    } else if (k == m_roles.check) {
        // A check number may carry a description after a "^" or "*" mark.
        int p = textutils::Pos(QStringLiteral("^"), r.Value());
        const int q = textutils::Pos(QStringLiteral("*"), r.Value());
        if (p > 0 && q > p)
            p = q;
        if (p < 1) {
            x.SetCheckNum(CleanCheckNumber(r.Value()));
        } else {
            const QString rest = textutils::Trim(r.Value().mid(p));
            appendMemo(x, rest);
            x.SetCheckNum(CleanCheckNumber(r.Value().left(p - 1)));
        }
    } else if (k == m_roles.description) {
        const QString memo = CleanMemo(r.Value());
        appendMemo(x, memo);
        x.SetPayee(x.Payee() + PayeeOfCleanMemo(memo));
        if (x.CheckNum().isEmpty())
            x.SetCheckNum(ExtractCheckNumber(x.Memo()));
    } else if (k == m_roles.reference) {
        x.SetReference2(r.Value());
        if (x.CheckNum().isEmpty())
            x.SetCheckNum(ExtractCheckNumber(x.Memo()));
    } else if (k == m_roles.type) {
        if (!r.Value().isEmpty()) {
            if (matchesExactly(r.Value(), DebitTypeWords()))
                x.SetTransactionType(kTypeDebit);
            else if (matchesExactly(r.Value(), CreditTypeWords()))
                x.SetTransactionType(kTypeCredit);
        }
        x.SetTransType(r.Value());
    } else if (k == m_roles.balance) {
        if (r.isAmount())
            x.SetPrintedBalance(balanceValue(r));
        else
            x.SetBalance(balanceValue(r));
    }
}

void TTableEmitter::fillSecond(std::unique_ptr<TParsedTransaction>& x, int k, const TTextElement& r, int date,
    int amount, int check, int description, int type)
{
    if (k != date && k != amount && k != check && k != description && k != type)
        return;
    if (x == nullptr)
        x = newTransaction();
    if (k == date) {
        TDateTime d = 0;
        if (TDateHelper::ConvertDate(r.Value(), d, 0)) {
            x->SetDate(d);
            NoteOcrDate(*x, r.OcrConfidence);
        }
    } else if (k == amount && r.isAmount()) {
        const double v = r.AmountValue();
        x->SetAmount(m_table.debits ? -std::fabs(v) : v);
        NoteOcrAmount(*x, r.OcrConfidence);
    } else if (k == check) {
        x->SetCheckNum(CleanCheckNumber(r.Value()));
    } else if (k == description) {
        x->SetMemo(r.Value());
        if (x->CheckNum().isEmpty())
            x->SetCheckNum(ExtractCheckNumber(x->Memo()));
    } else if (k == type) {
        x->SetTransType(r.Value());
    }
}

bool TTableEmitter::isDropped(const TParsedTransaction& x, bool carried) const
{
    const QString text = x.Memo() + x.CheckNum();
    // A row is a line with a printed amount, 0.00 included.
    return !x.HasAmount() || ClassifyLine(x.Memo() + u' ' + x.CheckNum()) != TLineClass::Transaction
        || (carried && text.isEmpty())
        // Money out and money in on one undated line: the totals of the
        // two columns, whatever words the statement uses for them.
        || (carried && x.AmountIn() != 0 && x.AmountOut() != 0)
        || x.Date() == 0;
}

// A check paid whose number stands in the document or reference column
// rather than in its description ('CHEQUE COMPENSADO' with Documento
// 000851). A check deposited is no check of this account.
void takeCheckNumberFromReference(TParsedTransaction& x)
{
    const QString number = CleanCheckNumber(x.Reference2());
    if (!x.CheckNum().isEmpty() || number.isEmpty() || x.Amount() >= 0 || !NamesCheck(x.Memo()))
        return;
    for (const QChar c : number) {
        if (!c.isDigit())
            return;
    }
    x.SetCheckNum(number);
}

void TTableEmitter::applyPeriodYear(TParsedTransaction& x) const
{
    if (m_table.fromdate <= 0 || m_table.todate <= 0)
        return;
    // A December-January statement: December rows belong to the first year,
    // January rows to the second.
    if (MonthOf(m_table.fromdate) <= MonthOf(x.Date()))
        x.SetDate(withYear(x.Date(), YearOf(m_table.fromdate)));
    if (MonthOf(m_table.todate) >= MonthOf(x.Date()))
        x.SetDate(withYear(x.Date(), YearOf(m_table.todate)));
}

void TTableEmitter::keepSide(std::unique_ptr<TParsedTransaction> x)
{
    if (x == nullptr || !x->HasAmount() || x->Date() == 0)
        return;
    moveTypeIntoMemo(*x);
    checkMemo(*x);
    m_transactions.append(x.release());
}

void TTableEmitter::emitLine(const TLine& line)
{
    std::unique_ptr<TParsedTransaction> x = newTransaction();
    std::unique_ptr<TParsedTransaction> x2;
    std::unique_ptr<TParsedTransaction> x3;
    bool carried = false;
    m_lineUserDate = 0;

    const TColumnRoles& c = m_roles;
    const bool second = c.date2 >= kSecondTableFirstColumn && c.amount2 >= kSecondTableFirstColumn
        && (c.check2 >= kSecondTableFirstColumn || c.description2 >= kSecondTableFirstColumn
            || c.type2 >= kSecondTableFirstColumn);
    const bool third = c.date3 >= kThirdTableFirstColumn && c.amount3 >= kThirdTableFirstColumn
        && (c.check3 >= kThirdTableFirstColumn || c.description3 >= kThirdTableFirstColumn
            || c.type3 >= kThirdTableFirstColumn);

    for (std::size_t index = 0; index < line.Texts.size(); ++index) {
        const int k = static_cast<int>(index);
        const TTextElement& r = *line.Texts[index];
        fillFirst(*x, k, r, carried);
        if (second)
            fillSecond(x2, k, r, c.date2, c.amount2, c.check2, c.description2, c.type2);
        if (third)
            fillSecond(x3, k, r, c.date3, c.amount3, c.check3, c.description3, c.type3);
    }
    if (carried && OcrDateUnreadable(line, c.date)) {
        if (const TDateTime valueDate = OcrValueDate(line, c.valueDate); valueDate > 0) {
            // The row's own value date rather than the row above's date.
            x->SetDate(valueDate);
            NoteOcrDatesDisagree(*x);
            carried = false;
        }
    }
    NoteCarriedDate(*x, carried);

    // A description's second line printed as a row of its own.
    if (m_previous != nullptr && !x->HasAmount() && x->Date() > 0 && !x->Memo().isEmpty()) {
        QString memo = m_previous->Memo();
        AppendDescriptionPiece(memo, x->Memo());
        m_previous->SetMemo(memo);
    }

    takeCheckNumberFromReference(*x);
    if (isDropped(*x, carried)) {
        if (m_state.balances != nullptr)
            NoteDroppedLine(*x, static_cast<int>(m_transactions.size()) - m_state.firstRow, *m_state.balances);
        m_previous = nullptr;
    } else {
        if (x->TransactionType() == kTypeDebit)
            x->SetAmount(-std::fabs(x->Amount()));
        else if (x->TransactionType() == kTypeCredit)
            x->SetAmount(std::fabs(x->Amount()));
        moveTypeIntoMemo(*x);
        applyPeriodYear(*x);
        x->SetUserDateDays(DaysFromRowDate(x->Date(), m_lineUserDate));
        checkMemo(*x);
        m_previous = x.get();
        m_transactions.append(x.release());
    }
    keepSide(std::move(x2));
    keepSide(std::move(x3));
}

}  // namespace

void EmitTable(TCompleteTable& table, TEmissionState& state, TTransactionList& transactions)
{
    TTableEmitter(table, state, transactions).run();
}
