/*
 * Supports tables with several date columns: recognising date bands, reading what their titles
 * mean, numbering them among the date columns, and choosing which column dates each row, carrying
 * dates down to undated rows.
 */
#include "parser/readrowdates.h"

#include "parser/tablereading.h"

bool IsDateColumn(const TColumnBand& column)
{
    return column.role == TTitleRole::BookingDate || column.role == TTitleRole::ValueDate;
}

TDateColumnMeaning MeaningOfDateColumn(const TColumnBand& column)
{
    // A blank title gives Unknown even for a value-date role.
    if (column.title.trimmed().isEmpty())
        return TDateColumnMeaning::Unknown;
    const TDateColumnMeaning meaning = DateColumnMeaning(column.title);
    // A value date title of a language the meaning's words do not hold.
    if (meaning == TDateColumnMeaning::Unknown && column.role == TTitleRole::ValueDate)
        return TDateColumnMeaning::Value;
    return meaning;
}

// Position among date columns only: for columns date, description, value date, k = 2 gives 1; -1
// when k is out of range or not a date column.
int DateColumnOrdinal(const std::vector<TColumnBand>& columns, int k)
{
    if (k < 0 || static_cast<std::size_t>(k) >= columns.size() || !IsDateColumn(columns[static_cast<std::size_t>(k)]))
        return -1;
    int ordinal = 0;
    for (int c = 0; c < k; ++c) {
        if (IsDateColumn(columns[static_cast<std::size_t>(c)]))
            ++ordinal;
    }
    return ordinal;
}

void DateRowsByChosenColumn(TReadTable& table, const TDatePeriod& period)
{
    const std::size_t count = table.dateMeanings.size();
    // With fewer than two date columns the rows keep the dates they already have.
    if (count < 2)
        return;
    // The transactions' dates are the evidence; balance lines may be dated
    // by the period's edges.
    std::vector<std::vector<TDateTime>> columns(count);
    for (const TReadRow& row : table.rows) {
        if (row.balanceKind != TBalanceLineKind::None)
            continue;
        for (std::size_t c = 0; c < count; ++c)
            columns[c].push_back(row.printedDates[c]);
    }
    const TDateColumnChoice choice = ChooseDateColumn(table.dateMeanings, columns, period);

    TDateTime carried = 0;
    for (TReadRow& row : table.rows) {
        const TDateTime chosen = row.printedDates[choice.rowColumn];
        // A printed date in the chosen column wins; an undated row takes the last dated row's
        // date; a dated row with that column blank keeps its own.
        if (chosen > 0) {
            row.date = chosen;
            row.dateOcrConfidence = row.printedDateOcrConfidence[choice.rowColumn];
        } else if (!row.dated) {
            row.date = carried;
        }
        if (row.dated)
            carried = row.date;
        // Days between the row's date and the user column's date, 0 when no user column was
        // chosen.
        row.userDateDays =
            choice.userColumn >= 0 ? DaysFromRowDate(row.date, row.printedDates[choice.userColumn]) : 0;
    }
}
