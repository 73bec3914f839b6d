#pragma once
// "21.09." on a page whose dates are printed with slashes is an amount with
// a speck after it, not a dotted date: OCR reads a speck after a figure as
// a dot, and the page's own dates tell which it is. Dotted dates without a
// year ("05.02.") stay dates on pages that print any date with dots. And
// dotted dates print the day first, so "9.30." is an amount on any page.

#include <QString>
#include <QStringList>

// How the page's words print dates: counted once per page.
struct TPageDateStyle {
    int slashedDates = 0;  // "01/12", "01/12/2024", "01-12-2024"
    int dottedDates = 0;   // "05.02.2024", "05.02.24"
    // Dates with slashes or dashes, and none with dots.
    bool SlashesOnly() const;
};

TPageDateStyle OcrPageDateStyle(const QStringList& words);

// The word without its last dot when it reads as a dotted date with no
// year ("21.09.") and the page's dates are printed with slashes only, or
// when its second number is no month ("9.30."); the word unchanged
// otherwise.
QString OcrAmountNotDottedDate(const QString& word, const TPageDateStyle& style);
