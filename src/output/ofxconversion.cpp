/*
 * Drives writing an OFX file. Settings are copied into TOFXParser's writer state first. The
 * document is then built from grouped statements in three passes, bank, credit card and
 * investment, and each pass wraps the statements of its types in one message set. Before anything
 * is written, the number of rows is compared with the number of transaction records found in the
 * lines. TDotDecimalSeparator switches the decimal separator to "." for its lifetime and then
 * restores it.
 */
#include "output/ofxconversion.h"

#include "model/accountstatement.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "output/accountgrouping.h"
#include "output/ofxaccountkind.h"
#include "output/ofxaccounttype.h"
#include "output/ofxfile.h"
#include "output/ofxparser.h"
#include "output/recordcount.h"
#include "textvalues/formatsettings.h"

#include <algorithm>

namespace {

const QString kAriett = QStringLiteral("Ariett");
constexpr int kInvestmentType = 4;
// A bank record's lines, and the header, statement and footer lines of a
// document with one statement: what a list of rows usually needs.
constexpr qsizetype kLinesPerRecord = 9;
constexpr qsizetype kLinesAroundRecords = 64;

}  // namespace

// Saves the current separator so that the destructor can restore it when the object leaves scope.
TDotDecimalSeparator::TDotDecimalSeparator()
    : m_saved(FormatSettings().DecimalSeparator)
{
    FormatSettings().DecimalSeparator = u'.';
}

TDotDecimalSeparator::~TDotDecimalSeparator() { FormatSettings().DecimalSeparator = m_saved; }

void ApplyWriterSettings(const TWriterSettings& s)
{
    TOFXParser::SetEncoding(s.encoding);
    // Without supplyBalance, the balance state is left untouched.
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

void PrepareOFXAccountType(QStringList& OFXLines, const QList<TAccountStatement>& accounts,
                           const QList<int>& ATypes, const TSaveChoices& choices)
{
    // For the kAriett target, each transaction is written as a statement of its own.
    const bool everyTransactionItsOwnStatement = choices.target == kAriett;
    const int fallbackType = ofxaccounttype::TypeCodeOf(choices.accountType);
    // Every type of a pass is of one kind, which names the message set.
    const QString messageSet = ofxaccountkind::NamesOf(ofxaccountkind::KindOf(ATypes.value(0))).messageSet;
    bool messageSetOpen = false;
    bool investment = false;

    for (const TAccountStatement& S : accounts) {
        // Statements with no non-null rows are skipped, so a pass made only of those opens no
        // message set at all.
        if (CountRows({S}) == 0)
            continue;
        // A statement without its own type files under the setting's code; a type outside this
        // pass is left for another pass.
        const int type = S.accountType != 0 ? S.accountType : fallbackType;
        if (!ATypes.contains(type))
            continue;
        if (!messageSetOpen) {
            OFXLines << u'<' + messageSet + u'>';
            messageSetOpen = true;
        }
        // Securities follow the closing tag only when the last statement written in the pass has
        // kInvestmentType, which holds for every statement of the investment pass.
        investment = type == kInvestmentType;
        if (everyTransactionItsOwnStatement) {
            for (TParsedTransaction* T : S.transactions) {
                if (!T)
                    continue;
                // The copy keeps the account's values and period and holds just this transaction.
                TAccountStatement one = S;
                one.transactions = {T};
                TOFXParser::AddStatementHeader(OFXLines, one);
                TOFXParser::AddTransaction(OFXLines, T);
                TOFXParser::AddStatementFooter(OFXLines, one);
            }
            continue;
        }
        TOFXParser::AddStatementHeader(OFXLines, S);
        for (const TParsedTransaction* T : S.transactions)
            TOFXParser::AddTransaction(OFXLines, T);
        TOFXParser::AddStatementFooter(OFXLines, S);
    }

    if (messageSetOpen) {
        OFXLines << QStringLiteral("</") + messageSet + u'>';
        // With an empty list, this writes only an empty SECLIST aggregate.
        if (investment)
            TOFXParser::OFXSecurities(OFXLines, {});
    }
}

void PrepareOFXAccountType(QStringList& OFXLines, const QList<TParsedTransaction*>& rows,
                           const QList<int>& ATypes, const TSaveChoices& choices)
{
    PrepareOFXAccountType(OFXLines, GroupRowsByAccount(rows), ATypes, choices);
}

QStringList BuildOFXDocument(const QList<TAccountStatement>& accounts, const TSaveChoices& choices)
{
    QStringList lines;
    // A record takes about nine lines; reserving spares the list its
    // repeated growth on long statements.
    lines.reserve(CountRows(accounts) * kLinesPerRecord + kLinesAroundRecords * (accounts.size() + 1));
    TOFXParser::AddOFXHeader(lines);
    // The order of these calls sets the order of the message sets in the file.
    PrepareOFXAccountType(lines, accounts, BankPassTypes(), choices);
    PrepareOFXAccountType(lines, accounts, CreditCardPassTypes(), choices);
    PrepareOFXAccountType(lines, accounts, InvestmentPassTypes(), choices);
    TOFXParser::AddOFXFooter(lines);
    return lines;
}

QStringList BuildOFXDocument(const QList<TParsedTransaction*>& rows, const TSaveChoices& choices)
{
    return BuildOFXDocument(GroupRowsByAccount(rows), choices);
}

bool SaveOFXDocument(const QString& fileName, const QList<TAccountStatement>& accounts,
                     const TSaveChoices& choices, QString* error, TRecordCount* count)
{
    // An account type that names no statement kind is refused before anything is built, and the
    // refusal goes to error.
    if (!ofxaccounttype::CheckAccountType(choices.accountType, error))
        return false;
    const QStringList lines = BuildOFXDocument(accounts, choices);
    // A null entry is no row: the writer has nothing to write for it.
    const TRecordCount written {CountRows(accounts), CountOFXTransactionRecords(lines)};
    if (count)
        *count = written;
    if (!written.agrees()) {
        if (error)
            *error = RecordCountFailure(written);
        return false;
    }
    return WriteOFXLines(fileName, lines, choices.encoding, error);
}

bool SaveOFXDocument(const QString& fileName, const QList<TParsedTransaction*>& rows,
                     const TSaveChoices& choices, QString* error, TRecordCount* count)
{
    return SaveOFXDocument(fileName, GroupRowsByAccount(rows), choices, error, count);
}
