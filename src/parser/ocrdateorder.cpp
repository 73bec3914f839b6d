#include "parser/ocrdateorder.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Rows keep an order when at least this share of the steps between two
// different dates goes one way: a statement lists a late entry now and
// then, and OCR's slips break a step or two.
constexpr double kOrderedShare = 0.8;
// Fewer steps than this say nothing of an order.
constexpr int kMinOrderedSteps = 4;
// A card lists purchases made a few weeks before its period opens; a
// bank statement's first rows may carry the day before. Only a date
// further out than this before the period is out of it.
constexpr int kPeriodLeadDays = 31;

enum class TOrder { None, OldestFirst, NewestFirst };

int dayOf(const TParsedTransaction* row)
{
    return static_cast<int>(DateOf(row->Date()));
}

// The day a row is listed by: a card lists its rows by the day each was
// made, which the posting date beside it follows by a few days.
int listedDay(const TParsedTransaction* row)
{
    const TDateTime made = row->UserDate();
    return made > 0 ? std::min(dayOf(row), static_cast<int>(DateOf(made))) : dayOf(row);
}

bool readByOcr(const TParsedTransaction* row)
{
    const TOcrConfidence& sure = row->OcrConfidence();
    return sure.date >= 0 && !sure.dateCarried;
}

TOrder orderOf(const QList<TParsedTransaction*>& rows)
{
    int up = 0;
    int down = 0;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const int a = listedDay(rows[i - 1]);
        const int b = listedDay(rows[i]);
        if (b > a)
            ++up;
        else if (b < a)
            ++down;
    }
    const int steps = up + down;
    if (steps < kMinOrderedSteps)
        return TOrder::None;
    if (up >= kOrderedShare * steps)
        return TOrder::OldestFirst;
    if (down >= kOrderedShare * steps)
        return TOrder::NewestFirst;
    return TOrder::None;
}

// The days a row's date may lie within: between its neighbours' dates
// when they keep the order themselves, within the period in any case.
struct TBounds {
    int low;
    int high;
};

std::optional<TBounds> boundsOf(const QList<TParsedTransaction*>& rows, qsizetype i, TOrder order,
                                const TStatementPeriod& period)
{
    int low = period.start > 0 ? static_cast<int>(period.start) - kPeriodLeadDays : 0;
    int high = period.end > 0 ? static_cast<int>(period.end) : std::numeric_limits<int>::max();
    if (order != TOrder::None) {
        // The row listed before it is the earlier one when the oldest come first.
        const bool oldestFirst = order == TOrder::OldestFirst;
        const qsizetype earlierRow = oldestFirst ? i - 1 : i + 1;
        const qsizetype laterRow = oldestFirst ? i + 1 : i - 1;
        const bool hasEarlier = earlierRow >= 0 && earlierRow < rows.size();
        const bool hasLater = laterRow >= 0 && laterRow < rows.size();
        const int earlier = hasEarlier ? listedDay(rows[earlierRow]) : 0;
        const int later = hasLater ? listedDay(rows[laterRow]) : 0;
        // Neighbours out of order with each other: one of them is the slip.
        if (hasEarlier && hasLater && earlier > later)
            return std::nullopt;
        if (hasEarlier)
            low = std::max(low, earlier);
        if (hasLater)
            high = std::min(high, later);
    }
    if (low > high)
        return std::nullopt;
    return TBounds {low, high};
}

// The dates that differ from date in one digit of its day, month or year
// as printed with two, two and four digits, and fall within bounds; a
// month's digit may take the year next to it along.
std::vector<int> oneDigitReadings(int day, const TBounds& bounds)
{
    int y = 0;
    int m = 0;
    int d = 0;
    std::vector<int> found;
    if (!DecodeDate(day, y, m, d))
        return found;
    const QString printed = QStringLiteral("%1%2%3")
                                .arg(y, 4, 10, QChar(u'0'))
                                .arg(m, 2, 10, QChar(u'0'))
                                .arg(d, 2, 10, QChar(u'0'));
    for (qsizetype k = 0; k < printed.size(); ++k) {
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (printed[k] == QChar(digit))
                continue;
            QString changed = printed;
            changed[k] = QChar(digit);
            // A statement that prints no year takes it from the month: a
            // month misread moves the year with it ("04/13" on a card of
            // December to January is April of the year before).
            const bool monthDigit = k == 4 || k == 5;
            for (const int yearShift : {0, -1, 1}) {
                if (yearShift != 0 && !monthDigit)
                    continue;
                TDateTime date = 0;
                if (!TryEncodeDate(changed.left(4).toInt() + yearShift, changed.mid(4, 2).toInt(),
                                   changed.mid(6, 2).toInt(), date))
                    continue;
                const int candidate = static_cast<int>(date);
                if (candidate >= bounds.low && candidate <= bounds.high)
                    found.push_back(candidate);
            }
        }
    }
    return found;
}

}  // namespace

int MendOcrDatesOutOfOrder(const QList<TParsedTransaction*>& rows, const TStatementPeriod& period)
{
    const TOrder order = orderOf(rows);
    int mended = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TParsedTransaction* row = rows[i];
        if (!readByOcr(row))
            continue;
        const std::optional<TBounds> bounds = boundsOf(rows, i, order, period);
        if (!bounds)
            continue;
        const int listed = listedDay(row);
        if (listed >= bounds->low && listed <= bounds->high)
            continue;
        TOcrConfidence sure = row->OcrConfidence();
        sure.dateOutOfOrder = true;
        row->SetOcrConfidence(sure);
        // Only the row's own date is mended; a transaction date beside it
        // that breaks the order is flagged.
        const int day = dayOf(row);
        if (listed != day)
            continue;
        const std::vector<int> readings = oneDigitReadings(day, *bounds);
        if (readings.size() != 1)
            continue;
        // The transaction date printed beside it was read apart: it keeps its day.
        const TDateTime userDate = row->UserDate();
        row->SetDate(readings.front() + TimeOf(row->Date()));
        if (userDate > 0)
            row->SetUserDateDays(static_cast<int>(DateOf(userDate)) - readings.front());
        ++mended;
    }
    return mended;
}
