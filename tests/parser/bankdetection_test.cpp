/*
 * Tests how the parser picks a layout code and a statement kind. DetermineBank and DetermineType
 * each map one text and the current value to a new value. DetectBankAndKind runs over a page's
 * file name and runs: it sets the globals CurrentBankCode and StatementKind, joins runs that
 * belong together, and for some layouts clears the flag that keeps a header over a section. The
 * page tests read those globals afterwards, and the loop test calls ResetParserState between pages
 * so that no code carries over.
 */
#include "parser/bankdetection.h"

#include "tablefixture.h"

namespace {

struct TBankCase {
    const char* text;
    int current;
    int expected;
};

class DetermineBankCase : public ::testing::TestWithParam<TBankCase> {};

TEST_P(DetermineBankCase, GivesTheLayoutCode)
{
    const TBankCase& c = GetParam();
    EXPECT_EQ(DetermineBank(QString::fromUtf8(c.text), c.current), c.expected)
        << c.text << " from " << c.current;
}

// Some texts that contain a matching name still give 0, so a match depends on more than the name
// appearing. The dashed phone number gives 0, while its unbroken digits give 3.
INSTANTIATE_TEST_SUITE_P(Names, DetermineBankCase,
    ::testing::Values(TBankCase{"RBC Royal Bank", 0, 1}, TBankCase{"Royal Bank of Canada", 0, 1},
        TBankCase{"RBC Rewards Visa Preferred", 0, 15}, TBankCase{"ESSO VISA Classic", 1, 15},
        TBankCase{"Emerald card", 0, 3}, TBankCase{"TD Canada Trust", 0, 3},
        TBankCase{"1-800-983-8472", 0, 0}, TBankCase{"18009838472", 0, 3},
        TBankCase{"TD Bank, N.A.", 0, 2}, TBankCase{"BMO Harris", 0, 26},
        TBankCase{"Bank of Montreal", 0, 26}, TBankCase{"HSBC UK", 0, 4},
        TBankCase{"FNB Business", 0, 20}, TBankCase{"www.halvardfirst.com", 0, 20},
        TBankCase{"Chase Total Checking", 0, 6}, TBankCase{"JPMorgan Chase", 0, 0},
        TBankCase{"Capital One", 0, 5}, TBankCase{"NAB", 0, 7}, TBankCase{"NAB Bank", 0, 0},
        TBankCase{"18662223456", 0, 8}, TBankCase{"www.brennermutual.com", 0, 9},
        TBankCase{"American Express", 0, 10}, TBankCase{"PNC Bank", 0, 21},
        TBankCase{"NCB", 0, 11}, TBankCase{"ostlerbank.com", 0, 12}, TBankCase{"BB&T", 0, 13},
        TBankCase{"KeyBank", 0, 16}, TBankCase{"Bank of America, N.A.", 0, 17},
        TBankCase{"quillonfinancial.com", 0, 18}, TBankCase{"Citizens Bank", 0, 19},
        TBankCase{"smile current account", 0, 22}, TBankCase{"AAdvantage miles", 0, 24},
        TBankCase{"ABSA", 0, 27}, TBankCase{"online.tarrowmere.co.uk", 0, 25},
        TBankCase{"Santander", 0, 23}, TBankCase{"velmontbank.nl", 0, 14},
        TBankCase{"Harborview Community Bank", 0, 0}, TBankCase{"", 0, 0}));

// A code once set stays, except 1 -> 15 and 2 -> 3.
INSTANTIATE_TEST_SUITE_P(Stickiness, DetermineBankCase,
    ::testing::Values(TBankCase{"HSBC", 3, 3}, TBankCase{"RBC", 4, 4},
        TBankCase{"Emerald", 1, 1}, TBankCase{"Emerald", 2, 3}, TBankCase{"VISA PLATINUM", 1, 15},
        TBankCase{"VISA PLATINUM", 2, 2}, TBankCase{"TD Canada Trust", 2, 2},
        TBankCase{"Nothing known", 17, 17}));

// A path is normalised like any text: its drive letter comes first.
INSTANTIATE_TEST_SUITE_P(Paths, DetermineBankCase,
    ::testing::Values(TBankCase{"C:\\Statements\\HSBC_2024_01.pdf", 0, 4},
        TBankCase{"C:\\CHASE\\statement.pdf", 0, 0}, TBankCase{"/home/me/chase/may.pdf", 0, 0}));

struct TTypeCase {
    const char* text;
    int current;
    int expected;
};

class DetermineTypeCase : public ::testing::TestWithParam<TTypeCase> {};

TEST_P(DetermineTypeCase, GivesTheStatementKind)
{
    const TTypeCase& c = GetParam();
    EXPECT_EQ(DetermineType(QString::fromUtf8(c.text), c.current), c.expected) << c.text;
}

// A card word gives 2 and an account word 1, unless further words change the phrase. Against a
// current value of the other kind a lone word gives 0, while the two words together in one text
// give 2.
INSTANTIATE_TEST_SUITE_P(Texts, DetermineTypeCase,
    ::testing::Values(TTypeCase{"Platinum Card", 0, 2}, TTypeCase{"Credit Card", 0, 2},
        TTypeCase{"Credit Card Terminal", 0, 0}, TTypeCase{"New Credit Card Offers", 0, 0},
        TTypeCase{"MINIMUM PAYMENT DUE", 0, 2}, TTypeCase{"Límite de crédito", 0, 2},
        TTypeCase{"Your Checking Account", 0, 1}, TTypeCase{"Chequing", 0, 1},
        TTypeCase{"Visa Checking", 0, 2}, TTypeCase{"Checking", 2, 0}, TTypeCase{"Visa", 1, 0},
        TTypeCase{"Page 1 of 3", 0, 0}));

class FirstPagePass : public TableFixture {
protected:
    void detect()
    {
        // The flag is set true before each pass, so a false afterwards can only come from
        // DetectBankAndKind.
        keepHeaderOnSection = true;
        DetectBankAndKind(page, arena, keepHeaderOnSection);
    }
    TPage page;
    bool keepHeaderOnSection = true;
};

TEST_F(FirstPagePass, FileNameGivesTheCodeBeforeAnyText)
{
    // The file name's code 4 is found before any run and it stays; the later run, which alone
    // would give another code, changes nothing.
    page.Filename = QStringLiteral("C:\\Statements\\HSBC_2024_01.pdf");
    addRuns(page, {{"RBC", 50, 50}});
    detect();
    EXPECT_EQ(CurrentBankCode, 4);
    EXPECT_EQ(ElementBankCode(), 4);
}

TEST_F(FirstPagePass, BankNamedByTheFileKeepsItsLayoutRules)
{
    page.Filename = QStringLiteral("/statements/keybank_2024_03.pdf");
    // With no runs, the file name alone sets code 16, and that layout clears the header flag.
    detect();
    EXPECT_EQ(CurrentBankCode, 16);
    EXPECT_FALSE(keepHeaderOnSection);
}

TEST_F(FirstPagePass, LaterRewardsCardNameTurnsTheBankIntoItsCardLayout)
{
    // The third run is read after code 1 is set and moves it to 15, with the card kind.
    addRuns(page, {{"RBC", 50, 20}, {"Statement", 100, 20}, {"RBC Rewards", 50, 60, 80}});
    detect();
    EXPECT_EQ(CurrentBankCode, 15);
    EXPECT_EQ(StatementKind, kStatementKindCard);
    EXPECT_EQ(ElementBankCode(), 15);
}

TEST_F(FirstPagePass, SplitCountryNameIsJoined)
{
    // The two runs merge into one that keeps the first run's left edge and width, so At(0) still
    // reads 50 and 15.
    addRuns(page, {{"TD", 50, 20, 15}, {"CANADA", 70, 20, 40}, {"Trust", 120, 20}});
    detect();
    EXPECT_EQ(values(page), QStringList({"TD CANADA", "Trust"}));
    EXPECT_EQ(CurrentBankCode, 3);
    EXPECT_EQ(StatementKind, kStatementKindCard);
    // Joining keeps positions.
    EXPECT_EQ(page.At(0)->Left, 50);
    EXPECT_EQ(page.At(0)->Width, 15);
}

TEST_F(FirstPagePass, CreditAndLimitMakeACardWord)
{
    addRuns(page, {{"Credit", 50, 20}, {"Limit:", 90, 20}, {"$5,000.00", 150, 20}});
    detect();
    EXPECT_EQ(values(page), QStringList({"Credit Limit:", "$5,000.00"}));
    EXPECT_EQ(StatementKind, kStatementKindCard);
}

TEST_F(FirstPagePass, FirstKindFoundWins)
{
    // The card word on the first run sets the kind, and the account words on a later run do not
    // replace it.
    addRuns(page, {{"VISA accepted here", 50, 20, 80}, {"Your Checking Account", 50, 40, 100}});
    detect();
    EXPECT_EQ(StatementKind, kStatementKindCard);
}

TEST_F(FirstPagePass, LayoutsThatNeverKeepAHeaderOverASection)
{
    for (const char* name : {"Chase", "BB&T", "KeyBank"}) {
        TPage other;
        addRun(other, {name, 50, 20});
        ResetParserState();
        bool keep = true;
        DetectBankAndKind(other, arena, keep);
        EXPECT_FALSE(keep) << name;
    }
    // A layout outside that set keeps the flag.
    ResetParserState();
    addRuns(page, {{"HSBC", 50, 20}});
    detect();
    EXPECT_TRUE(keepHeaderOnSection);
}

TEST_F(FirstPagePass, BusinessBankMakesAnAccountStatement)
{
    // Code 20 makes the statement an account statement even though the next run names a card.
    addRuns(page, {{"FNB Business", 50, 20, 80}, {"Visa Business", 50, 40, 80}});
    detect();
    EXPECT_EQ(CurrentBankCode, 20);
    EXPECT_EQ(StatementKind, kStatementKindBank);
}

TEST_F(FirstPagePass, CodeFiveTakesTheLastKindNamed)
{
    // For code 5 the kind follows the last kind word, so the checking run after the card run sets
    // the account kind.
    addRuns(page, {{"Capital One", 50, 20, 80}, {"Spark Rewards", 50, 40, 80},
        {"Page 1", 50, 60}, {"360 Checking", 50, 80, 80}, {"Thank you", 50, 100}});
    detect();
    EXPECT_EQ(CurrentBankCode, 5);
    EXPECT_EQ(StatementKind, kStatementKindBank);
}

TEST_F(FirstPagePass, EmptyPageChangesNothing)
{
    // With no file name and no runs, the code, the kind and the flag all keep their start values.
    detect();
    EXPECT_EQ(CurrentBankCode, 0);
    EXPECT_EQ(StatementKind, kStatementKindUnknown);
    EXPECT_TRUE(keepHeaderOnSection);
}

}  // namespace
