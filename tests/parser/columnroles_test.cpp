#include "parser/columnroles.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(ColumnRoles, BankTableWithDebitAndCreditColumns)
{
    const TColumnRoles r = FindColumnRoles(
        {"Date", "Description", "Withdrawals", "Deposits", "Balance"}, false);
    EXPECT_EQ(r.date, 0);
    EXPECT_EQ(r.description, 1);
    EXPECT_EQ(r.debit, 2);
    EXPECT_EQ(r.credit, 3);
    EXPECT_EQ(r.balance, 4);
    EXPECT_EQ(r.amount, kNoColumn);  // only searched without debit and credit
    EXPECT_EQ(r.postingDate, kNoColumn);
}

TEST(ColumnRoles, PostingDateTitleGivesWayToTheTransactionDate)
{
    // "Post Date" equals a date title earlier in the list than "Trans Date";
    // it becomes the posting date and the date is searched again.
    const TColumnRoles r = FindColumnRoles({"Trans Date", "Post Date", "Description", "Amount"}, false);
    EXPECT_EQ(r.date, 0);
    EXPECT_EQ(r.postingDate, 1);
    EXPECT_EQ(r.description, 2);
    EXPECT_EQ(r.amount, 3);
}

TEST(ColumnRoles, PostingDateFarRightOfTheDateIsNoPostingDate)
{
    const TColumnRoles r = FindColumnRoles({"Date", "Description", "Amount", "Posted"}, false);
    EXPECT_EQ(r.date, 0);
    EXPECT_EQ(r.postingDate, kNoColumn);
}

TEST(ColumnRoles, OneTitleTakesOneRole)
{
    // "Debit Amount" is a debit title; the amount list must not take it too.
    const TColumnRoles r = FindColumnRoles({"Date", "Details", "Debit Amount", "Credit Amount"}, false);
    EXPECT_EQ(r.debit, 2);
    EXPECT_EQ(r.credit, 3);
    EXPECT_EQ(r.amount, kNoColumn);
    EXPECT_EQ(r.description, 1);
}

TEST(ColumnRoles, IgnoredTitleTakesNoRole)
{
    const TColumnRoles r = FindColumnRoles({"Date", "Debit Card No.", "Description", "Amount"}, false);
    EXPECT_EQ(r.debit, kNoColumn);
    EXPECT_EQ(r.amount, 3);
}

TEST(ColumnRoles, RowColumnHoldsTheChecksOfAChecksTable)
{
    EXPECT_EQ(FindColumnRoles({"Date", "Row", "Amount"}, true).check, 1);
    EXPECT_EQ(FindColumnRoles({"Date", "Row", "Amount"}, false).check, kNoColumn);
}

TEST(ColumnRoles, CheckTablesSideBySide)
{
    // The header gives repeated titles their page index, so that each is a
    // column of its own.
    const TColumnRoles r =
        FindColumnRoles({"Check", "Date", "Amount", "Check #3", "Date #4", "Amount #5"}, false);
    EXPECT_EQ(r.check, 0);
    EXPECT_EQ(r.date, 1);
    EXPECT_EQ(r.amount, 2);
    EXPECT_EQ(r.check2, 3);
    EXPECT_EQ(r.date2, 4);
    EXPECT_EQ(r.amount2, 5);
}

TEST(ColumnRoles, EqualTitlesTakeOneRole)
{
    const TColumnRoles r = FindColumnRoles({"Check", "Date", "Amount", "Check", "Date", "Amount"}, false);
    EXPECT_EQ(r.date, 1);
    EXPECT_EQ(r.date2, kNoColumn);
    EXPECT_EQ(r.amount2, kNoColumn);
}

TEST(ColumnRoles, NoSecondSetWithoutAFirstTable)
{
    // No date: the columns right of the first ones are not a second table.
    const TColumnRoles r = FindColumnRoles({"Description", "Amount", "Description", "Amount"}, false);
    EXPECT_EQ(r.date, kNoColumn);
    EXPECT_EQ(r.amount2, kNoColumn);
    EXPECT_EQ(r.description2, kNoColumn);
}

TEST(ColumnRoles, EmptyHeaderHasNoRoles)
{
    const TColumnRoles r = FindColumnRoles(QStringList(), false);
    EXPECT_EQ(r.date, kNoColumn);
    EXPECT_EQ(r.amount, kNoColumn);
    EXPECT_EQ(r.description, kNoColumn);
}

}  // namespace
