#pragma once
// Text rules for the numbers and marks that say whose account a statement
// is: IBANs, masked numbers, phone numbers and sort codes (which are not
// account numbers), and currency marks (ISO codes and symbols).
//
// Pure functions of their text; nothing reads the locale, so a statement
// is judged by what it prints and never by the machine it is read on. Any
// text is safe; the work is linear in its length.

#include <QString>

// The first IBAN in text, without spaces and upper case: "IBAN DE00 2003
// 1100 0004 4127 90 · EUR" gives "DE00200311000004412790". A known
// country's IBAN takes exactly that country's length, so a word printed
// after it is never taken in; a country whose length is not known here
// gives none (references start with two capitals and two digits too).
// Empty when there is none.
QString FindIban(const QString& text);

// The ISO 13616 check (mod 97) of a compact IBAN. A wrong check digit is
// reported, never corrected.
bool IbanChecksumValid(const QString& iban);

// The visible part of a masked number ("****0921", "XXXX XXXX 4417",
// "xxxxxx4471", "•••• 1234"): the trailing digits after the mask. Empty
// when text is no masked number.
QString VisiblePartOfMasked(const QString& text);

// Shapes that are not account numbers although they are made of digits.
bool LooksLikePhoneNumber(const QString& text);  // "1-800-555-0142", "+44 20 7946 0958", "(555) 010-2211"
bool LooksLikeSortCode(const QString& text);     // "40-12-76"

// An account number as printed ("000000912774306", "12-3456-7890123-00",
// "4417 8812 0034"): digits and letters with spaces, dashes, dots or
// slashes between, at least five digits, not a phone number or a sort
// code. Gives the digits and letters without the separators, empty when
// text is none.
QString AccountNumberOf(const QString& text);

// How sure a currency mark makes the currency.
enum class TCurrencyEvidence {
    None,
    Weak,    // "$" (dollars of many countries), "kr" (three crowns)
    Strong,  // an ISO code, or a symbol of one currency ("€", "£", "₹", "zł")
};

struct TCurrencyMark {
    QString code;  // ISO 4217; for a weak mark the most common reading
    TCurrencyEvidence evidence = TCurrencyEvidence::None;
};

// The currency a single token names: an ISO code of a currency statements
// are printed in, in capitals ("EUR"; "try" is a word), or a symbol ("€", "£", "₹", "₽", "R$",
// "zł", "kr", "$", "US$", "C$", "A$", "₴"). Any other token: None.
TCurrencyMark CurrencyOfToken(const QString& token);

// The currency marks of a whole text, the first strong one first: tokens
// are split at blanks and around digits ("€1.234,56", "1.234,56 EUR",
// "(EUR)"). None when the text holds no mark.
TCurrencyMark FirstCurrencyMark(const QString& text);

// The currency of an IBAN's country when that country has one currency
// only ("DE" EUR, "GB" GBP, "CH" CHF); a hint, never proof.
QString CurrencyOfIbanCountry(const QString& iban);
