/*
 * Tests for TCurrencyList: the list of currency codes and descriptions, the lookup of a
 * description by code, and the entries of a selection box. The list starts with a fixed group of
 * the most used codes and then goes on in alphabetical order. The box list puts that group first
 * and then all codes in alphabetical order, so those codes appear twice.
 */
#include "support/currencylist.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(CurrencyListTest, HoldsEveryCodeOnceWithTheMostUsedFirst)
{
    const auto& list = TCurrencyList::GetList();
    ASSERT_EQ(list.size(), 166);
    EXPECT_EQ(list.first().first, QStringLiteral("USD"));
    EXPECT_EQ(list.last().first, QStringLiteral("ZWD"));
    const QStringList leading {"USD", "GBP", "EUR", "AUD", "CAD", "NZD", "BRL"};
    QSet<QString> seen;
    for (int i = 0; i < list.size(); ++i) {
        const QString& code = list.at(i).first;
        EXPECT_TRUE(code.size() == 3 && code == code.toUpper()) << code.toStdString();
        EXPECT_FALSE(list.at(i).second.isEmpty()) << code.toStdString();
        EXPECT_FALSE(seen.contains(code)) << "twice: " << code.toStdString();
        seen.insert(code);
        // The first seven must match the leading group; index 7 is the first alphabetical entry
        // and is not compared with the leading code before it, and each later code must sort
        // strictly after its predecessor.
        if (i < leading.size())
            EXPECT_EQ(code, leading.at(i));
        else if (i > leading.size())
            EXPECT_LT(list.at(i - 1).first, code) << "not alphabetical at " << code.toStdString();
    }
}

TEST(CurrencyListTest, DescriptionsOfTellingCodes)
{
    struct Case {
        const char* code;
        QString description;
    };
    // Lookup ignores case; an unknown code, or one that is not three letters long, gives an empty
    // text.
    const Case cases[] = {
        {"USD", QStringLiteral("United States Dollar")},
        {"usd", QStringLiteral("United States Dollar")},
        {"GBP", QStringLiteral("United Kingdom Pound")},
        {"EUR", QStringLiteral("Euro Member Countries")},
        {"JPY", QStringLiteral("Japan Yen")},
        {"CDF", QStringLiteral("Congo/Kinshasa Franc")},
        {"KPW", QStringLiteral("Korea (North) Won")},
        {"MXP", QStringLiteral("Mexico Peso (old)")},
        {"TOP", QStringLiteral("Tonga Pa'anga")},
        {"XAF", QString::fromUtf8("Communauté Financière Africaine (BEAC) CFA Franc\u00a0BEAC")},
        {"XPF", QString::fromUtf8("Comptoirs Français du Pacifique (CFP) Franc")},
        {"XXX", QString()},
        {"", QString()},
        {"US", QString()},
        {"USDX", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCurrencyList::GetDescription(QString::fromLatin1(c.code)), c.description) << c.code;
}

TEST(CurrencyListTest, BoxRepeatsTheMostUsedCodesAtTheirAlphabeticalPlaces)
{
    const QStringList& box = TCurrencyList::BoxEntries();
    // 166 codes plus the 7 leading ones repeated gives 173; index 7 is the first alphabetical
    // entry.
    ASSERT_EQ(box.size(), 173);
    EXPECT_EQ(box.first(), QStringLiteral("USD"));
    EXPECT_EQ(box.at(7), QStringLiteral("AED"));
    EXPECT_EQ(box.count(QStringLiteral("USD")), 2);
    EXPECT_EQ(box.count(QStringLiteral("CHF")), 1);
    for (const QString& code : box)
        EXPECT_FALSE(TCurrencyList::GetDescription(code).isEmpty()) << code.toStdString();
}
