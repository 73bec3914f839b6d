/*
 * Maps a control's name to a help-panel hint by looking for keywords from the kHints table, and
 * builds the first-run notice as HTML. HintTexts and HintIndex expose the table by position, so a
 * translation can replace a hint by its index. GetHint combines the two. FirstNoticeText escapes
 * each notice line, puts today's date from YearMonthDayText in place of "%s", and marks two lines
 * as headings by their position. The date text depends on the locale's month names from
 * FormatSettings().
 */
#include "support/hinthelper.h"

#include "textvalues/formatsettings.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

// Both strings are Latin-1 literals, read with fromLatin1.
struct THintRow {
    const char* keyword;
    const char* hint;
};

// Tested in this order; a name holding two keywords takes the earlier row.
constexpr THintRow kHints[] = {
    {"AmountSign",
     "Use Change +/- to reverse amount signs for whole file. Useful for credit card files with positive "
     "amounts for expenses"},
    {"AccountType",
     "Account Type is important as the account type from your file is used to show you existing accounts"},
    {"AccountNumber",
     "Account ID(#,number) is important for multiple accounts. Use different number for different accounts."},
    {"Balance",
     "Balance is not important as you are importing transactions, buy you can set it your software uses it."},
    {"BankID", "Bank ID can be any number, unless you specifically want to set it."},
    {"BranchID",
     "Branch ID is optional in most cases, and you can set it if needed by your accounting software."},
    {"DateFormat",
     "Check with your accounting software for expected format, in many cases it has to be the system where "
     "you import data, expect for Quicken and Quickbooks."},
    {"DeterministicReference",
     "Unless assigned from your file, references are generated to be unique to guarantee import. When files "
     "overlap, try to set the \"Generate the reference from date, amount, payee, check\"."},
    {"Duplicate",
     "When payee or memo is missing, fill payee or memo from each other. This helps as different software may "
     "show only payee or memo during import."},
    {"Encoding", "For non-lating characters, use Encoding to save the file in expected codepage."},
    {"OpenAfter",
     "Set \"Open After Save\" to open application handling converted files to start import right after the "
     "conversion."},
    {"Target",
     "Accounting software has different expectactions for the same format. Choose correct application before "
     "converting."},
};

// Has no keyword. It is appended after the table, so its index equals the number of kHints rows.
const char* const kGeneralHint =
    "Hover your mouse over things that are not clear. Visit Help page to see a brief introduction about how "
    "the process works";

}  // namespace

// Built once and returned by reference. The order must match kHints, since HintIndex gives
// positions into this list.
const QStringList& THintHelper::HintTexts()
{
    static const QStringList texts = [] {
        QStringList all;
        for (const THintRow& row : kHints)
            all.append(QString::fromLatin1(row.hint));
        all.append(QString::fromLatin1(kGeneralHint));
        return all;
    }();
    return texts;
}

// The search is a case-insensitive substring test. For "cbAccountTypeBox" it returns 1, and for a
// name holding both "AmountSign" and "Balance" it returns 0. When nothing matches, it returns the
// row count, which is the general hint's index.
int THintHelper::HintIndex(const QString& s)
{
    int index = 0;
    for (const THintRow& row : kHints) {
        if (s.contains(QLatin1String(row.keyword), Qt::CaseInsensitive))
            return index;
        ++index;
    }
    return index;
}

THintPackage THintHelper::GetHint(const QString& s)
{
    // at() is always in range, because HintIndex returns at most the row count. ButtonURL stays
    // empty, so the panel shows no Help button.
    return {HintTexts().at(HintIndex(s)), QString()};
}

QString YearMonthDayText(TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Returns empty when DecodeDate reports no date, so no part is formatted from a zero year.
    if (!DecodeDate(date, year, month, day))
        return {};
    const QStringList& months = FormatSettings().ShortMonthNames;
    // Falls back to the month number when the locale gives fewer names than the month needs. For
    // 2015-03-03 with names "Jan".."Dec", month 3 picks index 2, "Mar", giving "2015-Mar-03".
    const QString monthName = month - 1 < months.size() ? months.at(month - 1) : QString::number(month);
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(monthName)
        .arg(day, 2, 10, QLatin1Char('0'));
}

const QStringList& FirstNoticeLines()
{
    static const QStringList lines {
        QStringLiteral("IMPORTANT! Please read below."),
        QStringLiteral("When converting PDF files:"),
        QStringLiteral("- Check dates - inside the converter dates are always YYYY-MMM-DD like %s, set expected "
                       "date format if needed"),
        QStringLiteral("- Expenses must be negative and payments to the account positive, use Change +/- once "
                       "per file"),
        QStringLiteral("- Double click individual amount to adjust the sign of specific amount"),
        QStringLiteral("Before converting, make sure to set the following:"),
        QStringLiteral("- Account Type - Checking or Credit Card, make sure to select it before converting"),
        QStringLiteral("- Account # - Enter actual account number, change for different accounts"),
        QStringLiteral("- Bank ID - Leave empty unless you know you need to set it"),
        QStringLiteral("- Backup your accounting software data file before importing"),
    };
    return lines;
}

QString FirstNoticeText(TDateTime today, const QStringList& lines)
{
    // The two headings stand apart from the lines above them.
    constexpr int kHeadings[] = {1, 5};
    QStringList html;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i).toHtmlEscaped();
        // Only the first "%s" is replaced. The date goes in after escaping, so it is inserted as
        // it is.
        const qsizetype at = line.indexOf(QStringLiteral("%s"));
        if (at >= 0)
            line.replace(at, 2, YearMonthDayText(today));
        if (std::find(std::begin(kHeadings), std::end(kHeadings), i) != std::end(kHeadings))
            line.prepend(QStringLiteral("<br>"));
        html.append(line);
    }
    // Joined with CR LF and no break after the last line.
    return html.join(QStringLiteral("\r\n"));
}

QString FirstNoticeText(TDateTime today)
{
    return FirstNoticeText(today, FirstNoticeLines());
}
