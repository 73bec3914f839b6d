/*
 * Finds the statement year, and the table's from and to dates for a period running into the next
 * year, from page runs walked without a column header. ApplyPeriodRules sends a date run to
 * periodFromDates, which joins it with a later date run into a range. It sends a text run to
 * periodFromText, which reads a range written in the text or else a year after a context word.
 * Both record an accepted year in TDateHelper and mark it found in the shared TWalkState, after
 * which date runs are skipped. ApplyHeaderYearRule sets the year without marking it found.
 */
#include "parser/statementperiod.h"

#include "parser/keywordmatch.h"
#include "parser/tablemodel.h"
#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"
#include "textvalues/periodtext.h"
#include "textvalues/textutils.h"

namespace {

// A second date this many days after the first makes the two a period
// rather than two transaction dates.
constexpr double kPeriodMinDays = 20;

// Words after which a year printed in a text is the statement's year.
const QString kYearContextWords = QStringLiteral("\"as of\",\"year\",\"TO\",\"THROUGH\"");

bool isPlausibleStatementYear(int year)
{
    // Besides the 2001..2099 range and the current-year cap, a year equal to the one already set
    // is refused, so takeYear then returns false and leaves StatementYearFound unchanged.
    return year > 2000 && year < 2100 && TDateHelper::CurrentYear() >= year
        && TDateHelper::StatementYear() != year;
}

bool takeYear(int year, TWalkState& state)
{
    if (!isPlausibleStatementYear(year))
        return false;
    TDateHelper::SetStatementYear(year);
    state.StatementYearFound = true;
    return true;
}

bool isPeriodEnd(const TTextElement& start, const TTextElement* candidate)
{
    // Example: Nov 01 and Nov 30 differ by 29, more than 20, so they form a period; a null or
    // non-date candidate never does.
    return candidate != nullptr && candidate->isDate()
        && candidate->DateValue() - start.DateValue() > kPeriodMinDays;
}

void normalise(TDateTime& d1, TDateTime& d2)
{
    if (d1 == 0)
        d1 = d2;
    if (d2 == 0)
        d2 = d1;
    if (d1 > d2)
        d1 = d2;
}

bool crossesYear(TDateTime d1, TDateTime d2)
{
    // Example: 12/15/2016 to 01/14/2017 gives 2016 + 1 == 2017; a range within 2016 does not
    // count.
    return YearOf(d1) + 1 == YearOf(d2);
}

void periodFromDates(const TPage& page, int index, TCompleteTable& table, TWalkState& state)
{
    const TTextElement& h = *page.At(index);
    QString range = h.Value();
    // The run right after the date is tried first, then the one after it, so one run such as 'TO'
    // may stand between the two dates.
    if (isPeriodEnd(h, page.At(index + 1)))
        range += QStringLiteral(" - ") + page.At(index + 1)->Value();
    else if (isPeriodEnd(h, page.At(index + 2)))
        range += QStringLiteral(" - ") + page.At(index + 2)->Value();

    TDateTime d1 = 0;
    TDateTime d2 = 0;
    if (!TDateHelper::FindDateRange(range, d1, d2))
        return;
    if (d1 > 0 && d2 > 0) {
        if (crossesYear(d1, d2)) {
            table.fromdate = d1;
            table.todate = d2;
        } else {
            table.fromdate = 0;
            table.todate = 0;
            // Bounded only by the date reader: a period within one year
            // names the statement's year.
            if (YearOf(d1) > 0)
                TDateHelper::SetStatementYear(YearOf(d1));
        }
    }
    // A range with only one end fills the missing end from the other, and a start after the end is
    // pulled back to the end, before the start's year is taken.
    normalise(d1, d2);
    if (d1 > 0)
        takeYear(YearOf(d1), state);
}

TRuleOutcome periodFromText(const TTextElement& h, TCompleteTable& table, TWalkState& state)
{
    TDateTime d1 = 0;
    TDateTime d2 = 0;
    if (TDateHelper::FindDateRange(h.Value(), d1, d2) || FindPeriodInText(h.Value(), d1, d2)) {
        if (d1 > 0 && d2 > 0) {
            if (crossesYear(d1, d2)) {
                table.fromdate = d1;
                table.todate = d2;
            } else {
                table.fromdate = 0;
                table.todate = 0;
                takeYear(YearOf(d1), state);
            }
        }
        normalise(d1, d2);
        // NextRun only when takeYear accepts the year; a refused year falls through to the
        // context-word search below.
        if (d1 > 0 && takeYear(YearOf(d1), state))
            return TRuleOutcome::NextRun;
    }

    if (state.StatementYearFound)
        return TRuleOutcome::NotTaken;
    // p is read as a position counting from 1 with 0 for none, so mid(p - 1, 4) starts at the
    // first '20': 'as of December 31, 2016' gives '2016'.
    const int p = textutils::Pos(QStringLiteral("20"), h.Value());
    if (p > 0 && containsEntry(h.Value(), kYearContextWords)) {
        const QString digits = h.Value().mid(p - 1, 4);
        if (digits.size() == 4)
            takeYear(textutils::StrToIntDef(digits, 0), state);
    }
    return TRuleOutcome::NotTaken;
}

}  // namespace

void ApplyHeaderYearRule(const TTextElement& h, const TCompleteTable& table)
{
    const TLine& header = *table.Header;
    if (h.ElementType() != tenumber || header.Texts.size() < 2 || h.Left >= header.Texts[0]->Right())
        return;
    const int year = textutils::StrToIntDef(h.Value(), 0);
    if (year >= 2000 && year <= 2100)
        TDateHelper::SetStatementYear(year);
}

TRuleOutcome ApplyPeriodRules(TPage& page, int index, TCompleteTable& table, TWalkState& state)
{
    const TTextElement* h = page.At(index);
    if (h == nullptr)
        return TRuleOutcome::NotTaken;
    if (h->isDate()) {
        if (!state.StatementYearFound)
            periodFromDates(page, index, table, state);
        return TRuleOutcome::NotTaken;
    }
    if (h->ElementType() == tetext)
        return periodFromText(*h, table, state);
    return TRuleOutcome::NotTaken;
}
