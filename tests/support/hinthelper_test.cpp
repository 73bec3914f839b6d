/*
 * Tests for THintHelper::GetHint and the first-notice text. GetHint maps a control name, ignoring
 * case, to its hint text, and gives one general hint for any other name; ButtonURL is empty in
 * each case shown. FirstNoticeText builds a notice of lines joined by "\r\n" whose example date
 * takes its month abbreviation from the current format settings.
 */
#include "support/hinthelper.h"

#include "textvalues/formatsettings.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString kGeneral = QStringLiteral(
    "Hover your mouse over things that are not clear. Visit Help page to see a brief introduction about how "
    "the process works");

}  // namespace

TEST(HintHelperTest, ControlNamesPickTheirHint)
{
    struct Case {
        const char* name;
        const char* startOfHint;
    };
    // Controls that share a subject, such as a combo box and its label, give the same hint; only
    // the start of each hint is checked.
    const Case cases[] = {
        {"cbOFXAccountType", "Account Type is important"},
        {"laOFXAccountType", "Account Type is important"},
        {"edOFXAccountNumber", "Account ID(#,number)"},
        {"ckPayeeMemoDuplicate", "When payee or memo is missing"},
        {"ckChangeAmountSign", "Use Change +/-"},
        {"edOFXBalance", "Balance is not important"},
        {"edOFXBankID", "Bank ID can be any number"},
        {"cbBranchID", "Branch ID is optional"},
        {"cbInputDateFormat", "Check with your accounting software"},
        {"ckDeterministicReference", "Unless assigned from your file"},
        {"cbOFXEncoding", "For non-lating characters"},
        {"ckOpenAfterSave", "Set \"Open After Save\""},
        {"cbTarget", "Accounting software has different"},
        {"CBTARGET", "Accounting software has different"},
    };
    for (const Case& c : cases) {
        const THintPackage hint = THintHelper::GetHint(QString::fromLatin1(c.name));
        EXPECT_TRUE(hint.Hint.startsWith(QString::fromLatin1(c.startOfHint)))
            << c.name << ": " << hint.Hint.toStdString();
        EXPECT_TRUE(hint.ButtonURL.isEmpty());
    }
}

TEST(HintHelperTest, OtherNamesGiveTheGeneralHint)
{
    // Empty names, names with no hint, and a name with a NUL and a lone surrogate all get the
    // general hint.
    for (const QString& name : {QString(), QStringLiteral("edOFXCurrency"), QStringLiteral("lvImport"),
                                QString(QChar(0)) + QChar(0xD800) + QStringLiteral("junk")}) {
        const THintPackage hint = THintHelper::GetHint(name);
        EXPECT_EQ(hint.Hint, kGeneral);
        EXPECT_TRUE(hint.ButtonURL.isEmpty());
    }
}

TEST(HintHelperTest, NoticeDateLineUsesTheLocalesMonthAbbreviation)
{
    const TDateTime march3 = EncodeDate(2015, 3, 3);
    {
        ScopedFormatSettings english(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = FirstNoticeText(march3);
        EXPECT_TRUE(text.contains(QStringLiteral("YYYY-MMM-DD like 2015-Mar-03, set expected date format")))
            << text.toStdString();
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines.first(), QStringLiteral("IMPORTANT! Please read below."));
        EXPECT_EQ(lines.last(), QStringLiteral("- Backup your accounting software data file before importing"));
    }
    {
        ScopedFormatSettings german(QLocale(QLocale::German, QLocale::Germany));
        // ShortMonthNames is zero-based, so index 2 is the third month's abbreviation.
        const QString expected = QStringLiteral("2015-") + FormatSettings().ShortMonthNames.at(2)
                                 + QStringLiteral("-03");
        EXPECT_TRUE(FirstNoticeText(march3).contains(expected));
        EXPECT_NE(FormatSettings().ShortMonthNames.at(2), QStringLiteral("Mar"));
    }
    // A NaN date gives an empty text.
    EXPECT_EQ(YearMonthDayText(std::nan("")), QString());
}
