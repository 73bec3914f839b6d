#pragma once
// Dates OCR misread into other valid dates ("2024-03-30" for "2024-03-20",
// "17 JAN" for "11 JAN"). Nothing in the balances checks a date, and the
// engine is often sure of such a digit; what shows the slip is where the
// date stands: out of the order every other row keeps, or outside the
// statement's period.
//
// A row whose date breaks the order of its two neighbours (which agree
// with each other), or lies outside the period, is flagged for review
// (TOcrConfidence::dateOutOfOrder). Where exactly one date that differs
// from it in one printed digit (of the day, the month or the year) fits
// between the neighbours and in the period, that date is what was
// printed and the row takes it, still flagged. A month's digit may take
// the year along: a statement printing no year takes it from the month.
// Where none or several fit, the date stays as read.
//
// Rows are listed by the day they were made: a card's posting date may
// follow its transaction date, and the earlier of a row's two dates is the
// one that keeps the order. Only that date, when it is the row's own, is
// mended; a transaction date out of order is flagged.
//
// Only rows whose date was read by OCR are looked at; a page's own text
// is never changed. Statements whose rows keep no order (neither mostly
// oldest first nor mostly newest first) are judged by their period alone.

#include "parser/statementend.h"

#include <QList>

class TParsedTransaction;

// Rows in statement order. Returns how many dates were mended.
int MendOcrDatesOutOfOrder(const QList<TParsedTransaction*>& rows, const TStatementPeriod& period);
