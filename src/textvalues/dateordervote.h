#pragma once
// What one printed all-numeric date says about the order of day and month:
// '25/12/2024' and '25.12.24' can only be day first, '12/25/24' only month
// first; '05/07/2024' could be either and says nothing. A month written as
// a word ('Jan 15, 2024') says nothing about numeric dates either.
//
// The whole text must be the date: one or two digits, a separator ("/",
// "-" or "."), one or two digits, and optionally the same separator and a
// year of two or four digits, or a trailing dot after day and month. A
// plain 'dd.mm' does not vote: it may as well be an amount ('31.12').
// Year-first dates ('2024-12-25') need no vote: their shape tells.
//
// Pure; any input is safe.

#include <QStringView>

enum class TDateOrderVote { None, DayFirst, MonthFirst };

TDateOrderVote DateOrderVoteOf(QStringView text);

// A day and month joined by a single dot and nothing else ('14.10'),
// both in range: a date where a document dates with dots, an amount
// elsewhere.
bool IsPlainDottedDayMonth(QStringView text);
