#pragma once
// The confusions OCR makes in printed numbers, undone where a word reads as
// an amount or a date once they are: O and o read for 0, l, I, |, ! and ]
// for 1, S for 5, B for 8, a decimal mark read as ":" or ";", a mark
// doubled (",," or ".."), the brackets of a negative amount read as braces
// ("{92.57)"), and dots, commas, quotes or stars picked up from dust
// around the number. A word that does not then have the shape of an amount or a date
// ("S0.00" does, "BOSTON" and "B12" do not) is left as it was: the same
// letters are meant in names and references.

#include <QChar>
#include <QString>

// The word with the confusions undone when it then reads as an amount
// ("1,234.56", "-45.00", "(12,50)", "1.234,56-") or a date ("04/05",
// "05.02.", "05.02.2024"); otherwise the word unchanged. decimalMark is the
// page's ("." or ","): a ":" or ";" before the last two digits becomes it.
QString OcrNumberText(const QString& word, QChar decimalMark);

// The word without the dust OCR reads before a number or its currency
// sign: stray quotes, dots, commas, colons, stars ("‘$3,169.04", "\"05:05").
QString OcrWithoutLeadingSpecks(const QString& word);

// The shape of an amount as OCR's words show it: digit groups, a decimal
// mark and two decimals, a sign or brackets, a currency mark.
bool OcrIsAmountShape(const QString& text);
// The shape of a date: day and month in either order with one separator,
// a year or not ("05/02", "05.02.", "05-02-2024"), or a year first.
bool OcrIsDateShape(const QString& text);

// The decimal mark most amounts among words use: "," when more words end
// in a comma and two digits than in a dot and two digits, else ".".
template <typename Words>
QChar OcrDecimalMark(const Words& words)
{
    int commas = 0;
    int dots = 0;
    for (const auto& word : words) {
        const QString& text = word.text;
        const qsizetype n = text.size();
        if (n >= 4 && text[n - 1].isDigit() && text[n - 2].isDigit() && text[n - 4].isDigit()) {
            if (text[n - 3] == u',')
                ++commas;
            else if (text[n - 3] == u'.')
                ++dots;
        }
    }
    return commas > dots ? QChar(u',') : QChar(u'.');
}
