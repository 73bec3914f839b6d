#pragma once
// Amounts that print a letter mark after them ("30,76 D", "2.151,14C",
// "2,024.70 Cr") as OCR reads them: specks between the figures and the
// mark or after it ("30,76.D.", "62,74 D:", "57,32 C-"), and a decimal
// mark or a group separator read as a colon or doubled ("105,;25'D",
// "4:717,70C"). The amount is given back as figures, a space and the
// mark, which is what the reading rules know ("30,76 D").
//
// Only for text read by OCR. A text that is not then an amount with a mark
// is left as it was.

#include <QChar>
#include <QString>

// text: one block's words as joined; decimalMark: the page's ("." or ",").
QString OcrMarkedAmountText(const QString& text, QChar decimalMark);

// Whether text is an amount, with its currency sign or its credit or debit
// mark after it or not ("1,234.56", "30,76 D", "2,024.70 Cr").
bool OcrIsAmountMarkedOrNot(const QString& text);
