/*
 * Builds an OFX document from transaction rows through TOFXParser's static calls, then saves it.
 * ApplyWriterSettings loads the writer's static state, and the build relies on that state.
 * BuildOFXDocument writes the header, then three PrepareOFXAccountType passes over the same rows,
 * then the footer. SaveOFXDocument checks the account type, builds the document, compares row and
 * record counts, and writes only when they agree.
 */
#include "app/ofxconversion.h"

#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "ofx/ofxaccounttype.h"
#include "ofx/ofxfile.h"
#include "ofx/ofxparser.h"
#include "ofx/recordcount.h"
#include "textvalues/formatsettings.h"

#include <algorithm>

namespace {

const QString kAriett = QStringLiteral("Ariett");
// The investment code: it matches InvestmentPassTypes and decides whether a securities list
// follows a closed message set.
constexpr int kInvestmentType = 4;
// A bank record's lines, and the header, statement and footer lines of a
// document with one statement: what a list of rows usually needs.
constexpr qsizetype kLinesPerRecord = 9;
constexpr qsizetype kLinesAroundRecords = 64;

}  // namespace

// Saves the current separator before overwriting it; destruction restores it, so nested instances
// unwind in reverse order.
TDotDecimalSeparator::TDotDecimalSeparator()
    : m_saved(FormatSettings().DecimalSeparator)
{
    FormatSettings().DecimalSeparator = u'.';
}

TDotDecimalSeparator::~TDotDecimalSeparator() { FormatSettings().DecimalSeparator = m_saved; }

void ApplyWriterSettings(const TWriterSettings& s)
{
    TOFXParser::SetEncoding(s.encoding);
    // When supplyBalance is false, SetBalance is skipped entirely.
    if (s.supplyBalance)
        TOFXParser::SetBalance(s.balance);
    TOFXParser::SetBalanceDate(s.balanceDate);
    TOFXParser::SetPayeeMemoDuplicate(s.payeeMemoDuplicate);
    TOFXParser::SetDefaultCurrency(s.currency);
    TOFXParser::SetDefaultBankID(s.bankID);
    TOFXParser::SetDefaultAccountID(s.accountID);
    TOFXParser::SetDefaultAccountType(s.accountType);
    TOFXParser::SetOFXVersion(s.target);
    TOFXParser::SetBranchID(s.branchID);
    TOFXParser::SetDeterministicReference(s.deterministicReference);
}

const QList<int>& BankPassTypes()
{
    static const QList<int> types {1, 8, 7, 3, 5, 6};
    return types;
}

const QList<int>& CreditCardPassTypes()
{
    static const QList<int> types {2};
    return types;
}

const QList<int>& InvestmentPassTypes()
{
    static const QList<int> types {kInvestmentType};
    return types;
}

void PrepareOFXAccountType(QStringList& OFXLines, const QList<TParsedTransaction*>& rows,
                           const QList<int>& ATypes, const TSaveChoices& choices)
{
    // With the "Ariett" target, each transaction gets its own statement header and footer.
    const bool everyTransactionItsOwnStatement = choices.target == kAriett;
    const int fallbackType = ofxaccounttype::TypeCodeOf(choices.accountType);
    int lastTypeSeen = fallbackType;
    const TParsedAccount* current = nullptr;
    bool messageSetOpen = false;
    bool statementOpen = false;

    for (const TParsedTransaction* T : rows) {
        if (!T)
            continue;
        const TParsedAccount* A = T->Account();
        const int accountType = A ? A->AccountType : 0;
        // A row with no account, or with account type 0, takes the code of choices.accountType.
        const int type = accountType != 0 ? accountType : fallbackType;
        // Updated for every non-null row, including rows this pass skips, so the securities check
        // below looks at the last non-null row of the whole list.
        lastTypeSeen = type;
        if (!ATypes.contains(type))
            continue;
        if (!messageSetOpen) {
            TOFXParser::AddAccountTypeHeader(OFXLines, A);
            messageSetOpen = true;
        }
        // Statements split where the account pointer changes, not by grouping: rows of accounts A,
        // A, B, A give three statements.
        if (!statementOpen || A != current || everyTransactionItsOwnStatement) {
            if (statementOpen)
                TOFXParser::AddAccountFooter(OFXLines, current);
            current = A;
            TOFXParser::AddAccountHeader(OFXLines, A);
            statementOpen = true;
        }
        TOFXParser::AddTransaction(OFXLines, T);
    }

    if (statementOpen)
        TOFXParser::AddAccountFooter(OFXLines, current);
    if (messageSetOpen) {
        // The message-set footer receives the account of the last statement written.
        TOFXParser::AddAccountTypeFooter(OFXLines, current);
        if (lastTypeSeen == kInvestmentType)
            TOFXParser::OFXSecurities(OFXLines, {});
    }
}

QStringList BuildOFXDocument(const QList<TParsedTransaction*>& rows, const TSaveChoices& choices)
{
    QStringList lines;
    // A record takes about nine lines; reserving spares the list its
    // repeated growth on long statements.
    lines.reserve(rows.size() * kLinesPerRecord + kLinesAroundRecords);
    TOFXParser::AddOFXHeader(lines);
    // Each pass scans all the rows; a row whose code is in none of the three lists is written by
    // no pass.
    PrepareOFXAccountType(lines, rows, BankPassTypes(), choices);
    PrepareOFXAccountType(lines, rows, CreditCardPassTypes(), choices);
    PrepareOFXAccountType(lines, rows, InvestmentPassTypes(), choices);
    TOFXParser::AddOFXFooter(lines);
    return lines;
}

bool SaveOFXDocument(const QString& fileName, const QList<TParsedTransaction*>& rows,
                     const TSaveChoices& choices, QString* error, TRecordCount* count)
{
    if (!ofxaccounttype::CheckAccountType(choices.accountType, error))
        return false;
    const QStringList lines = BuildOFXDocument(rows, choices);
    // A null entry is no row: the writer has nothing to write for it.
    const TRecordCount written {std::count_if(rows.cbegin(), rows.cend(), [](const TParsedTransaction* T) { return T; }),
                                CountOFXTransactionRecords(lines)};
    if (count)
        *count = written;
    // count is filled before this check, so callers see both numbers even on refusal. For example,
    // three non-null rows with one in no pass list give 3 against 2, and nothing is written.
    if (!written.agrees()) {
        if (error)
            *error = RecordCountFailure(written);
        return false;
    }
    return WriteOFXLines(fileName, lines, choices.encoding, error);
}
