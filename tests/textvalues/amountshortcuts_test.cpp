// ParseAmount answers plain amounts, texts with letters no mark explains and
// texts with a "/" without the full parse; the answers must be the full
// parse's, in both modes and with every decimal separator.

#include "textvalues/amount.h"
#include "textvalues/amountdetail.h"
#include "textvalues/formatsettings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Inputs mix plain and grouped amounts, sign and currency marks in both cases, words around
// numbers, exponents, texts with "/" and values on either side of 10^12, so that each shortcut and
// the path it falls back to both run.
QStringList texts()
{
    QStringList list;
    for (const char16_t* raw : {u"54.75", u"184,465.42", u"1,234,567.8", u"0.5", u"00.05", u"12.", u".5", u"1,23.45",
             u"12,345.678", u"1234,567.89", u",123.45", u"1,234", u"12,50", u"1.234,56", u"999999999999.99",
             u"1000000000000.00", u"999,999,999,999.99", u"99999999999999999999.5", u"-54.75", u"54.75-", u"(54.75)",
             u"$54.75", u"54.75 CR", u"54.75CR", u"54.75 DR", u"54.75D", u"54.75C", u"USD 3.10", u"US$3.10", u"EUR 3,10",
             u"POS 12.00", u"12.00 KT", u"GBP1.5", u" 54.75 ", u"54.75\t", u"1 234,56", u"Coffee 12.50",
             u"QUICKFUEL STATION 0412", u"ATM WITHDRAWAL 1200 MAIN ST", u"12.5e3", u"1E5", u"cr 5.00", u"od5.00",
             u"5.00 od", u"kt5", u"usd5", u"Total 1,234.56", u"1,234.56 total", u"03/01", u"12:30", u"1.5x",
             u"\u20AC12,50", u"12,50 \u20AC", u"\u00A312.00", u"1\u00A0234.56", u"1'234.56", u"--5.00", u"+5.00",
             u"5.00 -", u"12.345.678,90", u"\u0096" u"5.00", u"", u"0", u"0.00", u"03/01",
             u"03/01/2024", u"12/50", u"1/2 USD", u"(3/4)", u"5.00/", u"/5.00", u"5/00 CR"})
        list << QString::fromUtf16(raw);
    // An unpaired high surrogate before a number and an unpaired low surrogate after one add
    // malformed UTF-16 to the inputs.
    list << QString(QChar(0xD800)) + QStringLiteral("5.00") << QStringLiteral("5.00") + QChar(0xDC00);
    return list;
}

TEST(AmountShortcutsTest, AnswersAsTheFullParse)
{
    // ' ' and '/' are tried as decimal separators too, so texts holding spaces or "/" can read as
    // decimals and the shortcut must still agree with the full parse.
    for (const QChar separator : {QChar(u'.'), QChar(u','), QChar(u' '), QChar(u'/')}) {
        TFormatSettings settings;
        settings.DecimalSeparator = separator;
        // Only the decimal separator is set; the thousands separator keeps its TFormatSettings
        // default.
        const ScopedFormatSettings scope(settings);
        for (const QString& text : texts()) {
            for (const bool strict : {true, false}) {
                SCOPED_TRACE(testing::Message() << "'" << text.toStdString() << "', separator '"
                                                << QString(separator).toStdString() << "', strict " << strict);
                // The two outputs start at different values, so EXPECT_EQ fails if one path writes
                // its output while the other leaves it alone.
                double fast = -1;
                double full = -2;
                const bool fastOk = ParseAmount(text, fast, strict);
                const bool fullOk = textvalues_detail::ParseAmountWithoutShortcuts(text, full, strict);
                EXPECT_EQ(fastOk, fullOk);
                // Exact equality rather than EXPECT_DOUBLE_EQ: the shortcut must produce the very
                // same double as the full parse.
                EXPECT_EQ(fast, full);
            }
        }
    }
}

}  // namespace
