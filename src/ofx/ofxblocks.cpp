/*
 * Writes the account-level blocks of an OFX statement into a list of lines: the message-set
 * wrapper; the transaction response with its status, then the opening tags of the statement,
 * account and transaction list; then the ledger balance and the closing tags; and separately the
 * securities list. Callers pair AddAccountTypeHeader with AddAccountTypeFooter, and
 * AddAccountHeader with AddAccountFooter, for the same account, with the transactions written in
 * between, since each opener leaves its tags open. Tag names follow the account's kind, and the
 * writer state supplies the target, the balance and the balance date.
 */
#include "ofx/ofxparser.h"

#include "model/parsedaccount.h"
#include "model/security.h"
#include "ofx/ofxaccountkind.h"
#include "ofx/ofxformat.h"
#include "ofx/ofxoptions.h"
#include "ofx/ofxstate.h"
#include "textvalues/textutils.h"

using ofxaccountkind::TKind;

namespace {

QString startTag(const QString& name) { return u'<' + name + u'>'; }
QString endTag(const QString& name) { return QStringLiteral("</") + name + u'>'; }

// A null account gives the zero date for both bounds.
TDateTime minDate(const TParsedAccount* A) { return A ? A->MinDate : 0; }
TDateTime maxDate(const TParsedAccount* A) { return A ? A->MaxDate : 0; }

// The account number the importer matches the statement with. An account
// that names its number in the target program keeps it; statements read
// from PDFs carry none and use the setting.
QString accountId(const TParsedAccount* A)
{
    QString id = A ? A->TargetAccountID : QString();
    // Dashes are stripped before the blank check, so "12-34" is written as "1234".
    id.remove(u'-');
    if (textutils::Trim(id).isEmpty()) {
        id = TOFXParser::GetDefaultAccountID();
        id.remove(u'-');
    }
    // ACCTID is required: a setting made only of dashes leaves nothing.
    return textutils::Trim(id).isEmpty() ? kDefaultAccountId : id;
}

// CURDEF is required; a blank currency setting would make the file invalid.
QString currency()
{
    const QString value = TOFXParser::GetDefaultCurrency();
    // A whitespace-only setting counts as blank; a non-blank value is returned untrimmed.
    return textutils::Trim(value).isEmpty() ? QStringLiteral("USD") : value;
}

void addStatus(QStringList& OFXLines)
{
    OFXLines << QStringLiteral("<STATUS>");
    TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<CODE>"), QStringLiteral("0"));
    TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<SEVERITY>"), QStringLiteral("INFO"));
    // Only one target leaves out MESSAGE; every other target gets "OK".
    if (OFXWriterState().target != ofxoptions::kDominioContabil)
        TOFXParser::AddOFXTag(OFXLines, QStringLiteral("<MESSAGE>"), QStringLiteral("OK"));
    OFXLines << QStringLiteral("</STATUS>");
}

}  // namespace

void TOFXParser::AddAccountTypeHeader(QStringList& OFXLines, const TParsedAccount* A)
{
    // The header and footer each derive the kind from A again, so both write the same message set
    // only when given the same account.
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
    const int typeCode = ofxaccountkind::TypeCode(A);
    const TKind kind = ofxaccountkind::KindOf(typeCode);
    const auto names = ofxaccountkind::NamesOf(kind);

    OFXLines << startTag(names.transactionResponse);
    AddOFXTag(OFXLines, QStringLiteral("<TRNUID>"), QStringLiteral("0"));
    addStatus(OFXLines);

    OFXLines << startTag(names.statement);
    // Only investment statements carry DTASOF here, taken from the account's latest date.
    if (kind == TKind::Investment)
        AddOFXTag(OFXLines, QStringLiteral("<DTASOF>"), OFXDateToStr(maxDate(A)));
    AddOFXTag(OFXLines, QStringLiteral("<CURDEF>"), currency());

    OFXLines << startTag(names.account);
    // A credit-card account gets no bank or broker identifier, only ACCTID.
    if (kind == TKind::Investment)
        AddOFXTag(OFXLines, QStringLiteral("<BROKERID>"), QStringLiteral("1"));
    else if (kind == TKind::Bank) {
        AddOFXTag(OFXLines, QStringLiteral("<BANKID>"), GetDefaultBankID());
        AddOFXTag(OFXLines, QStringLiteral("<BRANCHID>"), GetBranchID());
    }
    AddOFXTag(OFXLines, QStringLiteral("<ACCTID>"), accountId(A));
    if (kind == TKind::Bank)
        AddOFXTag(OFXLines, QStringLiteral("<ACCTTYPE>"), ofxaccountkind::AccountTypeElement(A));
    OFXLines << endTag(names.account);

    // The transaction list is left open for the transactions; AddAccountFooter closes it.
    OFXLines << startTag(names.transactionList);
    AddOFXTag(OFXLines, QStringLiteral("<DTSTART>"), OFXDateToStr(minDate(A)));
    AddOFXTag(OFXLines, QStringLiteral("<DTEND>"), OFXDateToStr(maxDate(A)));
}

void TOFXParser::AddAccountFooter(QStringList& OFXLines, const TParsedAccount* A)
{
    const TKind kind = ofxaccountkind::KindOf(ofxaccountkind::TypeCode(A));
    const auto names = ofxaccountkind::NamesOf(kind);

    OFXLines << endTag(names.transactionList);
    if (kind != TKind::Investment) {
        const TOFXWriterState& state = OFXWriterState();
        OFXLines << QStringLiteral("<LEDGERBAL>");
        // When no balance was supplied, the amount is written as zero, formatted like any other
        // amount.
        AddOFXTag(OFXLines, QStringLiteral("<BALAMT>"), ofxformat::AmountText(state.balanceSupplied ? state.balance : 0));
        AddOFXTag(OFXLines, QStringLiteral("<DTASOF>"),
            OFXDateToStr(state.balanceDate > 0 ? state.balanceDate : maxDate(A)));
        OFXLines << QStringLiteral("</LEDGERBAL>");
    }
    // The tags close in the reverse of their opening order; the message set stays open until
    // AddAccountTypeFooter.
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
        // A security with neither an ID nor a name is left out of the list.
        if (textutils::Trim(id).isEmpty())
            continue;
        OFXLines << QStringLiteral("<OTHERINFO>") << QStringLiteral("<SECINFO>") << QStringLiteral("<SECID>");
        AddOFXTag(OFXLines, QStringLiteral("<UNIQUEID>"), id);
        AddOFXTag(OFXLines, QStringLiteral("<UNIQUEIDTYPE>"),
                  textutils::Trim(security->TypeID).isEmpty() ? QStringLiteral("INTERNAL") : security->TypeID);
        OFXLines << QStringLiteral("</SECID>");
        AddOFXTag(OFXLines, QStringLiteral("<SECNAME>"), textutils::Trim(security->Name).isEmpty() ? id : security->Name);
        AddOFXTag(OFXLines, QStringLiteral("<TICKER>"), security->Ticker);
        OFXLines << QStringLiteral("</SECINFO>") << QStringLiteral("</OTHERINFO>");
    }
    OFXLines << QStringLiteral("</SECLIST>") << QStringLiteral("</SECLISTMSGSRSV1>");
}
