// Where a statement's transactions end: rows read after the chain reached
// the printed closing balance, or dated outside the period, are dropped
// only where the balances prove the rows that stay.

#include "model/balanceproof.h"
#include "model/statementbalances.h"
#include "parser/statementend.h"
#include "textvalues/datetime.h"

#include <QDate>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TDateTime day(int d, int month = 3, int year = 2024)
{
    return FromQDate(QDate(year, month, d));
}

struct TRow {
    TDateTime date;
    double amount;
    std::optional<double> balance;
};

struct TEndCase {
    const char* name;
    std::vector<TRow> rows;
    std::optional<double> opening;
    std::optional<double> closing;
    TStatementPeriod period;
    std::size_t expectedEnd;
};

std::size_t endOf(const TEndCase& c)
{
    std::vector<TProofRow> rows;
    std::vector<TDateTime> dates;
    for (const TRow& row : c.rows) {
        rows.push_back({row.amount, row.balance});
        dates.push_back(row.date);
    }
    TStatementBalances balances;
    if (c.opening)
        balances.lines.push_back({0, *c.opening, false});
    if (c.closing)
        balances.lines.push_back({static_cast<int>(rows.size()), *c.closing, true});
    return TransactionsEnd(rows, dates, balances, c.period);
}

class StatementEnd : public ::testing::TestWithParam<TEndCase> {};

TEST_P(StatementEnd, KeepsTheRowsTheBalancesProve)
{
    EXPECT_EQ(endOf(GetParam()), GetParam().expectedEnd) << GetParam().name;
}

const TStatementPeriod kMarch {day(1), day(31)};

INSTANTIATE_TEST_SUITE_P(Cases, StatementEnd,
    ::testing::Values(
        // A box of pending payments without balances after the closing row.
        TEndCase {"box_without_balances",
            {{day(3), -20, 80.0}, {day(9), 50, 130.0}, {day(30), -23.1, {}}, {day(31), 15, {}}}, 100.0, 130.0,
            kMarch, 2},
        // Another table after the closing row, whose balances start afresh.
        TEndCase {"table_starting_afresh",
            {{day(3), -20, 80.0}, {day(9), 50, 130.0}, {day(1), 500, {}}, {day(1), -100, 400.0}}, 100.0, 130.0,
            kMarch, 2},
        // The rows as read are proven: nothing to cut.
        TEndCase {"proven", {{day(3), -20, 80.0}, {day(9), 50, 130.0}}, 100.0, 130.0, kMarch, 2},
        // No printed balances: every row stays.
        TEndCase {"no_balances", {{day(3), -20, {}}, {day(9), 50, {}}, {day(30), 7, {}}}, {}, {}, kMarch, 3},
        // The balance passes the closing value mid-way and the rows after
        // it go on from it: a misread row later is no end of the table.
        TEndCase {"closing_value_mid_way",
            {{day(3), 30, 130.0}, {day(9), -50, 80.0}, {day(12), 55, 136.0}}, 100.0, 130.0, kMarch, 3},
        // A worked example dated years before the period, its balances
        // going on from the last row's.
        TEndCase {"example_outside_period",
            {{day(3), -20, 80.0}, {day(9), 50, 130.0}, {day(3, 5, 2021), -100, 30.0}}, 100.0, 130.0, kMarch, 2},
        // A posting date a few days after the period is a real row, even
        // where the balances do not add up.
        TEndCase {"posting_date_after_period",
            {{day(3), -20, 80.0}, {day(9), 50, 130.0}, {day(2, 4), -30, 100.0}}, 100.0, 130.0, kMarch, 3},
        // A balance misprinted among the rows: no cut is proven, but the
        // chain reached the closing balance and the next table starts afresh.
        TEndCase {"misprint_before_closing",
            {{day(3), -20, 8.0}, {day(9), 50, 130.0}, {day(1), 500, {}}, {day(1), -100, 400.0}}, 100.0, 130.0,
            kMarch, 2},
        // Only the period's end is known: rows years before it are outside.
        TEndCase {"example_before_period_end",
            {{day(3), -20, 80.0}, {day(9), 50, 130.0}, {day(3, 5, 2021), -100, 30.0}}, 100.0, 130.0,
            TStatementPeriod {0, day(31)}, 2},
        // Rows outside the period stay when the rows before them are not
        // proven either.
        TEndCase {"outside_period_unproven",
            {{day(3), -20, 70.0}, {day(9), 50, 130.0}, {day(3, 5, 2021), -100, 30.0}}, 100.0, 130.0, kMarch, 3}),
    [](const ::testing::TestParamInfo<TEndCase>& info) { return std::string(info.param.name); });

TEST(StatementEndBalances, AnOpeningAfterTheClosingStartsAnotherChainNotABox)
{
    // A second account printed after the first, with its own opening
    // balance: its rows stay, whether or not the reading adds up.
    const std::vector<TProofRow> rows {{-20, 80.0}, {50, 130.0}, {500, {}}, {-100, 900.0}};
    const std::vector<TDateTime> dates {day(3), day(9), day(4), day(8)};
    TStatementBalances balances;
    balances.lines = {{0, 100, false}, {2, 500, false}, {4, 130, true}};
    EXPECT_EQ(TransactionsEnd(rows, dates, balances, kMarch), 4u);
}

TEST(StatementEndBalances, TheClosingLineFollowsTheLastRowKept)
{
    TStatementBalances balances;
    balances.lines = {{0, 100, false}, {2, 130, false}, {4, 400, false}, {5, 130, true}};
    balances.totalOut = 20;
    const TStatementBalances kept = BalancesOfFirstRows(balances, 2);
    ASSERT_EQ(kept.lines.size(), 3u);
    EXPECT_EQ(kept.lines[1].afterRow, 2);
    EXPECT_EQ(kept.lines[2].afterRow, 2);
    EXPECT_TRUE(kept.lines[2].closing);
    EXPECT_DOUBLE_EQ(*kept.Closing(), 130);
    EXPECT_EQ(kept.totalOut, balances.totalOut);
}

}  // namespace
