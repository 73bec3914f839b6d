#pragma once
// The OFX 1.0.2 (SGML) writer.
//
// TOFXParser has no instances: its settings are process-wide and keep what
// was last set until the process ends (ResetSettings restores the initial
// values, for tests). It builds a document as a list of lines, one string
// per line, without line ends; it never touches a file (WriteOFXLines in
// output/ofxfile.h saves the lines in the encoding the header names).
//
// One document, in this order: set the settings; AddOFXHeader; for each
// message set that has transactions (bank, credit card, investment):
// AddAccountTypeHeader, then per statement AddAccountHeader, AddTransaction
// for each transaction and AddAccountFooter, then AddAccountTypeFooter and,
// after the investment set, OFXSecurities; last AddOFXFooter. Each operation
// appends to the end of OFXLines.
//
// Accounts and transactions are read, never kept or changed; a null pointer
// writes nothing for a transaction and uses the settings alone for an
// account. Dates are day numbers (textvalues/datetime.h). Amounts are
// written with FormatSettings().DecimalSeparator as it is at the time of the
// call (the caller switches it to "." while it writes a file).
//
// Main thread only; the settings are unlocked and a document must be
// written completely before they change.

#include "textvalues/datetime.h"

#include <QList>
#include <QString>
#include <QStringList>

class TParsedAccount;
class TParsedTransaction;
class TSecurity;
struct TAccountStatement;

class TOFXParser {
public:
    // The eleven target names ("Regular OFX" ... "Simply Accounting"): the
    // list is cleared first. The writer identifies a target by position.
    static void FillOFXVersions(QStringList& list);

    // Settings. Initial values: target 0, encoding "Western", account ID
    // "10000001", bank ID "122000661", currency "USD", account type
    // "CHECKING", no branch ID, no balance supplied, duplication on,
    // deterministic reference off, memo limit 255.
    static void SetOFXVersion(int OFXVersion);
    static int GetOFXVersion();
    // "Western", "Unicode", "Hebrew" or "Japanese", compared exactly;
    // stored unchanged.
    static void SetEncoding(const QString& encoding);
    static QString GetEncoding();
    // Trimmed; empty falls back to "10000001".
    static void SetDefaultAccountID(const QString& s);
    static QString GetDefaultAccountID();
    // Trimmed; empty falls back to "122000661".
    static void SetDefaultBankID(const QString& s);
    static QString GetDefaultBankID();
    static void SetDefaultCurrency(const QString& s);
    static QString GetDefaultCurrency();
    // The text of the account-type box ("CHECKING", "CREDIT CARD", ...);
    // TParsedAccount::GetAccountType of it gives the kind of a statement
    // whose account has no type of its own.
    static void SetDefaultAccountType(const QString& s);
    static QString GetDefaultAccountType();
    // Trimmed; empty writes no BRANCHID.
    static void SetBranchID(const QString& value);
    static QString GetBranchID();
    // The ledger balance; once supplied it stays supplied.
    static void SetBalance(double value);
    static double GetBalance();
    static bool IsBalanceSupplied();
    // The day the ledger balance is at (a day number); 0, the default: the
    // account's last transaction day.
    static void SetBalanceDate(TDateTime value);
    // No ledger balance supplied any more (0 written), its date the default.
    static void ClearBalance();
    // Fill an empty payee or memo from the other.
    static void SetPayeeMemoDuplicate(bool Value);
    static bool GetPayeeMemoDuplicate();
    // FITIDs from date, amount and payee instead of the clock and a counter.
    static void SetDeterministicReference(bool value);
    static bool GetDeterministicReference();
    // The memo length limit in UTF-16 code units; it always applies (value
    // is kept for the callers' sake) and is held within 1..255, the most an
    // OFX memo may have.
    static void SetLimitMemo(bool value, int limit);
    static int GetMemoLimit();

    // Tests only: every setting back to its initial value, the reference
    // counter back to 0. Nothing else ever resets the counter, so unique
    // references stay distinct across all documents of one process.
    static void ResetSettings();

    // Document layer.
    static void AddOFXHeader(QStringList& OFXLines);
    static void AddOFXFooter(QStringList& OFXLines);
    // One element line: the complete start tag (e.g. "<TRNUID>") directly
    // followed by the value, trimmed and made SGML-safe; nothing when that
    // leaves the value empty.
    static void AddOFXTag(QStringList& OFXLines, const QString& OFXTag, const QString& value);
    // The same rule, for the elements of a transaction record.
    static void TransactionItemToOFX(QStringList& OFXLines, const QString& OFXType, const QString& OFXValue);
    // The date text of the document for the current target: by default
    // yyyyMMddHHmmss.000 and the local UTC offset in whole hours ("[-5]").
    // ADateFormat, when not empty, is a QDateTime pattern used instead of
    // the target's. A date of 0 stands for now, except for the targets that
    // write dates without offset; a value that is no date gives now.
    static QString OFXDateToStr(TDateTime d, const QString& ADateFormat = QString());
    // With the encoding "Western": folded to 7-bit ASCII, control
    // characters made spaces. Otherwise unchanged.
    static QString NormalizeASCII(const QString& s);

    // Message sets, statements and transactions.
    static void AddAccountTypeHeader(QStringList& OFXLines, const TParsedAccount* A);
    static void AddAccountTypeFooter(QStringList& OFXLines, const TParsedAccount* A);
    static void AddAccountHeader(QStringList& OFXLines, const TParsedAccount* A);
    static void AddTransaction(QStringList& OFXLines, const TParsedTransaction* T);
    static void AddAccountFooter(QStringList& OFXLines, const TParsedAccount* A);
    // The same for one account of the per-account shape: its own ACCTID,
    // CURDEF, BANKID, period and ledger balance, each falling back to the
    // settings when empty (the ledger balance to the supplied one, else 0;
    // its day to the period's last, else the last transaction's).
    static void AddStatementHeader(QStringList& OFXLines, const TAccountStatement& S);
    static void AddStatementFooter(QStringList& OFXLines, const TAccountStatement& S);
    static void OFXSecurities(QStringList& OFXLines, const QList<TSecurity*>& LSecurities);
};
