#pragma once
// Small text operations with the exact meanings the text rules rely on.
// Positions are 1-based where a rule speaks of "position", 0 meaning absent,
// and count UTF-16 code units, as QString does.

#include <QString>
#include <QStringView>
#include <optional>

namespace textutils {

// Removes every character at or below U+0020 (blanks and control
// characters) from both ends. Unlike QString::trimmed it keeps U+00A0.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Upper-cases the letters a-z only; accented letters stay as they are.
QString UpperCaseAscii(const QString& s);
// Upper-cases every letter, accented ones included.
QString UpperCase(const QString& s);
// The text with its letters' accents and marks dropped, case kept: 'Débit'
// -> 'Debit', 'paź' -> 'paz', 'Й' -> 'И'; 'ł'/'Ł', which carry no separate
// mark, become 'l'/'L' and 'ß' becomes 'ss'. For comparing printed words
// with word lists written without accents.
QString WithoutAccents(const QString& s);

// 1-based position of the first occurrence of needle in s, 0 when absent
// (an empty needle is never found).
int Pos(const QString& needle, const QString& s);

// Index of the first occurrence of needle in s, -1 when absent (0 for an
// empty needle): QString::indexOf without its set-up cost, which dominates
// for the short texts of a statement page.
qsizetype IndexOf(QStringView s, QStringView needle);
// The same ignoring case, with exactly QString's case folding: texts and
// needles of plain ASCII are compared directly, anything else goes to Qt.
qsizetype IndexOfIgnoreCase(QStringView s, QStringView needle);
// True when every code unit is below U+0080.
bool IsAscii(QStringView s);
// The letters a-z a text holds, either case, as bits (bit 0 = 'a'): a
// plain-ASCII text can hold a word, ignoring case, only when it holds all
// of the word's letters.
quint32 AsciiLetterMask(QStringView s);
// Removes every occurrence of needle (exact), as QString::remove does; a
// text without it is left untouched.
void RemoveAll(QString& s, QStringView needle);

// Reads an optionally signed run of decimal digits, leading blanks allowed,
// within the 32-bit range. Anything else is no integer.
std::optional<int> ReadInteger(const QString& s);
int StrToIntDef(const QString& s, int defaultValue);

// Replaces the first occurrence of from (exact, case-sensitive).
QString ReplaceFirst(const QString& s, const QString& from, const QString& to);
// Replaces the first occurrence of from, ignoring case.
QString ReplaceFirstIgnoreCase(const QString& s, const QString& from, const QString& to);

}  // namespace textutils
