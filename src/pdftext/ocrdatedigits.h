#pragma once
// A date of a column's shape that no calendar holds ("61-03-2024" for
// "01-03-2024"): OCR read one digit as another, maybe with a speck before
// or after it. The column says it is a date; which digit was printed, only
// its neighbours can say: the dates of the column printed right above and
// below it bound it, as the rows of a statement keep their order.
//
// The date taken is the one date that differs from the word in one digit,
// is a date at all, and lies between its neighbours (either may be
// missing, not both). Where none or several do, nothing is taken: the
// word stays as read. Only for runs of pages read by OCR.

#include <QString>
#include <QStringList>

#include <optional>

// shape is the column's, as in "dd-dd-dddd" or "dddd-dd-dd" ('d' for a
// digit, separators as printed); above and below are the column's
// neighbouring dates as printed (empty when there is none), columnDates
// all its dates. Whether the day or the month comes first is read from the
// column (a field above 12 is a day); when it does not show it, a date
// must fit between its neighbours read either way. A word that is a date
// as read is left to the parser's rules on dates out of order.
std::optional<QString> OcrImpossibleDateMended(const QString& word, const QString& shape, const QString& above,
                                               const QString& below, const QStringList& columnDates);
