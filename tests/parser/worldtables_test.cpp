// The stages that let the parser read statements of other countries: title
// rows in other languages renamed into the titles it reads, digit groups
// printed as runs of their own, and the number format a document shows.

#include "parsertestsupport.h"

#include "parser/digitgroups.h"
#include "parser/documentconventions.h"
#include "parser/elementarena.h"
#include "parser/titlerows.h"
#include "pdftext/elementcomparers.h"
#include "textvalues/formatsettings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each test runs between StartParserTestState in SetUp and EndParserTestState in TearDown, and
// gtest builds a new fixture for every test, so m_page starts empty each time.
class WorldTablesTest : public ::testing::Test {
protected:
    void SetUp() override { StartParserTestState(); }
    void TearDown() override { EndParserTestState(); }

    // Sorting after each batch puts the runs in top-comparer order, so texts() and At(0) see them
    // row by row, left to right within a row.
    void add(std::initializer_list<TRun> runs)
    {
        for (const TRun& run : runs)
            AddRun(m_page, run);
        m_page.Sort(TextElementTopComparer());
    }

    // Returns the values in the page's current order, which is the order left by the last Sort.
    QStringList texts() const
    {
        QStringList list;
        for (const auto& e : m_page.Texts)
            list << e->Value();
        return list;
    }

    TPage m_page;
};

struct TitleRowCase {
    const char* name;
    std::vector<TRun> runs;
    QStringList after;  // the page's texts afterwards, top to bottom
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const TitleRowCase& c, std::ostream* os) { *os << c.name; }

class TitleRowTest : public WorldTablesTest, public ::testing::WithParamInterface<TitleRowCase> {};

// The page is sorted again after TranslateTitleRows so the comparison with `after` is in
// top-to-bottom order whatever order the renaming leaves. In SpanishStackedTitles seven runs come
// out as five texts: "Fecha" over "operación" and "Fecha" over "valor" each end as one title.
TEST_P(TitleRowTest, RenamesOnlyTitleRows)
{
    for (const TRun& run : GetParam().runs)
        AddRun(m_page, run);
    m_page.Sort(TextElementTopComparer());
    TElementArena arena;
    TranslateTitleRows(m_page, arena);
    m_page.Sort(TextElementTopComparer());
    EXPECT_EQ(texts(), GetParam().after);
}

// The last three cases expect every text unchanged: an English title row, a line of prose that
// holds title words, and a row of only two titles. The lambda names each instantiated test after
// its case.
INSTANTIATE_TEST_SUITE_P(Rows, TitleRowTest, ::testing::Values(
    TitleRowCase{"German",
        {{"Bu-Tag", 40, 200}, {"Wert", 80, 200}, {"Vorgang", 120, 200}, {"Soll EUR", 430, 200},
            {"Haben EUR", 510, 200}, {"01.02.", 40, 220}},
        {"DATE", "VALUE DATE", "DESCRIPTION", "DEBIT", "CREDIT", "01.02."}},
    TitleRowCase{"SwissValueDateRightOfAmounts",
        {{"Datum", 40, 190}, {"Text", 84, 190}, {"Belastung", 320, 190}, {"Gutschrift", 390, 190},
            {"Valuta", 440, 190}, {"Saldo", 530, 190}},
        {"DATE", "Text", "DEBIT", "CREDIT", "VALUE DATE", "BALANCE"}},  // English 'Text' is read as it is
    TitleRowCase{"SpanishStackedTitles",
        {{"Fecha", 40, 190}, {"operación", 40, 200}, {"Fecha", 92, 190}, {"valor", 92, 200},
            {"Concepto", 146, 200}, {"Importe (EUR)", 406, 200}, {"Saldo (EUR)", 501, 200}},
        {"DATE", "VALUE DATE", "DESCRIPTION", "AMOUNT", "BALANCE"}},
    TitleRowCase{"DutchDirectionColumn",
        {{"Datum", 40, 187}, {"Naam / Omschrijving", 89, 187, 90}, {"Af/Bij", 410, 187},
            {"Bedrag (EUR)", 469, 187, 60}},
        {"DATE", "DESCRIPTION", "TYPE", "AMOUNT"}},
    TitleRowCase{"PolishAndRussian",
        {{"Data operacji", 40, 100, 60}, {"Opis", 110, 100}, {"Obciążenia", 300, 100}, {"Uznania", 360, 100},
            {"Дата", 40, 300}, {"Описание", 100, 300}, {"Списание", 300, 300}, {"Зачисление", 360, 300},
            {"Остаток", 420, 300}},
        {"DATE", "DESCRIPTION", "DEBIT", "CREDIT", "DATE", "DESCRIPTION", "DEBIT", "CREDIT", "BALANCE"}},
    TitleRowCase{"EnglishRowUntouched",
        {{"Date", 40, 100}, {"Description", 90, 100}, {"Debit", 300, 100}, {"Credit", 360, 100},
            {"Balance", 420, 100}},
        {"Date", "Description", "Debit", "Credit", "Balance"}},
    TitleRowCase{"ProseWithTitleWordsUntouched",
        {{"Datum", 40, 100}, {"der", 80, 100}, {"letzten", 110, 100}, {"Zahlung", 150, 100},
            {"und", 190, 100}, {"Saldo", 230, 100}},
        {"Datum", "der", "letzten", "Zahlung", "und", "Saldo"}},
    TitleRowCase{"TwoTitlesAreNoRow",
        {{"Datum", 40, 100}, {"Betrag", 300, 100}, {"Kontoauszug 2/2024", 400, 100, 80}},
        {"Datum", "Betrag", "Kontoauszug 2/2024"}}),
    [](const ::testing::TestParamInfo<TitleRowCase>& info) { return std::string(info.param.name); });

// Only the first pair is joined: "3" ends at 525 and "203,88" starts at 529. "12" ends at 108 and
// "345,00" starts at 140, "12,50" has no group of three digits before its comma, and "Nr" holds no
// digits. With one join made the call returns true.
TEST_F(WorldTablesTest, DigitGroupsPrintedApartAreOneAmount)
{
    TElementArena arena;
    add({{"3", 521, 204, 4, 11}, {"203,88", 529, 204, 24, 11},  // a narrow space apart
        {"12", 100, 300, 8, 11}, {"345,00", 140, 300, 24, 11},   // two columns apart
        {"7", 300, 400, 4, 11}, {"12,50", 308, 400, 20, 11},     // no group of three
        {"Nr", 300, 500, 10, 11}, {"150,00", 312, 500, 24, 11}}); // no digits before
    EXPECT_TRUE(JoinSplitDigitGroups(m_page, arena));
    EXPECT_EQ(texts(), (QStringList {"3 203,88", "12", "345,00", "7", "12,50", "Nr", "150,00"}));
    // The joined run keeps the first run's Left and reaches the right edge of "203,88".
    EXPECT_EQ(m_page.At(0)->Left, 521);
    EXPECT_EQ(m_page.At(0)->Right(), 552);
}

// decimal, dottedDates and dayFirst are the values DetectDocumentConventions is expected to find
// for the texts.
struct ConventionCase {
    const char* name;
    std::vector<const char*> texts;
    QChar decimal;
    bool dottedDates;
    bool dayFirst;
};

void PrintTo(const ConventionCase& c, std::ostream* os) { *os << c.name; }

class ConventionTest : public WorldTablesTest, public ::testing::WithParamInterface<ConventionCase> {};

TEST_P(ConventionTest, DecidedFromTheDocument)
{
    // Each text becomes one run at Left 40 on its own line; `top += 12` yields the new value, so
    // the tops are 12, 24, 36 and so on, in the listed order.
    auto page = std::make_unique<TPage>();
    int top = 0;
    for (const char* text : GetParam().texts)
        AddRun(*page, {text, 40, top += 12});
    TPageList pages;
    pages.push_back(std::move(page));
    const TDocumentConventions found = DetectDocumentConventions(pages);
    EXPECT_EQ(found.decimalSeparator, GetParam().decimal);
    EXPECT_EQ(found.dottedDates, GetParam().dottedDates);
    EXPECT_EQ(found.dayFirst, GetParam().dayFirst);
}

// In MixedTakesTheMajority two of the three amounts have a point before their last two digits and
// one has a comma, so the point wins. In DatesOnlyLookLikeAmounts the dotted texts are not taken
// as dotted dates, and '.' is still expected as the decimal separator.
INSTANTIATE_TEST_SUITE_P(Documents, ConventionTest, ::testing::Values(
    ConventionCase{"German", {"02.02.", "1.234,56", "57,33", "03.02.", "9,99"}, u',', true, true},
    ConventionCase{"Swiss", {"04.03.24", "12'877.05", "5.69", "05.03.24", "389.45"}, u'.', true, true},
    ConventionCase{"American", {"05/04", "1,234.56", "45.00", "12.05"}, u'.', false, false},
    ConventionCase{"Indian", {"01-01-2024", "1,84,215.40 Cr", "8,500.00 Dr"}, u'.', false, false},
    ConventionCase{"French", {"06/05", "1 150,00", "54,30", "8,50"}, u',', false, true},
    ConventionCase{"DatesOnlyLookLikeAmounts", {"12.05", "02.01", "31.12"}, u'.', false, false},
    ConventionCase{"MixedTakesTheMajority", {"1,234.56", "45.00", "24,58"}, u'.', false, false}),
    [](const ::testing::TestParamInfo<ConventionCase>& info) { return std::string(info.param.name); });

// The pointers from AddRun stay usable after the page is moved into pages, because moving the
// unique_ptr moves ownership and not the TPage itself.
TEST_F(WorldTablesTest, CommaDocumentIsTypedWithItsOwnFormatAndTheMachinesIsRestored)
{
    ScopedFormatSettings english {QLocale(QLocale::English, QLocale::UnitedStates)};
    auto page = std::make_unique<TPage>();
    TTextElement* date = AddRun(*page, {"02.02.", 40, 10});
    TTextElement* amount = AddRun(*page, {"3.412,87", 300, 10});
    TTextElement* later = AddRun(*page, {"15.02.", 40, 30});
    TPageList pages;
    pages.push_back(std::move(page));
    {
        // Inside the scope the document's comma format applies, so "3.412,87" reads as 3412.87 and
        // "02.02." counts as a date. When the scope ends, the US settings set by `english` come
        // back, as the checks after the block show.
        const TDocumentConventionsScope scope(DetectDocumentConventions(pages), pages);
        EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
        EXPECT_TRUE(date->isDate());
        EXPECT_TRUE(later->isDate());
        EXPECT_DOUBLE_EQ(amount->AmountValue(), 3412.87);
        EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("d/m/y"));
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_FALSE(TDateHelper::DocumentDatesUseDots());
}

}  // namespace
