/*
 * Checks the keyword lists that the parser matches titles and labels against. Each list is a
 * QString returned by its own function. KeywordEntries splits a list into entries and
 * TMatchHelper::Phrases splits it into match phrases, and both must give the counts in
 * kListCounts. The composite lists must be exactly their part lists joined in a fixed order,
 * entries in accented and non-Latin scripts must survive the split, and the month list must agree
 * with the date helper's.
 */
#include "parser/keywordlists.h"
#include "textvalues/datehelper.h"
#include "textvalues/matchhelper.h"

#include <gtest/gtest.h>

namespace {

// A case label, the list's accessor and the number of entries it must split into.
struct TListCount {
    const char* name;
    const QString& (*list)();
    int count;
};

// The composite counts are the sums of their parts. For example, HeaderNeighbourWords is
// 43+37+35+17+12+8 = 152 and SureHeaderWords is 43+18+17+25+3+2 = 108. A change to one part list
// must change the totals that contain it.
const TListCount kListCounts[] = {
    {"DescriptionHeaderShortWords", DescriptionHeaderShortWords, 7},
    {"DateHeaderExactWords", DateHeaderExactWords, 12},
    {"DateHeaderWords", DateHeaderWords, 43},
    {"DateHeaderStartWords", DateHeaderStartWords, 15},
    {"DebitHeaderWords", DebitHeaderWords, 37},
    {"CreditHeaderWords", CreditHeaderWords, 35},
    {"AmountHeaderWords", AmountHeaderWords, 17},
    {"BalanceHeaderWords", BalanceHeaderWords, 8},
    {"DescriptionHeaderWords", DescriptionHeaderWords, 30},
    {"CheckHeaderWords", CheckHeaderWords, 15},
    {"ReferenceHeaderWords", ReferenceHeaderWords, 12},
    {"HeaderNeighbourWords", HeaderNeighbourWords, 152},
    {"DescriptionColumnWords", DescriptionColumnWords, 48},
    {"MonthAbbreviations", MonthAbbreviations, 12},
    {"SectionEndWords", SectionEndWords, 77},
    {"BalanceSummaryWords", BalanceSummaryWords, 55},
    {"BankFourRowCodes", BankFourRowCodes, 8},
    {"DatePartWords", DatePartWords, 18},
    {"SureDescriptionWords", SureDescriptionWords, 25},
    {"TypeHeaderWords", TypeHeaderWords, 3},
    {"CurrencyHeaderWords", CurrencyHeaderWords, 5},
    {"CheckSectionWords", CheckSectionWords, 7},
    {"HeaderWords", HeaderWords, 206},
    {"SureHeaderWords", SureHeaderWords, 108},
    {"CardWords", CardWords, 40},
    {"CardExceptionWords", CardExceptionWords, 2},
    {"AccountWords", AccountWords, 8},
};

class KeywordListCount : public ::testing::TestWithParam<TListCount> {};

// The matcher must split every list into exactly the entries written: a
// missing quote or comma would glue two titles into one phrase that never
// matches.
TEST_P(KeywordListCount, MatcherSeesEveryEntry)
{
    const TListCount& expected = GetParam();
    const QString& list = expected.list();
    // Both splitters must agree on the count, and no entry may be empty or still hold a comma.
    EXPECT_EQ(KeywordEntries(list).size(), expected.count);
    EXPECT_EQ(TMatchHelper::Phrases(list).size(), expected.count);
    for (const QString& entry : KeywordEntries(list)) {
        EXPECT_FALSE(entry.isEmpty());
        EXPECT_FALSE(entry.contains(u',')) << qPrintable(entry);
    }
}

// The name generator labels each case with its list name, so a failure names the list.
INSTANTIATE_TEST_SUITE_P(Lists, KeywordListCount, ::testing::ValuesIn(kListCounts),
    [](const ::testing::TestParamInfo<TListCount>& info) { return std::string(info.param.name); });

TEST(KeywordLists, CompositeListsAreTheirPartsInOrder)
{
    // Joins the entry lists it is given, in the order given.
    const auto entries = [](std::initializer_list<QStringList> parts) {
        QStringList all;
        for (const QStringList& part : parts)
            all += part;
        return all;
    };
    EXPECT_EQ(KeywordEntries(HeaderNeighbourWords()),
        entries({KeywordEntries(DateHeaderWords()), KeywordEntries(DebitHeaderWords()),
            KeywordEntries(CreditHeaderWords()), KeywordEntries(AmountHeaderWords()),
            KeywordEntries(ReferenceHeaderWords()), KeywordEntries(BalanceHeaderWords())}));
    EXPECT_EQ(KeywordEntries(DescriptionColumnWords()),
        entries({KeywordEntries(DescriptionHeaderWords()), KeywordEntries(CheckHeaderWords()),
            KeywordEntries(TypeHeaderWords())}));
    EXPECT_EQ(KeywordEntries(HeaderWords()),
        entries({KeywordEntries(DateHeaderWords()), KeywordEntries(DebitHeaderWords()),
            KeywordEntries(CreditHeaderWords()), KeywordEntries(AmountHeaderWords()),
            KeywordEntries(CheckHeaderWords()), KeywordEntries(DescriptionHeaderWords()),
            KeywordEntries(TypeHeaderWords()), KeywordEntries(BalanceHeaderWords()),
            KeywordEntries(ReferenceHeaderWords()), {QStringLiteral("ACCOUNT")},
            KeywordEntries(CurrencyHeaderWords())}));
    EXPECT_EQ(KeywordEntries(SureHeaderWords()),
        entries({KeywordEntries(DateHeaderWords()), KeywordEntries(DatePartWords()),
            KeywordEntries(AmountHeaderWords()), KeywordEntries(SureDescriptionWords()),
            KeywordEntries(TypeHeaderWords()), {QStringLiteral("CCY"), QStringLiteral("ITEM")}}));
}

TEST(KeywordLists, KeepAccentsAndScriptsOfTheirEntries)
{
    EXPECT_TRUE(KeywordEntries(DateHeaderWords()).contains(QString::fromUtf8("DATE DE L'OPÉRATION")));
    EXPECT_TRUE(KeywordEntries(DateHeaderWords()).contains(QString::fromUtf8("日付")));
    EXPECT_TRUE(KeywordEntries(CurrencyHeaderWords()).contains(QString::fromUtf8("Валюта")));
    EXPECT_TRUE(KeywordEntries(BalanceSummaryWords()).contains(QString::fromUtf8("Zůstatek")));
    EXPECT_TRUE(KeywordEntries(CheckHeaderWords()).contains(QString::fromUtf8("Nœmero de Referencia")));
    // Duplicate entries are kept, not collapsed, so OKFDATUM is counted four times.
    EXPECT_EQ(KeywordEntries(DateHeaderWords()).count(QStringLiteral("OKFDATUM")), 4);
}

TEST(KeywordLists, MonthAbbreviationsAgreeWithTheDateHelper)
{
    // The split phrases are compared rather than the raw strings, so only the entries themselves
    // must match.
    EXPECT_EQ(TMatchHelper::Phrases(MonthAbbreviations()),
        TMatchHelper::Phrases(TDateHelper::MonthAbbreviations()));
}

TEST(KeywordLists, SectionEndWordsBeginWithTheTotalsWords)
{
    const QStringList sectionEnd = KeywordEntries(SectionEndWords());
    const QStringList summary = KeywordEntries(BalanceSummaryWords());
    // The last fifteen balance-summary entries are the totals lines that also
    // start the section-end list.
    EXPECT_EQ(sectionEnd.mid(0, 15), summary.mid(40, 15));
}

}  // namespace
