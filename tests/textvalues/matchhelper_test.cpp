/*
 * Checks TMatchHelper, which compares heading texts with a comma list of quoted phrases. Match
 * normalises one text and tests it for equality, a starting phrase or a contained phrase.
 * MatchList returns the index of the entry matched by the earliest phrase in the list, and can add
 * matched entries to an exclusion list that later calls skip. Phrases splits the list into
 * upper-case phrases with spaces removed. The cases fix the rules: case is ignored, spaces and
 * most punctuation leave the text, and a single space after 'payment' before an 's' becomes an
 * underscore.
 */
#include "textvalues/matchhelper.h"

#include <gtest/gtest.h>

namespace {

// Exact sets Match's first flag, StartsWith its second, and Contains neither.
enum class Mode { Exact, StartsWith, Contains };

struct MatchCase {
    const char16_t* text;
    const char16_t* list;
    Mode mode;
    bool expected;
    // One more phrase passed to Match beside the list; empty by default.
    const char16_t* extra = u"";
};

std::ostream& operator<<(std::ostream& os, const MatchCase& c)
{
    return os << QString::fromUtf16(c.text).toStdString() << " ~ " << QString::fromUtf16(c.list).toStdString();
}

bool match(const MatchCase& c)
{
    // Both flags come from the mode, so no case passes exact and starts-with together.
    return TMatchHelper::Match(QString::fromUtf16(c.text), QString::fromUtf16(c.list), c.mode == Mode::Exact,
        c.mode == Mode::StartsWith, QString::fromUtf16(c.extra));
}

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, NormalisesTextAndComparesPhrases)
{
    EXPECT_EQ(match(GetParam()), GetParam().expected);
}

// ':', '(', ')', '$' and '.' leave the text, but a hyphen does not, so 'Posting-Date' fails
// against POSTINGDATE while 'Posting Date' equals it. Starts-with needs the phrase at the start
// ('Date posted').
INSTANTIATE_TEST_SUITE_P(Modes, MatchTest, ::testing::Values(
    MatchCase{u"Posting Date", u"\"DATE\"", Mode::Contains, true},
    MatchCase{u"Posting Date", u"\"DATE\"", Mode::StartsWith, false},
    MatchCase{u"Posting Date", u"\"DATE\"", Mode::Exact, false},
    MatchCase{u"Posting Date", u"\"POSTING DATE\"", Mode::Exact, true},
    MatchCase{u"POSTING DATE:", u"\"posting date\"", Mode::Exact, true},
    MatchCase{u"Posting-Date", u"\"POSTINGDATE\"", Mode::Exact, false},
    MatchCase{u"Date posted", u"\"DATE\"", Mode::StartsWith, true},
    MatchCase{u"Debit:", u"\"DEBIT\"", Mode::Exact, true},
    MatchCase{u"(Debit) $", u"\"DEBIT\"", Mode::Exact, true},
    MatchCase{u"Réf.", u"\"réf\"", Mode::Exact, true}));

// 'Payment Summary' normalises to PAYMENT_SUMMARY, so it no longer contains PAYMENTS and only the
// underscored phrase equals it.
INSTANTIATE_TEST_SUITE_P(PaymentSummary, MatchTest, ::testing::Values(
    MatchCase{u"Payments", u"\"PAYMENTS\"", Mode::Contains, true},
    MatchCase{u"Payment Summary", u"\"PAYMENTS\"", Mode::Contains, false},
    MatchCase{u"PAYMENT SUMMARY", u"\"PAYMENTS\"", Mode::Contains, false},
    MatchCase{u"Payment Summary", u"\"PAYMENT_SUMMARY\"", Mode::Exact, true}));

// The phrase keeps what the text loses, so such phrases can never match.
INSTANTIATE_TEST_SUITE_P(PunctuationInPhrase, MatchTest, ::testing::Values(
    MatchCase{u"Check No.", u"\"CHECK NO.\"", Mode::Contains, false},
    MatchCase{u"Check No.", u"\"CHECK NO\"", Mode::Exact, true},
    MatchCase{u"Check #", u"\"CHECK#\"", Mode::Contains, false},
    MatchCase{u"Balance", u"", Mode::Contains, false},
    MatchCase{u"", u"", Mode::Exact, false}));

// The extra value is upper-cased but keeps its spaces, unlike a list phrase. So 'NEW BALANCE'
// never meets the spaceless text, while 'newbalance' and 'tot' match even with an empty list.
INSTANTIATE_TEST_SUITE_P(ExtraValue, MatchTest, ::testing::Values(
    MatchCase{u"New Balance", u"\"OLD\"", Mode::Contains, false, u"NEW BALANCE"},
    MatchCase{u"Newbalance", u"", Mode::Exact, true, u"newbalance"},
    MatchCase{u"Total", u"\"OLD\"", Mode::StartsWith, true, u"tot"}));

// Only the first occurrence counts in starts-with mode.
INSTANTIATE_TEST_SUITE_P(FirstOccurrence, MatchTest, ::testing::Values(
    MatchCase{u"AB AB", u"\"AB\"", Mode::StartsWith, true},
    MatchCase{u"X AB", u"\"AB\"", Mode::StartsWith, false},
    MatchCase{u"TOTAL", u"\"NIL\",\"TOT\"", Mode::StartsWith, true}));

// Phrases are looked up by their first character: phrases sharing one,
// phrases beginning outside ASCII, a phrase at the very end of the text and
// the empty phrase (only an empty text equals it).
INSTANTIATE_TEST_SUITE_P(SharedStarts, MatchTest, ::testing::Values(
    MatchCase{u"Total Debits", u"\"TOTALC\",\"TOTALD\"", Mode::StartsWith, true},
    MatchCase{u"Total Debits", u"\"TOTALC\",\"TOTALX\"", Mode::StartsWith, false},
    MatchCase{u"Opening and closing balance", u"\"OPENINGB\",\"BALANCE\"", Mode::Contains, true},
    MatchCase{u"Relevé d'état", u"\"ÉTAT\"", Mode::Contains, true},
    MatchCase{u"État du compte", u"\"ÉTATDU\"", Mode::StartsWith, true},
    MatchCase{u"", u"\"A\",\"\"", Mode::Exact, true},
    MatchCase{u"", u"\"A\",\"\"", Mode::Contains, false},
    MatchCase{u"x", u"\"A\",\"\"", Mode::StartsWith, false},
    MatchCase{u"payment spayment s", u"\"PAYMENT_SPAYMENT_S\"", Mode::Exact, true},
    MatchCase{u"Café payment summary", u"\"CAFÉPAYMENT_SUMMARY\"", Mode::Exact, true},
    MatchCase{u"Payment  Summary", u"\"PAYMENTSUMMARY\"", Mode::Exact, true}));

// List text and the phrases Phrases must return, in order.
struct SplitCase {
    const char16_t* list;
    QStringList phrases;
};

class PhrasesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PhrasesTest, SplitsCommaText)
{
    EXPECT_EQ(TMatchHelper::Phrases(QString::fromUtf16(GetParam().list)), GetParam().phrases)
        << QString::fromUtf16(GetParam().list).toStdString();
}

// A doubled quote inside quotes is one literal quote, and an unterminated quote runs to the end. A
// trailing comma adds an empty phrase, and unquoted words split at commas and tabs; whitespace
// between items is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, PhrasesTest, ::testing::Values(
    SplitCase{u"\"BALANCE\",\"SOLDE\",\"saldo\"", {"BALANCE", "SOLDE", "SALDO"}},
    SplitCase{u"\"RESULTING BALANCE\"", {"RESULTINGBALANCE"}},
    SplitCase{u"", {}},
    SplitCase{u"  \t", {}},
    SplitCase{u"\"A\",", {"A", ""}},
    SplitCase{u"\"A\"\"B\"", {"A\"B"}},
    SplitCase{u"\"A\"B", {"A", "B"}},
    SplitCase{u"A,B", {"A", "B"}},
    SplitCase{u"A\tB", {"A", "B"}},
    SplitCase{u"\t\"A\" ,\n \"B\"", {"A", "B"}},
    SplitCase{u"\"unterminated", {"UNTERMINATED"}},
    SplitCase{u"\"crédit\"", {"CRÉDIT"}}));

// The list is the single phrase DEBIT"CREDIT, so neither word alone matches and only a text with
// the quote in it is equal.
TEST(MatchHelperTest, AdjacentQuotedPhrasesFormOnePhraseWithAQuote)
{
    const QString list = QStringLiteral("\"DEBIT\"\"CREDIT\"");
    EXPECT_FALSE(TMatchHelper::Match(QStringLiteral("Debit"), list, false, false));
    EXPECT_FALSE(TMatchHelper::Match(QStringLiteral("Credit"), list, false, false));
    EXPECT_TRUE(TMatchHelper::Match(QStringLiteral("Debit\"Credit"), list, true, false));
}

// The same list text is matched three times. The extra value counts only in the call that passes
// it, so 'baz' matches in round 1 and nowhere else.
TEST(MatchHelperTest, CachedListGivesSameResultsAsFirstParse)
{
    const QString list = QStringLiteral("\"FOO\",\"BAR\"");
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(TMatchHelper::Match(QStringLiteral("bar"), list, true, false));
        EXPECT_FALSE(TMatchHelper::Match(QStringLiteral("baz"), list, true, false));
        // An extra value of one call never sticks to the cached list.
        EXPECT_EQ(TMatchHelper::Match(QStringLiteral("baz"), list, true, false, round == 1 ? "BAZ" : ""), round == 1);
    }
}

// Column headings shared by the MatchList tests.
const QStringList kTitles {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Amount")};

TEST(MatchListTest, FirstPhraseDecidesBeforeEntryOrder)
{
    // Phrases are tried in list order before entries: AMOUNT first gives 2 although Date comes
    // earlier. In contains mode ESC is found inside 'Description' (1), but in starts-with mode it
    // is not (-1).
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"AMOUNT\",\"DATE\""), true, true), 2);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"DATE\",\"AMOUNT\""), true, true), 0);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"ESC\""), false, false), 1);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"ESC\""), false, true), -1);
}

TEST(MatchListTest, ExclusionListTakesEachEntryOnce)
{
    const QString list = QStringLiteral("\"AMOUNT\",\"DATE\"");
    QStringList excluded;
    // Each match appends the upper-cased entry, so the next call skips Amount and finds Date, and
    // the third call finds nothing left.
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, list, true, true, QString(), &excluded), 2);
    EXPECT_EQ(excluded, QStringList {"AMOUNT"});
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, list, true, true, QString(), &excluded), 0);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, list, true, true, QString(), &excluded), -1);
    EXPECT_EQ(excluded, (QStringList {"AMOUNT", "DATE"}));
}

TEST(MatchListTest, DryRunLeavesExclusionListAlone)
{
    QStringList excluded;
    // The last argument makes the call report the match without recording it.
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"DATE\""), true, true, QString(), &excluded, true), 0);
    EXPECT_TRUE(excluded.isEmpty());
}

TEST(MatchListTest, ExclusionIgnoresCaseAndKeepsSpaces)
{
    const QStringList titles {QStringLiteral("Posting Date"), QStringLiteral("Value Date")};
    QStringList excluded {QStringLiteral("posting date")};
    // 'posting date' excludes 'Posting Date' despite its case, and the new entry is recorded
    // upper-cased with its space kept.
    EXPECT_EQ(TMatchHelper::MatchList(titles, QStringLiteral("\"DATE\""), false, false, QString(), &excluded), 1);
    EXPECT_EQ(excluded.last(), QStringLiteral("VALUE DATE"));
}

TEST(MatchListTest, EntriesLoseOnlySpaces)
{
    // Unlike Match, MatchList keeps punctuation in the entries.
    const QStringList titles {QStringLiteral("Debit:"), QStringLiteral("Check No.")};
    // The entry keeps its colon, so DEBIT fails. The phrase 'CHECK NO.' keeps its dot and equals
    // entry 1, and '"Debit:"' equals entry 0.
    EXPECT_EQ(TMatchHelper::MatchList(titles, QStringLiteral("\"DEBIT\""), true, false), -1);
    EXPECT_EQ(TMatchHelper::MatchList(titles, QStringLiteral("\"CHECK NO.\""), true, false), 1);
    EXPECT_EQ(TMatchHelper::MatchList(titles, QStringLiteral("\"Debit:\""), true, false), 0);
}

TEST(MatchListTest, EmptyListOrNoPhrases)
{
    // An empty entry list or an empty phrase list gives -1, but an extra value alone can still
    // match.
    EXPECT_EQ(TMatchHelper::MatchList({}, QStringLiteral("\"DATE\""), false, false), -1);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QString(), false, false), -1);
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QString(), false, false, QStringLiteral("amount")), 2);
}

TEST(MatchListTest, ExtraValueAlreadyInListIsNotRepeated)
{
    // DATE comes from the list, so it is tried before AMOUNT, which comes last.
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"DATE\""), true, true, QStringLiteral("date")), 0);
    // The extra value is tried after the list's X fails, and finds Amount.
    EXPECT_EQ(TMatchHelper::MatchList(kTitles, QStringLiteral("\"X\""), true, true, QStringLiteral("amount")), 2);
}

}  // namespace
