#pragma once
// Which account-type texts the writer can place a statement under, and the
// refusal of those it cannot.
//
// An account-type text (the window's editable box, a saved setting, a
// command-line option) is read by TParsedAccount::GetAccountType's word
// rules ("Business Checking" is a bank account, "Visa Platinum" a credit
// card). The OFX bank account types those rules do not know (MONEYMRKT) are
// bank statements written with that ACCTTYPE. Any other text names no kind
// of statement: converting with it would write a file without a single
// transaction, so it is refused before anything is written.

#include <QString>
#include <QStringList>

namespace ofxaccounttype {

// The ACCTTYPE values of an OFX bank account: CHECKING, SAVINGS, MONEYMRKT,
// CREDITLINE.
const QStringList& BankAccountTypes();

// The account types a refusal names: the bank types and CREDIT CARD and
// INVESTMENT, in the order a user meets them.
const QStringList& KnownAccountTypes();

// The OFX bank account type the text is (trimmed, any letter case), in
// upper case; empty when it is none.
QString NamedBankAccountType(const QString& text);

// The type code (TParsedAccount::kBankAccount ...) the writer files a
// statement under for the text: the word rules' code, or kBankAccount for
// an OFX bank account type the rules do not know; 0 when the text names no
// type.
int TypeCodeOf(const QString& text);

// The message refusing the text. pattern holds "%1" for the text (cut and
// with unprintable characters replaced, so that junk read from a settings
// file cannot garble a terminal or a message box) and "%2" for the known
// types; the default is the English one, the window passes its translation.
QString AccountTypeRefusal(const QString& text, const QString& pattern = QString());

// True when the writer can place statements under the text. Otherwise
// false, with the refusal in English when refusal is given. Refused: an
// empty text, a text longer than any account-type name, a text with
// unprintable characters (binary junk) and a text that names no type.
bool CheckAccountType(const QString& text, QString* refusal = nullptr);

}  // namespace ofxaccounttype
