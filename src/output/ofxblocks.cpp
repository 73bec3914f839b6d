/*
 * Writes the OFX aggregates around one account's statement. The header opens the response, status,
 * statement, account and transaction-list aggregates, and the footer closes them. The account's
 * type code, or the setting's when it has none, picks the kind, and the kind picks every aggregate
 * name. Header and footer must be called with the same statement so they open and close the same
 * names. Transactions are appended between the two calls. The older TParsedAccount calls are
 * adapted through shapeOf, and OFXSecurities writes a list of securities.
 */
#include "output/ofxparser.h"

#include "model/accountstatement.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "model/security.h"
#include "output/ofxaccountkind.h"
#include "output/ofxformat.h"
#include "output/ofxoptions.h"
#include "output/ofxstate.h"
#include "textvalues/textutils.h"

#include <algorithm>

using ofxaccountkind::TKind;

namespace {

QString startTag(const QString& name) { return u'<' + name + u'>'; }
QString endTag(const QString& name) { return QStringLiteral("</") + name + u'>'; }

// The shape of an account of the older interface: its target number and
// type, its transactions' date range.
TAccountStatement shapeOf(const TParsedAccount* A)
{
    TAccountStatement S;
    if (A) {
        S.accountId = A->TargetAccountID;
        S.accountType = A->AccountType;
        S.periodStart = A->MinDate;
        S.periodEnd = A->MaxDate;
    }
    return S;
}

// Uses the statement's period start when it is set, else the earliest non-zero transaction date;
// with no dated rows it returns 0. For rows dated 5, 0 and 3 with no period, it returns 3.
TDateTime firstDay(const TAccountStatement& S)
{
    if (S.periodStart > 0)
        return S.periodStart;
    TDateTime first = 0;
    for (const TParsedTransaction* T : S.transactions) {
        if (T && T->Date() > 0 && (first == 0 || T->Date() < first))
            first = T->Date();
    }
    return first;
}

// Uses the period end when it is set, else the latest transaction date, starting from 0, so a
// statement with no rows gives 0.
TDateTime lastDay(const TAccountStatement& S)
{
    if (S.periodEnd > 0)
        return S.periodEnd;
    TDateTime last = 0;
    for (const TParsedTransaction* T : S.transactions) {
        if (T)
            last = std::max(last, T->Date());
    }
    return last;
}

// ACCTID: letters and digits as the statement or the user gave them,
// without blanks and dashes, at most 22 characters; the setting when
// nothing is left.
QString accountId(const TAccountStatement& S)
{
    // Dashes and spaces are removed before trimming and cutting to kMaxOFXAccountIdLength. For
    // example, "12-34 56" becomes "123456".
    auto clean = [](QString id) {
        id.remove(u'-');
        id.remove(u' ');
        return textutils::Trim(id).left(kMaxOFXAccountIdLength);
    };
    QString id = clean(S.accountId);
    if (id.isEmpty())
        id = clean(TOFXParser::GetDefaultAccountID());
    // ACCTID is required: a setting made only of dashes leaves nothing.
    return id.isEmpty() ? kDefaultAccountId : id;
}

// CURDEF is required; a blank currency setting would make the file invalid.
QString currency(const TAccountStatement& S)
{
    // The statement's own currency is upper-cased. The setting is written as stored, and "USD" is
    // used only when the setting is blank too.
    const QString own = textutils::Trim(S.currency).toUpper();
    if (!own.isEmpty())
        return own;
    const QString value = TOFXParser::GetDefaultCurrency();
    return textutils::Trim(value).isEmpty() ? QStringLiteral("USD") : value;
}

QString bankId(const TAccountStatement& S)
{
    const QString own = textutils::Trim(S.bankId);
    // Falls back to the bank-id setting whenever the statement's own code is blank after trimming.
    return own.isEmpty() ? TOFXParser::GetDefaultBankID() : own;
}


void addStatus(QStringList& OFXLines)
{
    OFXLines << QStringLiteral("<STATUS>");
    TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<CODE>"), QStringLiteral("0"));
    TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<SEVERITY>"), QStringLiteral("INFO"));
    // One target option leaves out MESSAGE; every other target gets MESSAGE OK.
    if (OFXWriterState().target != ofxoptions::kDominioContabil)
        TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<MESSAGE>"), QStringLiteral("OK"));
    OFXLines << QStringLiteral("</STATUS>");
}

}  // namespace

void TOFXParser::AddAccountTypeHeader(QStringList& OFXLines, const TParsedAccount* A)
{
    // Has to resolve the same type, falling back to the setting, as AddAccountTypeFooter does, so
    // that the message set it opens is the one the footer closes.
    const auto names = ofxaccountkind::NamesOf(ofxaccountkind::KindOf(ofxaccountkind::TypeCode(A)));
    OFXLines << startTag(names.messageSet);
}

void TOFXParser::AddAccountTypeFooter(QStringList& OFXLines, const TParsedAccount* A)
{
    const auto names = ofxaccountkind::NamesOf(ofxaccountkind::KindOf(ofxaccountkind::TypeCode(A)));
    OFXLines << endTag(names.messageSet);
}

void TOFXParser::AddAccountHeader(QStringList& OFXLines, const TParsedAccount* A)
{
    AddStatementHeader(OFXLines, shapeOf(A));
}

void TOFXParser::AddAccountFooter(QStringList& OFXLines, const TParsedAccount* A)
{
    AddStatementFooter(OFXLines, shapeOf(A));
}

void TOFXParser::AddStatementHeader(QStringList& OFXLines, const TAccountStatement& S)
{
    const int typeCode = ofxaccountkind::TypeCode(S.accountType);
    const TKind kind = ofxaccountkind::KindOf(typeCode);
    const auto names = ofxaccountkind::NamesOf(kind);

    OFXLines << startTag(names.transactionResponse);
    AddOFXTag(OFXLines, QStringLiteral("<TRNUID>"), QStringLiteral("0"));
    addStatus(OFXLines);

    OFXLines << startTag(names.statement);
    // Investment statements carry an as-of date, taken from the last day of the period or of the
    // rows.
    if (kind == TKind::Investment)
        AddOFXTag(OFXLines, QStringLiteral("<DTASOF>"), OFXDateToStr(lastDay(S)));
    AddOFXTag(OFXLines, QStringLiteral("<CURDEF>"), currency(S));

    OFXLines << startTag(names.account);
    // The account aggregate differs by kind: investment accounts get a fixed BROKERID of 1, bank
    // accounts get BANKID and BRANCHID, and credit cards get only ACCTID.
    if (kind == TKind::Investment)
        AddOFXTag(OFXLines, QStringLiteral("<BROKERID>"), QStringLiteral("1"));
    else if (kind == TKind::Bank) {
        AddOFXTag(OFXLines, QStringLiteral("<BANKID>"), bankId(S));
        AddOFXTag(OFXLines, QStringLiteral("<BRANCHID>"), GetBranchID());
    }
    AddOFXTag(OFXLines, QStringLiteral("<ACCTID>"), accountId(S));
    // ACCTTYPE is written only for bank statements.
    if (kind == TKind::Bank)
        AddOFXTag(OFXLines, QStringLiteral("<ACCTTYPE>"), ofxaccountkind::AccountTypeElement(S.accountType));
    OFXLines << endTag(names.account);

    OFXLines << startTag(names.transactionList);
    AddOFXTag(OFXLines, QStringLiteral("<DTSTART>"), OFXDateToStr(firstDay(S)));
    // Leaves the transaction list open; AddStatementFooter closes it after the caller has appended
    // the transactions.
    AddOFXTag(OFXLines, QStringLiteral("<DTEND>"), OFXDateToStr(lastDay(S)));
}

void TOFXParser::AddStatementFooter(QStringList& OFXLines, const TAccountStatement& S)
{
    const TKind kind = ofxaccountkind::KindOf(ofxaccountkind::TypeCode(S.accountType));
    const auto names = ofxaccountkind::NamesOf(kind);

    OFXLines << endTag(names.transactionList);
    if (kind != TKind::Investment) {
        const TOFXWriterState& state = OFXWriterState();
        // The balance comes from the statement's ledger balance, else from the supplied balance
        // setting, else 0. The date comes from the statement's ledger date only when the statement
        // has a balance and that date is set, else from the balance-date setting, else from
        // lastDay. With no ledger balance and no settings, it writes 0 as of the latest row's
        // date.
        const double balance = S.ledgerBalance ? *S.ledgerBalance : state.balanceSupplied ? state.balance : 0;
        const TDateTime day = S.ledgerBalance && S.ledgerDate > 0 ? S.ledgerDate
                            : state.balanceDate > 0               ? state.balanceDate
                                                                  : lastDay(S);
        OFXLines << QStringLiteral("<LEDGERBAL>");
        AddOFXTag(OFXLines, QStringLiteral("<BALAMT>"), ofxformat::AmountText(balance));
        AddOFXTag(OFXLines, QStringLiteral("<DTASOF>"), OFXDateToStr(day));
        OFXLines << QStringLiteral("</LEDGERBAL>");
    }
    OFXLines << endTag(names.statement) << endTag(names.transactionResponse);
}

void TOFXParser::OFXSecurities(QStringList& OFXLines, const QList<TSecurity*>& LSecurities)
{
    OFXLines << QStringLiteral("<SECLISTMSGSRSV1>") << QStringLiteral("<SECLIST>");
    for (const TSecurity* security : LSecurities) {
        if (!security)
            continue;
        // A security known only by name still needs an identifier.
        const QString id = textutils::Trim(security->ID).isEmpty() ? security->Name : security->ID;
        if (textutils::Trim(id).isEmpty())
            continue;
        OFXLines << QStringLiteral("<OTHERINFO>") << QStringLiteral("<SECINFO>") << QStringLiteral("<SECID>");
        AddOFXTag(OFXLines, QStringLiteral("<UNIQUEID>"), id);
        AddOFXTag(OFXLines, QStringLiteral("<UNIQUEIDTYPE>"),
                  textutils::Trim(security->TypeID).isEmpty() ? QStringLiteral("INTERNAL") : security->TypeID);
        OFXLines << QStringLiteral("</SECID>");
        // A blank name is replaced by the identifier, so SECNAME is never empty.
        AddOFXTag(OFXLines, QStringLiteral("<SECNAME>"), textutils::Trim(security->Name).isEmpty() ? id : security->Name);
        AddOFXTag(OFXLines, QStringLiteral("<TICKER>"), security->Ticker);
        OFXLines << QStringLiteral("</SECINFO>") << QStringLiteral("</OTHERINFO>");
    }
    OFXLines << QStringLiteral("</SECLIST>") << QStringLiteral("</SECLISTMSGSRSV1>");
}
