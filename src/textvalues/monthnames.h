#pragma once
// Month names and abbreviations of the languages statements are printed
// in: English, German, Dutch, French, Spanish, Portuguese, Italian, Polish
// (nominative and genitive) and Russian (nominative and genitive).
//
// A word names a month when, lower-cased and without accents or a
// trailing dot, it is the beginning (three letters or more) of one of the
// full names, or one of the abbreviations that are not beginnings ('mrt',
// 'mei'). No two months share a beginning of three letters. Pure; any
// input is safe.

#include <QStringView>

// 1..12, or 0 when the word names no month.
int MonthOfWord(QStringView word);
