/*
 * Checks ReadLocaleNumber against the decimal and group separators installed in the format
 * settings. A text is a number only in that locale's form: an optional sign and exponent, and
 * groups of exactly three digits after the first. Currency signs, suffixes, parentheses, infinity
 * and overflow give no value.
 */
#include "textvalues/localenumber.h"

#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

struct LocaleNumberCase {
    char16_t decimal;
    char16_t group;
    const char16_t* text;
    // std::nullopt where the text must be rejected.
    std::optional<double> expected;
};

class ReadLocaleNumberTest : public ::testing::TestWithParam<LocaleNumberCase> {};

TEST_P(ReadLocaleNumberTest, ReadsTheLocaleFormatOnly)
{
    const LocaleNumberCase& c = GetParam();
    TFormatSettings fs;
    fs.DecimalSeparator = QChar(c.decimal);
    fs.ThousandSeparator = QChar(c.group);
    // Installs only the two separators for this case and restores the settings at the end of the
    // case.
    ScopedFormatSettings scope(fs);
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ReadLocaleNumber(text), c.expected) << text.toStdString();
}

// With ',' as the group separator, '12,34', '1,2345', ',123' and '123,' fail on group shape. Under
// a ',' decimal, a lone '.' is the group separator, so '7.5' is rejected.
INSTANTIATE_TEST_SUITE_P(Texts, ReadLocaleNumberTest, ::testing::Values(
    LocaleNumberCase{u'.', u',', u"1234.56", 1234.56},
    LocaleNumberCase{u'.', u',', u"1,234.56", 1234.56},
    LocaleNumberCase{u'.', u',', u"-0.5", -0.5},
    LocaleNumberCase{u'.', u',', u" +12 ", 12},
    LocaleNumberCase{u'.', u',', u"1.5E3", 1500},
    LocaleNumberCase{u'.', u',', u".25", 0.25},
    LocaleNumberCase{u'.', u',', u"1,234,567", 1234567},
    LocaleNumberCase{u'.', u',', u",123", std::nullopt},
    LocaleNumberCase{u'.', u',', u"12,34", std::nullopt},
    LocaleNumberCase{u'.', u',', u"1,2345", std::nullopt},
    LocaleNumberCase{u'.', u',', u"12,345,678.9", 12345678.9},
    LocaleNumberCase{u'.', u',', u"123,", std::nullopt},
    LocaleNumberCase{u'.', u',', u"1.234,56", std::nullopt},
    LocaleNumberCase{u'.', u',', u"$12.00", std::nullopt},
    LocaleNumberCase{u'.', u',', u"12.00 CR", std::nullopt},
    LocaleNumberCase{u'.', u',', u"(45.00)", std::nullopt},
    LocaleNumberCase{u'.', u',', u"1e999", std::nullopt},
    LocaleNumberCase{u'.', u',', u"inf", std::nullopt},
    LocaleNumberCase{u'.', u',', u"", std::nullopt},
    LocaleNumberCase{u'.', u',', u"-", std::nullopt},
    LocaleNumberCase{u'.', u',', u".", std::nullopt},
    LocaleNumberCase{u',', u'.', u"1.234,56", 1234.56},
    LocaleNumberCase{u',', u'.', u"-7,5", -7.5},
    LocaleNumberCase{u',', u'.', u"7.5", std::nullopt},
    LocaleNumberCase{u',', u'\u00A0', u"1\u00A0234,5", 1234.5}));

TEST(ReadLocaleNumberTest, HugeTextIsNoNumber)
{
    // A run of 100000 nines is far beyond the largest double, so it is rejected just as '1e999'
    // is.
    EXPECT_EQ(ReadLocaleNumber(QString(100000, u'9')), std::nullopt);
}
