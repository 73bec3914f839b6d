// Dates OCR misread into other valid dates: a row out of the order its
// neighbours keep, or out of the period, is flagged, and takes the one
// date a single misread digit leaves between its neighbours.

#include "model/parsedtransaction.h"
#include "parser/ocrdateorder.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr float kSure = 95;
constexpr float kPageText = -1;  // a date the page carried as text

struct OrderCase {
    const char* name;
    std::vector<int> days;     // of March 2024, in statement order
    std::vector<int> meant;    // the days after mending
    std::vector<bool> flagged;
    float confidence = kSure;
    int periodEnd = 31;        // of March; 0 for no period
};

class OcrDateOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OcrDateOrder, FlagsAndMendsOnlyWhatTheNeighboursDecide)
{
    const OrderCase& c = GetParam();
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    QList<TParsedTransaction*> rows;
    for (const int day : c.days) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetDate(EncodeDate(2024, 3, day) + kOneOClockPm);
        TOcrConfidence sure;
        sure.date = c.confidence;
        owned.back()->SetOcrConfidence(sure);
        rows.append(owned.back().get());
    }
    const TStatementPeriod period {c.periodEnd > 0 ? EncodeDate(2024, 3, 1) : 0,
                                   c.periodEnd > 0 ? EncodeDate(2024, 3, c.periodEnd) : 0};
    MendOcrDatesOutOfOrder(rows, period);
    for (std::size_t i = 0; i < c.days.size(); ++i) {
        EXPECT_EQ(rows[i]->Date(), EncodeDate(2024, 3, c.meant[i]) + kOneOClockPm) << c.name << " row " << i;
        EXPECT_EQ(rows[i]->OcrConfidence().dateOutOfOrder, c.flagged[i]) << c.name << " row " << i;
        EXPECT_EQ(rows[i]->OcrConfidence().DateDoubtful(), c.flagged[i]) << c.name << " row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OcrDateOrder, ::testing::Values(
    OrderCase{"in order", {5, 8, 12, 12, 19, 21, 25}, {5, 8, 12, 12, 19, 21, 25}, {0, 0, 0, 0, 0, 0, 0}},
    // "2024-03-30" for "2024-03-20": only 20 lies between the 19th and the 21st.
    OrderCase{"a 2 read as 3", {5, 8, 12, 19, 30, 21, 25}, {5, 8, 12, 19, 20, 21, 25}, {0, 0, 0, 0, 1, 0, 0}},
    OrderCase{"a 0 read as 2", {2, 4, 6, 27, 7, 15, 20}, {2, 4, 6, 7, 7, 15, 20}, {0, 0, 0, 1, 0, 0, 0}},
    // Between the 8th and the 22nd, 25 could be 15, 20, 21 or 22: the
    // date stays as read, flagged.
    OrderCase{"several readings fit", {2, 5, 8, 25, 22, 24, 26}, {2, 5, 8, 25, 22, 24, 26}, {0, 0, 0, 1, 0, 0, 0}},
    OrderCase{"no reading fits", {2, 5, 10, 28, 11, 20, 25}, {2, 5, 10, 28, 11, 20, 25}, {0, 0, 0, 1, 0, 0, 0}},
    // Newest first is an order too.
    OrderCase{"newest first", {25, 21, 30, 19, 12, 8, 5}, {25, 21, 20, 19, 12, 8, 5}, {0, 0, 1, 0, 0, 0, 0}},
    // The last row has one neighbour; the period closes it.
    OrderCase{"last row after the period", {5, 8, 12, 19, 20, 21, 25}, {5, 8, 12, 19, 20, 21, 25},
        {0, 0, 0, 0, 0, 0, 1}, kSure, 22},
    // No order to keep: rows of a statement sorted by something else.
    OrderCase{"no order", {20, 3, 25, 9, 14, 2, 30}, {20, 3, 25, 9, 14, 2, 30}, {0, 0, 0, 0, 0, 0, 0}},
    // The page's own text is never changed.
    OrderCase{"page text", {5, 8, 12, 19, 30, 21, 25}, {5, 8, 12, 19, 30, 21, 25}, {0, 0, 0, 0, 0, 0, 0},
        kPageText}));

TEST(OcrDateOrder, TheLastRowIsBoundedByItsNeighbourAndThePeriod)
{
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    QList<TParsedTransaction*> rows;
    for (const int month : {3, 3, 3, 3, 3, 8}) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetDate(EncodeDate(2024, month, 10 + static_cast<int>(rows.size())));
        TOcrConfidence sure;
        sure.date = kSure;
        owned.back()->SetOcrConfidence(sure);
        rows.append(owned.back().get());
    }
    MendOcrDatesOutOfOrder(rows, {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)});
    // "2024-08-15" for "2024-03-15": the month's one digit, the only
    // reading between the 14th and the period's end.
    EXPECT_EQ(rows.back()->Date(), EncodeDate(2024, 3, 15));
    EXPECT_TRUE(rows.back()->OcrConfidence().dateOutOfOrder);
    EXPECT_FALSE(rows.front()->OcrConfidence().dateOutOfOrder);
}

TEST(OcrDateOrder, AMonthMisreadOnAStatementWithoutYearsTakesItsYearAlong)
{
    // A card of December to January printing "01/13" read as "04/13": the
    // year taken from the month made it April of the year before. One
    // printed digit, the month's, puts it back between its neighbours.
    const std::vector<TDateTime> read {EncodeDate(2023, 12, 28), EncodeDate(2024, 1, 4), EncodeDate(2024, 1, 8),
                                       EncodeDate(2023, 4, 13), EncodeDate(2024, 1, 14), EncodeDate(2024, 1, 19)};
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    QList<TParsedTransaction*> rows;
    for (const TDateTime date : read) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetDate(date);
        TOcrConfidence sure;
        sure.date = kSure;
        owned.back()->SetOcrConfidence(sure);
        rows.append(owned.back().get());
    }
    MendOcrDatesOutOfOrder(rows, {EncodeDate(2023, 12, 20), EncodeDate(2024, 1, 19)});
    EXPECT_EQ(rows[3]->Date(), EncodeDate(2024, 1, 13));
    EXPECT_TRUE(rows[3]->OcrConfidence().dateOutOfOrder);
}

TEST(OcrDateOrder, ACardIsListedByTheDaysItsRowsWereMade)
{
    // Made on the day first, posted on the day second (0: none printed).
    const std::vector<std::pair<int, int>> days {{16, 0}, {17, 19}, {17, 0}, {20, 0}, {21, 22}, {22, 23}, {22, 0},
                                                 {18, 24}, {25, 26}};
    std::vector<std::unique_ptr<TParsedTransaction>> owned;
    QList<TParsedTransaction*> rows;
    for (const auto& [made, posted] : days) {
        owned.push_back(std::make_unique<TParsedTransaction>());
        owned.back()->SetDate(EncodeDate(2023, 12, posted > 0 ? posted : made));
        if (posted > 0)
            owned.back()->SetUserDateDays(made - posted);
        TOcrConfidence sure;
        sure.date = kSure;
        owned.back()->SetOcrConfidence(sure);
        rows.append(owned.back().get());
    }
    MendOcrDatesOutOfOrder(rows, {});
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto& [made, posted] = days[static_cast<std::size_t>(i)];
        // Posting dates after the next row's day of purchase keep their day.
        EXPECT_EQ(rows[i]->Date(), EncodeDate(2023, 12, posted > 0 ? posted : made)) << i;
        // A day of purchase out of order ("18" for "23") is flagged, not
        // changed: the row's own date is the posting date.
        EXPECT_EQ(rows[i]->OcrConfidence().dateOutOfOrder, i == 7) << i;
    }
}

}  // namespace
