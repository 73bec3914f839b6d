// Pages that no bank prints: the table model, row matching and header
// recognition must finish on them without faults.

#include "parser/bankdetection.h"
#include "parser/headerrecognition.h"
#include "tablefixture.h"

#include <QRandomGenerator>

#include <limits>

namespace {

// The int limits are used as run coordinates, so position arithmetic is driven to both ends of its
// range.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Run texts drawn at random: empty and blank strings, title and section words, dates, amounts,
// signs, escaped bytes, non-ASCII text and stray punctuation.
const char* const kTexts[] = {"", " ", "Date", "Description", "Amount", "Balance", "01/05",
    "01/05/2020 Coffee", "12.50 Coffee", "12.50", "-", "CR", "JAN", "05", "TOTAL DEBITS",
    "Withdrawal", "Deposit", "NIL", "1234", "*", "^", "\x01\x02", "DUE DATE", "CHECK", "#",
    "\xc3\xa9\xc3\xa9", "Money", "out", "TD", "CANADA", "CREDIT", "LIMIT", "VALEUR", ")))"};
// Coordinates from the minimum to the maximum int, including the neighbours of each limit and
// small ordinary values.
const int kCoordinates[] = {kMin, kMin + 1, -1000, -1, 0, 1, 2, 50, 100, 1000, kMax - 1, kMax};

class HostilePages : public TableFixture {
protected:
    // Every run of the page is tried as a row start and as a header start,
    // the way the page walk would meet them.
    void walk(TPage& page)
    {
        // Bank detection runs first, as in a page walk. Its keep flag is passed by reference and
        // not examined here.
        bool keep = true;
        DetectBankAndKind(page, arena, keep);
        for (int i = 0; i < page.Count(); ++i) {
            int index = i;
            // A header that is found may never leave the index before its start run.
            if (FindHeader(*table, page, page.At(i), index))
                ASSERT_GE(index, i);
        }
        for (int i = 0; i < page.Count(); ++i) {
            int index = i;
            // The result of FirstInLine is ignored, because the check is only that the call
            // finishes.
            table->FirstInLine(page, page.At(i), i);
            auto line = table->FindLine(page, page.At(i), index);
            ASSERT_GE(index, 0);
            // On an empty page Count is 0, so the upper bound is held at 1 at least.
            ASSERT_LT(index, std::max(1, page.Count()));
            // A fresh table builds an artificial header from each found line and fits the line to
            // it, so those paths also meet the random input.
            TCompleteTable fresh(arena);
            fresh.ArtificialHeader(*line);
            fresh.AdjustLineToHeader(*line);
            table->Lines.push_back(std::move(line));
            table->InLines(page.At(i));
        }
    }
};

TEST_F(HostilePages, ExtremeCoordinatesAndTexts)
{
    // A fixed seed makes every run of the test build the same 40 pages.
    QRandomGenerator random(20240517);
    for (int round = 0; round < 40; ++round) {
        TPage page;
        // Each page gets between 1 and 30 runs.
        const int runs = 1 + static_cast<int>(random.bounded(30));
        for (int n = 0; n < runs; ++n) {
            const auto pick = [&random](const auto& array) {
                return array[random.bounded(static_cast<quint32>(std::size(array)))];
            };
            page.Add(std::make_unique<TTextElement>(QString::fromUtf8(pick(kTexts)),
                pick(kCoordinates), pick(kCoordinates), pick(kCoordinates), pick(kCoordinates)));
        }
        setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
        // Even rounds clear the header, so the walk is tried both with and without known columns.
        if (round % 2 == 0)
            table->Header->Clear();
        // Bank codes 0 to 27 are drawn, so bank-specific branches are reached.
        CurrentBankCode = static_cast<int>(random.bounded(28));
        walk(page);
        // A new table for each round keeps lines and flags from carrying into the next page.
        table = std::make_unique<TCompleteTable>(arena);
    }
}

TEST_F(HostilePages, EmptyPageAndEmptyTexts)
{
    TPage empty;
    walk(empty);
    int index = 0;
    // With an empty page and a null run, both calls must return false.
    EXPECT_FALSE(FindHeader(*table, empty, nullptr, index));
    EXPECT_FALSE(table->FirstInLine(empty, nullptr, 0));

    TPage blanks;
    for (int n = 0; n < 50; ++n)
        addRun(blanks, {"", 50 + n, 100 + n / 10});
    walk(blanks);
}

TEST_F(HostilePages, DateInEveryRunUnderAOneColumnHeader)
{
    setHeader({{"Date", 50, 80, 30}});
    TPage page;
    for (int n = 0; n < 2000; ++n)
        addRun(page, {"01/05", 50 + (n % 7) * 40, 100 + (n / 7) * 12});
    int index = 0;
    int rows = 0;
    // Each row must give a non-empty line and never move the index back. When the index stays put,
    // the loop steps on by one, so it always ends.
    while (index < page.Count() - 1) {
        const int before = index;
        auto line = table->FindLine(page, page.At(index), index);
        ASSERT_FALSE(line->Texts.empty());
        ASSERT_GE(index, before);
        if (index == before)
            ++index;
        ++rows;
    }
    // 2000 date runs laid out seven to a line must give well over 200 rows.
    EXPECT_GT(rows, 200);
}

TEST_F(HostilePages, NoYearAnywhere)
{
    // Setting the statement year to 0 leaves no year for month-and-day dates to take.
    TDateHelper::SetStatementYear(0);
    setHeader({{"Date", 50, 80, 30}, {"Description", 100, 80, 80}, {"Amount", 300, 80, 40}});
    TPage page;
    addRuns(page, {{"JAN", 50, 100, 15}, {"05", 66, 100, 10}, {"Coffee", 100, 100},
        {"12.50", 305, 100}});
    int index = 0;
    auto line = table->FindLine(page, page.At(0), index);
    // The four runs still give a line of three texts.
    EXPECT_EQ(line->Texts.size(), 3u);
}

}  // namespace
