// The four element orderings, the levelling of the top comparer, and the
// sort that must survive comparers that are no consistent order.

#include "pdftexttestsupport.h"

#include "pdftext/elementcomparers.h"
#include "pdftext/textelement.h"

#include <random>

namespace {

// The arguments go to TTextElement in the order value, top, left, height, width.
std::unique_ptr<TTextElement> at(const QString& value, int top, int left, int height = 10, int width = 20)
{
    return std::make_unique<TTextElement>(value, top, left, height, width);
}

// Reduces a comparer's result to -1, 0 or 1, so the cases check only the direction; for example, 7
// gives (1) - (0) = 1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// `comparer` is a function that returns a comparer, so each case builds its own. `expected` is the
// sign of comparing a with b.
struct OrderCase {
    const char* name;
    TTextElementComparer (*comparer)();
    int aTop, aLeft, bTop, bLeft;
    int expected;  // sign
};

class ComparerOrderTest : public TTextRulesTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ComparerOrderTest, Orders)
{
    const OrderCase& c = GetParam();
    auto a = at(QStringLiteral("a"), c.aTop, c.aLeft);
    auto b = at(QStringLiteral("b"), c.bTop, c.bLeft);
    EXPECT_EQ(sign(c.comparer()(a.get(), b.get())), c.expected) << c.name;
}

// Tops 100 and 110, ten points apart at height 10, stay apart for the top comparer. Equal tops
// fall back to Left, so 300 against 10 gives 1.
INSTANTIATE_TEST_SUITE_P(Pairs, ComparerOrderTest,
    ::testing::Values(OrderCase {"line: top first", TextElementLineComparer, 100, 300, 120, 10, -1},
        OrderCase {"line: then left", TextElementLineComparer, 100, 300, 100, 10, 1},
        OrderCase {"left: left first", TextElementLeftComparer, 300, 10, 100, 20, -1},
        OrderCase {"left: then top", TextElementLeftComparer, 300, 10, 100, 10, 1},
        OrderCase {"top: far tops", TextElementTopComparer, 100, 300, 110, 10, -1},
        OrderCase {"top: same top", TextElementTopComparer, 100, 300, 100, 10, 1},
        // Same Left: one column, so by Top even though B is far away.
        OrderCase {"column: same left", TextElementColumnComparer, 300, 10, 100, 10, 1},
        // Middles 30 apart, tops 200 apart: one column.
        OrderCase {"column: stacked", TextElementColumnComparer, 300, 40, 100, 10, 1},
        // Middles 200 apart, tops 10 apart: by Left.
        OrderCase {"column: side by side", TextElementColumnComparer, 110, 10, 100, 210, -1}));

// A null on either side, or the same element on both sides, gives 0. The twin differs only in
// height and width (30, 99), yet the top and column comparers still answer 0.
TEST_F(ComparerOrderTest, NullSameAndEqualRunsCompareEqual)
{
    auto a = at(QStringLiteral("x"), 100, 10);
    auto twin = at(QStringLiteral("x"), 100, 10, 30, 99);
    for (auto comparer : {TextElementTopComparer(), TextElementColumnComparer(), TextElementLeftComparer(),
             TextElementLineComparer()}) {
        EXPECT_EQ(comparer(nullptr, a.get()), 0);
        EXPECT_EQ(comparer(a.get(), nullptr), 0);
        EXPECT_EQ(comparer(a.get(), a.get()), 0);
    }
    EXPECT_EQ(TextElementTopComparer()(a.get(), twin.get()), 0);
    EXPECT_EQ(TextElementColumnComparer()(a.get(), twin.get()), 0);
}

class TopComparerTest : public TTextRulesTest {};

// Tops 100 and 101 at height 10 are one point apart, under 3/10 of the height, which is 3. The
// pair counts as one row and is ordered by Left (300 after 10). The comparer also writes 100 into
// b->Top, so comparing changes its second argument.
TEST_F(TopComparerTest, LevelsTheLowerElementOfOneRow)
{
    auto a = at(QStringLiteral("a"), 100, 300);
    auto b = at(QStringLiteral("b"), 101, 10);
    EXPECT_GT(TextElementTopComparer()(a.get(), b.get()), 0) << "ordered by Left";
    EXPECT_EQ(b->Top, 100);
    EXPECT_EQ(a->Top, 100);
}

// With the lower run passed first, the result is still by Left, but neither Top moves.
TEST_F(TopComparerTest, OtherWayRoundOrdersByLeftAndChangesNothing)
{
    auto a = at(QStringLiteral("a"), 101, 300);
    auto b = at(QStringLiteral("b"), 100, 10);
    EXPECT_GT(TextElementTopComparer()(a.get(), b.get()), 0);
    EXPECT_EQ(a->Top, 101);
    EXPECT_EQ(b->Top, 100);
}

// With the bank code set to 8, the pair from LevelsTheLowerElementOfOneRow is ordered by Top
// instead (100 before 101), and b keeps 101.
TEST_F(TopComparerTest, BankEightKeepsTops)
{
    SetElementBankCode(8);
    EXPECT_EQ(ElementBankCode(), 8);
    auto a = at(QStringLiteral("a"), 100, 300);
    auto b = at(QStringLiteral("b"), 101, 10);
    EXPECT_LT(TextElementTopComparer()(a.get(), b.get()), 0);
    EXPECT_EQ(b->Top, 101);
}

// Heights 10 and 12 differ, so the one-point gap does not level them and Top decides.
TEST_F(TopComparerTest, NoLevellingAcrossHeightsOrSmallRuns)
{
    auto a = at(QStringLiteral("a"), 100, 300, 10);
    auto tall = at(QStringLiteral("b"), 101, 10, 12);
    EXPECT_LT(TextElementTopComparer()(a.get(), tall.get()), 0);
    EXPECT_EQ(tall->Top, 101);
    // One point is not below 3/10 of a 3-point height.
    auto small = at(QStringLiteral("a"), 100, 300, 3);
    auto other = at(QStringLiteral("b"), 101, 10, 3);
    EXPECT_LT(TextElementTopComparer()(small.get(), other.get()), 0);
    EXPECT_EQ(other->Top, 101);
}

// Codes outside 0 to 255, such as 264 or -1, are stored as 0.
TEST_F(TopComparerTest, BankCodeOutsideAByteIsZero)
{
    SetElementBankCode(264);
    EXPECT_EQ(ElementBankCode(), 0);
    SetElementBankCode(-1);
    EXPECT_EQ(ElementBankCode(), 0);
}

class SortElementsTest : public TTextRulesTest {};

// "12.50" at top 101 is levelled to 100 and placed after "Coffee" by Left; "next" at 120 stays on
// its own row. valuesOf writes each element as value@top,left.
TEST_F(SortElementsTest, SortsAPageIntoRowsAndLevelsThem)
{
    TPage page;
    page.Add(at(QStringLiteral("Coffee"), 100, 100));
    page.Add(at(QStringLiteral("12.50"), 101, 300));
    page.Add(at(QStringLiteral("next"), 120, 10));
    page.Add(at(QStringLiteral("01/05"), 100, 10));
    page.Sort(TextElementTopComparer());
    EXPECT_EQ(valuesOf(page), (std::vector<QString> {QStringLiteral("01/05@100,10"), QStringLiteral("Coffee@100,100"),
                                  QStringLiteral("12.50@100,300"), QStringLiteral("next@120,10")}));
}

// (i * 7) % 3 cycles through tops 0, 1 and 2, and every Left is 0. Elements with equal tops tie
// under the line comparer, so their values must stay in insertion order.
TEST_F(SortElementsTest, IsStable)
{
    std::vector<std::unique_ptr<TTextElement>> owned;
    std::vector<TTextElement*> list;
    for (int i = 0; i < 50; ++i) {
        owned.push_back(at(QString::number(i), (i * 7) % 3, 0));
        list.push_back(owned.back().get());
    }
    SortElements(list, TextElementLineComparer());
    for (std::size_t i = 1; i < list.size(); ++i) {
        ASSERT_LE(list[i - 1]->Top, list[i]->Top);
        if (list[i - 1]->Top == list[i]->Top)
            EXPECT_LT(list[i - 1]->Value().toInt(), list[i]->Value().toInt());
    }
}

TEST_F(SortElementsTest, SurvivesComparersThatAreNoOrder)
{
    // A comparer that answers at random and another that contradicts itself:
    // the sort must end, keep every element once and touch nothing else.
    std::mt19937 random(12345);
    const TTextElementComparer chaotic = [&random](TTextElement*, TTextElement*) {
        return static_cast<int>(random() % 3) - 1;
    };
    const TTextElementComparer alwaysLess = [](TTextElement*, TTextElement*) { return -1; };
    for (const TTextElementComparer& comparer : {chaotic, alwaysLess, TextElementColumnComparer()}) {
        TPage page;
        for (int i = 0; i < 300; ++i)
            page.Add(at(QString::number(i), int(random() % 40), int(random() % 400), 10, int(random() % 60)));
        std::vector<TTextElement*> before;
        for (const auto& element : page.Texts)
            before.push_back(element.get());
        page.Sort(comparer);
        std::vector<TTextElement*> after;
        for (const auto& element : page.Texts)
            after.push_back(element.get());
        // Sorting both pointer lists by address compares them as sets with multiplicity, which
        // shows nothing was lost or repeated.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after);
    }
}

// A null entry must not shrink the list. A default-constructed comparer leaves the order as it
// was, so a (top 20) stays ahead of b (top 10).
TEST_F(SortElementsTest, NullEntriesAndEmptyComparer)
{
    auto a = at(QStringLiteral("a"), 20, 0);
    auto b = at(QStringLiteral("b"), 10, 0);
    std::vector<TTextElement*> list {a.get(), nullptr, b.get()};
    SortElements(list, TextElementLineComparer());
    EXPECT_EQ(list.size(), 3u);
    std::vector<TTextElement*> untouched {a.get(), b.get()};
    SortElements(untouched, TTextElementComparer());
    EXPECT_EQ(untouched[0], a.get());
}

}  // namespace
