#pragma once
// The amounts an OCR'd amount may have been printed as: the reading with
// one of OCR's slips undone. A slip is one digit read as another, a digit
// lost or one too many, or the decimal mark lost or misplaced ("13586" for
// "135.86", "1.3586" for "135.86"). Used only against a statement's own
// balances, which decide whether any of these is what was printed.

#include <QtGlobal>

#include <vector>

// The other amounts, in cents, that amount (in cents) may have been printed
// as with one slip; never amount itself, never 0, each once, with its sign.
std::vector<qint64> OcrAlternativeReadings(qint64 amount);
