#pragma once
// Whose account a statement is, as the statement itself prints it: the
// account number or IBAN, the account's currency, the bank, the period and
// whether it is a card. Every field may be empty: a statement that prints
// nothing leaves the settings in charge.
//
// Nothing here is corrected: an IBAN whose check digits are wrong is kept
// as printed (ibanValid says so), a masked number keeps only what it shows.
// Dates are day numbers, 0 meaning not printed.

#include "textvalues/datetime.h"

#include <QString>

struct TAccountIdentity {
    // The account number as printed, without spaces ("000000912774306",
    // "4417" for "XXXX XXXX 4417"); empty when none is printed or the only
    // candidates look like a phone number or a sort code.
    QString accountNumber;
    // The IBAN without spaces, upper case ("DE0020031100000441279").
    QString iban;
    bool ibanValid = false;
    // ISO 4217 code of the account's currency; empty when the evidence is
    // too weak to tell (a lone "$", no mark at all).
    QString currency;
    QString bankName;
    TDateTime periodStart = 0;
    TDateTime periodEnd = 0;
    bool card = false;

    bool HasNumber() const { return !accountNumber.isEmpty() || !iban.isEmpty(); }
    bool IsEmpty() const { return !HasNumber() && currency.isEmpty(); }
    // The number an importer matches the account with: the IBAN when it
    // fits OFX's 22 characters, else the domestic number printed beside it,
    // else the IBAN's account part; the printed number without an IBAN.
    QString OFXAccountId() const;
    // The bank's code an IBAN carries (the German Bankleitzahl, the Dutch
    // bank letters, ...): empty without an IBAN or for a country whose
    // layout is unknown.
    QString BankCode() const;
    // A key that is equal for statements of one account: number and
    // currency. Empty for a statement that prints neither.
    QString Key() const;
};

// ACCTID: at most this many characters (OFX 1.0.2).
constexpr int kMaxOFXAccountIdLength = 22;
