#include "parser/documentyear.h"

#include "model/parsedtransaction.h"
#include "parser/pagelines.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/periodtext.h"

#include <algorithm>

namespace {

// A period is longer than a day and shorter than a year and a bit; two
// dates further apart are two dates, not a period.
constexpr double kLongestPeriodDays = 400;
// Rows may carry a value date a few days after the statement ends.
constexpr double kDaysAfterAnchor = 7;
// A printed date this long after the bulk of the statement's dates is a
// terms' effective date or a card's expiry, not its statement date.
constexpr double kStrayDateDays = 400;
// Periods and statement dates stand in the heading of the first pages;
// reading every line of a long statement as a sentence would cost more
// than the rest of the stage. Dates of their own runs count on every page.
constexpr int kPagesWithHeadingLines = 2;

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The runs of a page joined per printed line, left to right.
QStringList lineTexts(const TPage& page)
{
    QStringList texts;
    for (const TPageLine& line : PageLines(page)) {
        QString text;
        for (const TTextElement* run : line.runs) {
            if (!text.isEmpty())
                text += u' ';
            text += run->Value();
        }
        texts << text;
    }
    return texts;
}

bool isPeriod(TDateTime first, TDateTime second)
{
    return first > 0 && second > first && second - first <= kLongestPeriodDays;
}

// A full date: one that holds its year.
TDateTime fullDate(const QString& text)
{
    TDateTime date = 0;
    if (!hasDigit(text) || !TDateHelper::ConvertDate(text, date, QString(), -1))
        return 0;
    return DateOf(date);
}

TDateTime periodEnd(const QString& line)
{
    TDateTime first = 0;
    TDateTime second = 0;
    if (FindPeriodInText(line, first, second) && isPeriod(first, second))
        return DateOf(second);
    if (TDateHelper::FindDateRange(line, first, second) && isPeriod(first, second))
        return DateOf(second);
    return 0;
}

}  // namespace

TDocumentYear DetectDocumentYear(const TPageList& pages)
{
    std::vector<TDateTime> dates;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        for (const std::unique_ptr<TTextElement>& element : page->Texts) {
            // A full date is typed a date; other runs need no second look.
            if (!element->isDate())
                continue;
            if (const TDateTime date = fullDate(element->Value()); date > 0)
                dates.push_back(date);
        }
        if (page->Number > kPagesWithHeadingLines)
            continue;
        for (const QString& line : lineTexts(*page)) {
            if (!hasDigit(line))
                continue;
            if (const TDateTime end = periodEnd(line); end > 0)
                return {end, true};
            TDateTime date = 0;
            if (TDateHelper::FindDate(line, date) && date > 0)
                dates.push_back(DateOf(date));
        }
    }
    if (dates.empty())
        return {};
    std::sort(dates.begin(), dates.end());
    const TDateTime median = dates[dates.size() / 2];
    TDateTime anchor = 0;
    for (const TDateTime date : dates) {
        if (date - median <= kStrayDateDays)
            anchor = date;
    }
    return {anchor, false};
}

int ApplyDocumentYear(const TDocumentYear& year, int fallbackYear)
{
    const int chosen = year.anchor > 0 ? YearOf(year.anchor) : fallbackYear;
    TDateHelper::SetStatementYear(chosen);
    return chosen;
}

void PlaceRowsBeforeAnchor(const TDocumentYear& year, TTransactionList& transactions, int firstRow)
{
    if (year.anchor <= 0)
        return;
    const int anchorYear = YearOf(year.anchor);
    for (qsizetype i = std::max(0, firstRow); i < transactions.size(); ++i) {
        TParsedTransaction* row = transactions[i];
        const TDateTime date = row->Date();
        // Only rows the anchor's year was given to: a row printed with a
        // later year keeps it.
        if (DateOf(date) - year.anchor <= kDaysAfterAnchor || YearOf(date) != anchorYear)
            continue;
        TDateTime moved = 0;
        if (TryEncodeDate(anchorYear - 1, MonthOf(date), DayOf(date), moved))
            row->SetDate(moved + TimeOf(date));
    }
}
