#include "pdftext/ocrdotteddates.h"

#include <QRegularExpression>

namespace {

// Two slashed dates are a page's date style; one may be a reference.
constexpr int kMinSlashedDates = 2;

const QRegularExpression& slashed()
{
    static const QRegularExpression date(
        QStringLiteral("^(?:0?[1-9]|[12]\\d|3[01])([/-])(?:0?[1-9]|[12]\\d|3[01])(?:\\1(?:\\d{2}|\\d{4}))?$"));
    return date;
}

const QRegularExpression& dottedWithYear()
{
    static const QRegularExpression date(
        QStringLiteral("^(?:0?[1-9]|[12]\\d|3[01])\\.(?:0?[1-9]|1[0-2])\\.(?:\\d{2}|\\d{4})$"));
    return date;
}

}  // namespace

bool TPageDateStyle::SlashesOnly() const
{
    return slashedDates >= kMinSlashedDates && dottedDates == 0;
}

TPageDateStyle OcrPageDateStyle(const QStringList& words)
{
    TPageDateStyle style;
    for (const QString& word : words) {
        if (slashed().match(word).hasMatch())
            ++style.slashedDates;
        else if (dottedWithYear().match(word).hasMatch())
            ++style.dottedDates;
    }
    return style;
}

QString OcrAmountNotDottedDate(const QString& word, const TPageDateStyle& style)
{
    static const QRegularExpression yearless(QStringLiteral("^\\d{1,2}\\.(\\d{2})\\.$"));
    const QRegularExpressionMatch match = yearless.match(word);
    if (!match.hasMatch())
        return word;
    // Dotted dates put the day first: "9.30." is no date on any page.
    const bool noMonth = match.captured(1).toInt() > 12;
    return style.SlashesOnly() || noMonth ? word.chopped(1) : word;
}
