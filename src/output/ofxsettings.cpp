/*
 * Implements TOFXParser's settings accessors on one process-wide TOFXWriterState, which every
 * writer file reaches through OFXWriterState. Each setter writes one field and each getter reads
 * it back. The account and bank ID setters trim, and replace an empty result with the defaults
 * from ofxstate.h. The memo limit is clamped. Target and encoding are stored as given, unchecked.
 */
#include "output/ofxparser.h"

#include "output/ofxoptions.h"
#include "output/ofxstate.h"
#include "textvalues/textutils.h"

#include <algorithm>

// The function-local static is built on the first call, so the state exists whichever file touches
// it first.
TOFXWriterState& OFXWriterState()
{
    static TOFXWriterState state;
    return state;
}

void TOFXParser::FillOFXVersions(QStringList& list)
{
    list.clear();
    list << ofxoptions::TargetNames();
}

void TOFXParser::SetOFXVersion(int OFXVersion) { OFXWriterState().target = OFXVersion; }
int TOFXParser::GetOFXVersion() { return OFXWriterState().target; }

void TOFXParser::SetEncoding(const QString& encoding) { OFXWriterState().encoding = encoding; }
QString TOFXParser::GetEncoding() { return OFXWriterState().encoding; }

void TOFXParser::SetDefaultAccountID(const QString& s)
{
    const QString value = textutils::Trim(s);
    // Example: "  " trims to empty and stores "10000001", while " 42 " stores "42".
    OFXWriterState().accountId = value.isEmpty() ? kDefaultAccountId : value;
}
QString TOFXParser::GetDefaultAccountID() { return OFXWriterState().accountId; }

void TOFXParser::SetDefaultBankID(const QString& s)
{
    const QString value = textutils::Trim(s);
    OFXWriterState().bankId = value.isEmpty() ? kDefaultBankId : value;
}
QString TOFXParser::GetDefaultBankID() { return OFXWriterState().bankId; }

void TOFXParser::SetDefaultCurrency(const QString& s) { OFXWriterState().currency = s; }
QString TOFXParser::GetDefaultCurrency() { return OFXWriterState().currency; }

void TOFXParser::SetDefaultAccountType(const QString& s) { OFXWriterState().accountType = s; }
QString TOFXParser::GetDefaultAccountType() { return OFXWriterState().accountType; }

void TOFXParser::SetBranchID(const QString& value) { OFXWriterState().branchId = textutils::Trim(value); }
QString TOFXParser::GetBranchID() { return OFXWriterState().branchId; }

void TOFXParser::SetBalance(double value)
{
    OFXWriterState().balance = value;
    // Only ClearBalance or ResetSettings clears the flag again, so a balance of 0 set here still
    // counts as supplied.
    OFXWriterState().balanceSupplied = true;
}
double TOFXParser::GetBalance() { return OFXWriterState().balance; }
bool TOFXParser::IsBalanceSupplied() { return OFXWriterState().balanceSupplied; }
void TOFXParser::SetBalanceDate(TDateTime value) { OFXWriterState().balanceDate = value; }
void TOFXParser::ClearBalance()
{
    OFXWriterState().balance = 0;
    OFXWriterState().balanceSupplied = false;
    OFXWriterState().balanceDate = 0;
}

void TOFXParser::SetPayeeMemoDuplicate(bool Value) { OFXWriterState().payeeMemoDuplicate = Value; }
bool TOFXParser::GetPayeeMemoDuplicate() { return OFXWriterState().payeeMemoDuplicate; }

void TOFXParser::SetDeterministicReference(bool value) { OFXWriterState().deterministicReference = value; }
bool TOFXParser::GetDeterministicReference() { return OFXWriterState().deterministicReference; }

void TOFXParser::SetLimitMemo(bool value, int limit)
{
    Q_UNUSED(value);
    // The flag is ignored. Example: a limit of 0 stores 1, and 300 stores 255.
    OFXWriterState().memoLimit = std::clamp(limit, 1, kMaxMemoLimit);
}
int TOFXParser::GetMemoLimit() { return OFXWriterState().memoLimit; }

// The fresh struct also sets the reference counter to 0 and empties keyOccurrences and
// documentReferences.
void TOFXParser::ResetSettings() { OFXWriterState() = TOFXWriterState(); }
