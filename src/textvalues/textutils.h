#pragma once
// Small text operations with the exact meanings the text rules rely on.
// Positions are 1-based where a rule speaks of "position", 0 meaning absent,
// and count UTF-16 code units, as QString does.

#include <QString>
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

// 1-based position of the first occurrence of needle in s, 0 when absent
// (an empty needle is never found).
int Pos(const QString& needle, const QString& s);

// Reads an optionally signed run of decimal digits, leading blanks allowed,
// within the 32-bit range. Anything else is no integer.
std::optional<int> ReadInteger(const QString& s);
int StrToIntDef(const QString& s, int defaultValue);

// Replaces the first occurrence of from (exact, case-sensitive).
QString ReplaceFirst(const QString& s, const QString& from, const QString& to);
// Replaces the first occurrence of from, ignoring case.
QString ReplaceFirstIgnoreCase(const QString& s, const QString& from, const QString& to);

}  // namespace textutils
