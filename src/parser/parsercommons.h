#pragma once
// Clean-up of the description and check cells of a statement row.
//
// A statement's description column mixes the payee with bank boilerplate:
// kinds of transaction ("Debit Card Purchase at", "POS PURCHASE"), card and
// terminal numbers, authorisation dates and times, currency codes. These
// functions take any text (empty, huge, control characters, broken
// surrogates) and return a text; they never fail.
//
// The date tests of CleanMemo (and so of ExtractPayee) read the process-wide
// date settings of TDateHelper; everything else depends on the input alone.
// Main thread only, like the rest of the parsing state.

#include <QString>

// The memo of a transaction: leading transaction-kind phrases removed, "#"
// made a space, a date standing before the first blank or in the last ten
// characters removed, trimmed.
QString CleanMemo(const QString& text);

// A short payee name: the cleaned memo without boilerplate phrases, card
// and terminal numbers, times and numbers at word starts. Never empty when
// CleanMemo(text) is not empty (falls back to it).
QString ExtractPayee(const QString& text);
// ExtractPayee of a text whose CleanMemo is memo, for callers that already
// hold the cleaned memo: ExtractPayee(t) == PayeeOfCleanMemo(CleanMemo(t)).
QString PayeeOfCleanMemo(const QString& memo);

// A check number without its marks ("*", "^", "|"), trimmed.
QString CleanCheckNumber(const QString& text);

// The number that follows a check word ("CHECK", "CHEQUE", "CHQ", "CHK") in
// a memo, as in 'CHECK # 1234'; empty when there is none or when the memo
// is a deposit for a check ('DEPOSIT FOR CHECK 12').
QString ExtractCheckNumber(const QString& text);

// True when the text names a check (in English, French, German, Italian or
// Polish), so that a document number beside it is the check's number.
bool NamesCheck(const QString& text);
