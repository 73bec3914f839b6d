/*
 * Tests the parsed-account model: how an account is labelled and typed from its text, how
 * transactions join, move, leave and die with an account, how its date range and running balances
 * follow its transactions, and how the registry orders, numbers and clears accounts. Most tests
 * use the ModelTest fixture, which empties the account and security registries before and after
 * each test, so accounts made with Create start numbering from an empty registry. Transactions are
 * usually made on the heap and handed to an account whose destruction deletes them.
 * TrackedTransaction logs each destructor, so a test can see which object deleted which
 * transaction and in what order.
 */
#include "model/parsedaccount.h"

#include "model/parsedtransaction.h"
#include "modelfixture.h"
#include "textvalues/formatsettings.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <memory>

using AccountTest = ModelTest;

namespace {

// Records its destruction, so tests see who destroyed what and in which order.
class TrackedTransaction : public TParsedTransaction {
public:
    // The base constructor with an account lists the transaction there, so the account deletes it
    // later; a null log records nothing.
    TrackedTransaction(TParsedAccount* account, QStringList* log, const QString& name)
        : TParsedTransaction(account), m_log(log), m_name(name)
    {
    }
    // The log must outlive every tracked transaction; in these tests each one is deleted while its
    // QStringList is still in scope.
    ~TrackedTransaction() override
    {
        if (m_log)
            m_log->append(m_name);
    }

private:
    // Not owned; points at a list local to the test.
    QStringList* m_log;
    QString m_name;
};

}  // namespace

// The expected label joins name and id with a colon when both are set; otherwise it is the first
// non-empty of name, id and raw type, else "Default". The raw type counts only when name and id
// are both empty.
struct LabelCase {
    const char* name;
    const char* id;
    const char* rawType;
    const char* label;
};

class AccountLabelTest : public ModelTest, public ::testing::WithParamInterface<LabelCase> {};

// Checks the static rule and then the same fields set on a live account, so both paths must agree.
TEST_P(AccountLabelTest, NamesTheAccountByWhatIsKnown)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(TParsedAccount::GetAccountLabel(c.name, c.id, c.rawType), c.label);
    // The argument to Create becomes the account's FileName, as the registry test below shows; the
    // fixture's teardown clears the account.
    TParsedAccount* A = TParsedAccount::Create("");
    A->AccountName = c.name;
    A->AccountID = c.id;
    A->AccountRawType = c.rawType;
    EXPECT_EQ(A->AccountLabel(), c.label);
}

INSTANTIATE_TEST_SUITE_P(Fields, AccountLabelTest, ::testing::Values(
    LabelCase{"Checking", "1234", "", "Checking:1234"},
    LabelCase{"Checking", "1234", "VISA", "Checking:1234"},
    LabelCase{"", "1234", "VISA", "1234"},
    LabelCase{"Checking", "", "VISA", "Checking"},
    LabelCase{"", "", "VISA", "VISA"},
    LabelCase{"", "", "", "Default"}));

// Expected types are compared as plain ints, taken as they stand.
struct TypeCase {
    const char* text;
    int type;
};

class AccountTypeTest : public ::testing::TestWithParam<TypeCase> {};

// Rule order matters: "Visa Platinum" gives 2 but "Cash Rewards Visa" gives 3 and "Bank of
// Somewhere Visa" gives 1. Spacing matters too: "American Express" gives 2, "AmericanExpress"
// gives 0.
TEST_P(AccountTypeTest, FirstMatchingRuleDecides)
{
    EXPECT_EQ(TParsedAccount::GetAccountType(GetParam().text), GetParam().type) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, AccountTypeTest, ::testing::Values(
    TypeCase{"Visa Platinum", 2},
    TypeCase{"Business Checking", 1},
    TypeCase{"Debit Card", 1},
    TypeCase{"Money Market Savings", 8},
    TypeCase{"Cash Rewards Visa", 3},
    TypeCase{"Line of credit", 0},
    TypeCase{"creditline", 7},
    TypeCase{"Bank of Somewhere Visa", 1},
    TypeCase{"Chequing", 1},
    TypeCase{"CreditUnion", 1},
    TypeCase{"INVST", 4},
    TypeCase{"MasterCard", 2},
    TypeCase{"American Express", 2},
    TypeCase{"AmericanExpress", 0},
    TypeCase{"CCARD", 2},
    TypeCase{"credit card", 2},
    TypeCase{"", 0},
    TypeCase{"CHECKING", 1},
    TypeCase{"SAVINGS", 8},
    TypeCase{"CREDIT CARD", 2},
    TypeCase{"CREDITLINE", 7},
    TypeCase{"INVESTMENT", 4}));

// A label other than "Default" finds no account here, so each transaction gets a new one with
// empty fields, which is why its label reads "Default"; two transactions give a registry count of
// 2.
TEST_F(AccountTest, TransactionsWithANonDefaultLabelEachGetANewAccount)
{
    auto first = std::make_unique<TParsedTransaction>("Checking:1234", "a.pdf");
    auto second = std::make_unique<TParsedTransaction>("Checking:1234", "a.pdf");
    ASSERT_NE(first->Account(), nullptr);
    EXPECT_NE(first->Account(), second->Account());
    EXPECT_EQ(first->Account()->AccountLabel(), "Default");
    EXPECT_EQ(first->Account()->FileName, "a.pdf");
    EXPECT_EQ(TAccountRegistry::Count(), 2);
}

// The first account has empty fields and so is labelled "Default"; the later "Default"
// transactions join it, listed in the order they came.
TEST_F(AccountTest, TransactionsWithTheDefaultLabelShareTheFirstEmptyAccount)
{
    auto first = std::make_unique<TParsedTransaction>("Checking:1234", "a.pdf");
    auto second = std::make_unique<TParsedTransaction>("Default", "b.pdf");
    auto third = std::make_unique<TParsedTransaction>("Default", "c.pdf");
    EXPECT_EQ(second->Account(), first->Account());
    EXPECT_EQ(third->Account(), first->Account());
    EXPECT_EQ(first->Account()->Transactions(),
        (QList<TParsedTransaction*> {first.get(), second.get(), third.get()}));
}

// Labels match exactly: "checking" finds nothing, and assigning "CHECKING" gives a different
// account than A.
TEST_F(AccountTest, LabelsCompareWithCase)
{
    TParsedAccount* A = TParsedAccount::Create("");
    A->AccountName = "Checking";
    EXPECT_EQ(TAccountRegistry::Find("Checking"), A);
    EXPECT_EQ(TAccountRegistry::Find("checking"), nullptr);
    TParsedTransaction T;
    EXPECT_EQ(T.AssignAccount("Checking", ""), A);
    EXPECT_NE(T.AssignAccount("CHECKING", ""), A);
}

// Adding Mar 5 and then Mar 1 widens the range to Mar 1 to Mar 5.
TEST_F(AccountTest, DateRangeFollowsTheTransactionsAsTheyCome)
{
    TParsedAccount* A = TParsedAccount::Create("");
    auto march5 = std::make_unique<TParsedTransaction>();
    auto march1 = std::make_unique<TParsedTransaction>();
    march5->SetDate(day(2024, 3, 5));
    march1->SetDate(day(2024, 3, 1));
    A->AddTransaction(march5.get());
    A->AddTransaction(march1.get());
    EXPECT_EQ(A->MinDate, day(2024, 3, 1));
    EXPECT_EQ(A->MaxDate, day(2024, 3, 5));

    // A transaction without a date yet resets the minimum ...
    auto third = std::make_unique<TParsedTransaction>(A);
    // The new transaction has no date yet and reads as 0, so the minimum drops to 0.
    EXPECT_EQ(A->MinDate, 0);
    // ... which its own date then replaces.
    third->SetDate(day(2024, 3, 10));
    // Setting its date to Mar 10 makes both ends Mar 10, even though Mar 1 and Mar 5 are still
    // listed; only the removal below recomputes the range over every listed transaction.
    EXPECT_EQ(A->MinDate, day(2024, 3, 10));
    EXPECT_EQ(A->MaxDate, day(2024, 3, 10));

    // A removal recomputes both.
    march5.reset();
    // With Mar 5 gone, Mar 1 and Mar 10 remain, giving the range Mar 1 to Mar 10.
    EXPECT_EQ(A->MinDate, day(2024, 3, 1));
    EXPECT_EQ(A->MaxDate, day(2024, 3, 10));
}

TEST_F(AccountTest, TheLastTransactionLeavesTheRangeBehind)
{
    TParsedAccount* A = TParsedAccount::Create("");
    auto T = std::make_unique<TParsedTransaction>(A);
    T->SetDate(day(2024, 3, 5));
    T.reset();
    // With no transactions left, the range keeps the last transaction's date rather than
    // resetting.
    EXPECT_EQ(A->MinDate, day(2024, 3, 5));
    EXPECT_EQ(A->MaxDate, day(2024, 3, 5));
}

// Adding A's own transaction again, reassigning it to "Default" (A's own label, since its fields
// are empty) and adding nullptr all leave exactly one entry.
TEST_F(AccountTest, AddingTwiceListsOnce)
{
    TParsedAccount* A = TParsedAccount::Create("");
    auto T = std::make_unique<TParsedTransaction>(A);
    A->AddTransaction(T.get());
    T->AssignAccount("Default", "");
    A->AddTransaction(nullptr);
    EXPECT_EQ(A->Transactions().size(), 1);
}

// AddTransaction on B takes T out of A's list and points T at B, so only B deletes it.
TEST_F(AccountTest, AddingToAnotherAccountMovesTheTransaction)
{
    TParsedAccount* A = TParsedAccount::Create("");
    TParsedAccount* B = TParsedAccount::Create("");
    QStringList log;
    new TrackedTransaction(A, &log, "T");
    TParsedTransaction* T = A->Transactions().first();
    B->AddTransaction(T);
    EXPECT_FALSE(A->HasTransactions());
    EXPECT_EQ(T->Account(), B);
    // A must not destroy what it no longer lists.
    delete A;
    EXPECT_TRUE(log.isEmpty());
    delete B;
    EXPECT_EQ(log, QStringList {"T"});
}

// RemoveTransaction clears the transaction's back pointer, so its later SetDate does not touch the
// deleted account; the unique_ptr then frees a transaction that has no account.
TEST_F(AccountTest, RemovedTransactionNoLongerPointsAtTheAccount)
{
    TParsedAccount* A = TParsedAccount::Create("");
    auto T = std::make_unique<TParsedTransaction>(A);
    A->RemoveTransaction(T.get());
    EXPECT_EQ(T->Account(), nullptr);
    delete A;
    T->SetDate(day(2024, 1, 1));  // must not reach the destroyed account
}

// Transactions are deleted newest first, and the account leaves the registry.
TEST_F(AccountTest, DestroyingAnAccountDestroysItsTransactionsLastFirst)
{
    TParsedAccount* A = TParsedAccount::Create("");
    QStringList log;
    new TrackedTransaction(A, &log, "first");
    new TrackedTransaction(A, &log, "second");
    new TrackedTransaction(A, &log, "third");
    delete A;
    EXPECT_EQ(log, (QStringList {"third", "second", "first"}));
    EXPECT_EQ(TAccountRegistry::Count(), 0);
}

// Notifiers run in the order they were added, after the account is emptied and out of the
// registry, so the first one records true, false, false and the second records true.
TEST_F(AccountTest, NotifiersHearOfTheDestroyedAccountOnceItIsEmpty)
{
    TParsedAccount* A = TParsedAccount::Create("");
    new TParsedTransaction(A);
    QList<bool> seen;
    A->AddViewNotify([&seen, A](TParsedAccount* account) {
        seen << (account == A) << account->HasTransactions() << TAccountRegistry::Accounts().contains(account);
    });
    A->AddViewNotify([&seen](TParsedAccount*) { seen << true; });
    delete A;
    EXPECT_EQ(seen, (QList<bool> {true, false, false, true}));
}

// The child is labelled "child", not "Default", so a new parent is created carrying the file name;
// deleting the parent nulls the child's ParentAccount.
TEST_F(AccountTest, ChildrenForgetADestroyedParent)
{
    TParsedAccount* child = TParsedAccount::Create("");
    child->AccountName = "child";
    TParsedAccount* parent = child->AssignParentAccount("Default", "p.pdf");
    EXPECT_NE(parent, child);
    EXPECT_EQ(parent->FileName, "p.pdf");
    EXPECT_EQ(child->ParentAccount, parent);
    delete parent;
    EXPECT_EQ(child->ParentAccount, nullptr);
}

// ListID starts with "A" and the 1-based creation position, e.g. "A3-" for the third account;
// ClearRegistry destroys the newest first, so the notifiers log file names "2", "1", "0".
TEST_F(AccountTest, RegistryKeepsCreationOrderAndClearsLastFirst)
{
    QStringList log;
    TParsedAccount* accounts[3];
    for (int i = 0; i < 3; ++i) {
        accounts[i] = TParsedAccount::Create(QString::number(i));
        accounts[i]->AddViewNotify([&log](TParsedAccount* A) { log << A->FileName; });
        EXPECT_TRUE(accounts[i]->ListID().startsWith(QStringLiteral("A%1-").arg(i + 1)));
    }
    EXPECT_EQ(TAccountRegistry::Accounts(), (QList<TParsedAccount*> {accounts[0], accounts[1], accounts[2]}));
    TParsedAccount::ClearRegistry();
    EXPECT_EQ(log, (QStringList {"2", "1", "0"}));
    EXPECT_TRUE(TAccountRegistry::Accounts().isEmpty());
}

// After one earlier account, the second's ListID is "A2-" followed only by digits.
TEST_F(AccountTest, ListIdCountsRegisteredAccountsAndATick)
{
    TParsedAccount::Create("");
    TParsedAccount* second = TParsedAccount::Create("");
    EXPECT_TRUE(QRegularExpression("^A2-[0-9]+$").match(second->ListID()).hasMatch())
        << second->ListID().toStdString();
}

// Id and sub-id are joined by "-" when both are set and differ; a sub-id equal to the id adds
// nothing, and either one alone stands as it is.
struct AccountIdCase {
    const char* id;
    const char* sub;
    const char* expected;
};

class GetAccountIdTest : public ModelTest, public ::testing::WithParamInterface<AccountIdCase> {};

TEST_P(GetAccountIdTest, JoinsAccountAndSubAccount)
{
    TParsedAccount* A = TParsedAccount::Create("");
    A->AccountID = GetParam().id;
    A->SubAccountID = GetParam().sub;
    EXPECT_EQ(A->GetAccountID(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, GetAccountIdTest, ::testing::Values(
    AccountIdCase{"1234", "", "1234"},
    AccountIdCase{"", "01", "01"},
    AccountIdCase{"1234", "01", "1234-01"},
    AccountIdCase{"1234", "1234", "1234"},
    AccountIdCase{"", "", ""}));

// The target raw type wins when set, then the raw type, and an account with neither gives an empty
// string.
TEST_F(AccountTest, FinalAccountTypePrefersTheTarget)
{
    TParsedAccount* A = TParsedAccount::Create("");
    EXPECT_EQ(A->FinalAccountType(), "");
    A->AccountRawType = "CHECKING";
    EXPECT_EQ(A->FinalAccountType(), "CHECKING");
    A->TargetAccountRawType = "BANK";
    EXPECT_EQ(A->FinalAccountType(), "BANK");
}

struct BalanceCase {
    bool fromBeginning;
    bool backwards;
    QList<double> balances;  // per transaction in list order
};

class ApplyBalanceTest : public ModelTest, public ::testing::WithParamInterface<BalanceCase> {};

// RawBalance is parsed under the default format settings the scope sets, giving 1000, and Balance
// keeps that value in every direction.
TEST_P(ApplyBalanceTest, GivesEveryTransactionTheRunningBalance)
{
    TParsedAccount* A = TParsedAccount::Create("");
    A->RawBalance = "1,000.00";
    std::vector<std::unique_ptr<TParsedTransaction>> rows;
    for (const double amount : {-100.0, 50.0, -25.0}) {
        rows.push_back(std::make_unique<TParsedTransaction>(A));
        rows.back()->SetAmount(amount);
    }
    ScopedFormatSettings scope(TFormatSettings {});
    A->ApplyBalance(GetParam().fromBeginning, GetParam().backwards);
    EXPECT_EQ(A->Balance, 1000);
    QList<double> balances;
    for (const auto& T : rows)
        balances << T->Balance();
    EXPECT_EQ(balances, GetParam().balances);
}

// Amounts are -100, 50 and -25. From the beginning, the first row gets 1000 and each later row
// adds the previous row's amount (900, then 950); backwards subtracts instead (1100, then 1050).
// From the end, the last row gets 1000 and each earlier row is worked back from the row after it:
// 1025 then 975, or 975 then 1025 backwards.
INSTANTIATE_TEST_SUITE_P(Directions, ApplyBalanceTest, ::testing::Values(
    BalanceCase{true, false, {1000, 900, 950}},
    BalanceCase{true, true, {1000, 1100, 1050}},
    BalanceCase{false, false, {975, 1025, 1000}},
    BalanceCase{false, true, {1025, 975, 1000}}));

TEST_F(AccountTest, ApplyBalanceKeepsTheBalanceWhenTheRawTextIsNoNumber)
{
    ScopedFormatSettings scope(TFormatSettings {});
    TParsedAccount* A = TParsedAccount::Create("");
    A->Balance = 42;
    auto T = std::make_unique<TParsedTransaction>(A);
    T->SetAmount(2);
    // None of these texts parse under the default settings ("1.000,00" uses the other separators),
    // so Balance stays 42 and the only row still gets 42.
    for (const char* raw : {"", "n/a", "1.000,00", "$5"}) {
        A->RawBalance = raw;
        A->ApplyBalance(true, false);
        EXPECT_EQ(A->Balance, 42) << raw;
        EXPECT_EQ(T->Balance(), 42) << raw;
    }
}

// With comma decimals and dot thousands, "1.234,50" reads as 1234.5.
TEST_F(AccountTest, ApplyBalanceReadsTheLocaleFormat)
{
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    ScopedFormatSettings scope(comma);
    TParsedAccount* A = TParsedAccount::Create("");
    A->RawBalance = "1.234,50";
    A->ApplyBalance(true, false);
    EXPECT_EQ(A->Balance, 1234.5);
}

// Deleting many transactions at once must leave every account exactly as
// deleting them one by one does, whatever the dates: the range depends on
// the order of the dates, on days without a date (0), on negative and on
// unreadable (NaN) ones, and an emptied account keeps the range of its last
// transaction.
struct BatchDeleteCase {
    const char* name;
    std::vector<double> dates;
    std::vector<int> deleted;  // indexes into dates, in deletion order
};

std::ostream& operator<<(std::ostream& os, const BatchDeleteCase& c) { return os << c.name; }

class BatchDeleteTest : public ModelTest, public ::testing::WithParamInterface<BatchDeleteCase> {};

namespace {

// NaN never equals itself, so two unreadable dates must be matched by hand.
bool sameDate(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

// Twin accounts get the same dates. The single twin loses its transactions one delete at a time,
// in the given order, while the batch twin loses the same ones in one DeleteTransactions call;
// ranges and remaining order must match.
TEST_P(BatchDeleteTest, LeavesTheRangesOfDeletingOneByOne)
{
    const BatchDeleteCase& c = GetParam();
    TParsedAccount* single = TParsedAccount::Create("single");
    TParsedAccount* batch = TParsedAccount::Create("batch");
    QList<TParsedTransaction*> singles;
    QList<TParsedTransaction*> batched;
    for (double date : c.dates) {
        singles.append(new TParsedTransaction(single));
        singles.last()->SetDate(date);
        batched.append(new TParsedTransaction(batch));
        batched.last()->SetDate(date);
    }
    QList<TParsedTransaction*> doomed;
    for (int index : c.deleted) {
        delete singles[index];
        doomed.append(batched[index]);
    }
    // A null entry goes in the middle of the batch, which DeleteTransactions must skip; deleting
    // {4, 0, 2} puts it at index 1.
    doomed.insert(doomed.size() / 2, nullptr);
    TParsedAccount::DeleteTransactions(doomed);

    EXPECT_TRUE(sameDate(batch->MinDate, single->MinDate)) << batch->MinDate << " " << single->MinDate;
    EXPECT_TRUE(sameDate(batch->MaxDate, single->MaxDate)) << batch->MaxDate << " " << single->MaxDate;
    ASSERT_EQ(batch->Transactions().size(), single->Transactions().size());
    for (qsizetype i = 0; i < batch->Transactions().size(); ++i)
        EXPECT_TRUE(sameDate(batch->Transactions()[i]->Date(), single->Transactions()[i]->Date()));
}

INSTANTIATE_TEST_SUITE_P(Dates, BatchDeleteTest, ::testing::Values(
    BatchDeleteCase{"AllFromTheFront", {45000, 44990, 45010, 45005}, {0, 1, 2, 3}},
    BatchDeleteCase{"AllFromTheBack", {45000, 44990, 45010, 45005}, {3, 2, 1, 0}},
    BatchDeleteCase{"SomeRemain", {45000, 44990, 45010, 45005, 44980}, {4, 0, 2}},
    BatchDeleteCase{"ExtremesGo", {45000, 44990, 45010}, {1, 2}},
    BatchDeleteCase{"UndatedDays", {45000, 0, 45007, 45003, 0, 45009}, {0, 2, 5}},
    BatchDeleteCase{"UndatedLast", {45000, 45007, 0}, {0}},
    BatchDeleteCase{"Negative", {-3, 0, 45005, 45001}, {0}},
    BatchDeleteCase{"Unreadable", {45006, std::nan(""), 45005, 45008}, {0}},
    BatchDeleteCase{"OneOnly", {45000}, {0}},
    BatchDeleteCase{"Nothing", {45000, 45001}, {}}));

// One batch spans two accounts and one transaction with no account; the second account's range
// shrinks to its kept Mar 9 transaction.
TEST_F(AccountTest, BatchDeleteSpansAccountsAndLeavesOthersAlone)
{
    TParsedAccount* first = TParsedAccount::Create("first");
    TParsedAccount* second = TParsedAccount::Create("second");
    auto* a = new TParsedTransaction(first);
    a->SetDate(day(2024, 3, 1));
    auto* b = new TParsedTransaction(second);
    b->SetDate(day(2024, 3, 2));
    auto* kept = new TParsedTransaction(second);
    kept->SetDate(day(2024, 3, 9));
    auto* unowned = new TParsedTransaction();
    TParsedAccount::DeleteTransactions({a, b, unowned});
    EXPECT_FALSE(first->HasTransactions());
    EXPECT_EQ(second->Transactions(), QList<TParsedTransaction*> {kept});
    EXPECT_EQ(second->MinDate, day(2024, 3, 9));
    EXPECT_EQ(second->MaxDate, day(2024, 3, 9));
}

// Runs in a child process with no fixture, so the registry is cleared first; std::exit then
// destroys the remaining accounts newest first, and their notifiers must print "[second][first]"
// to stderr.
TEST(AccountProcessEndTest, RemainingAccountsAreDestroyedLastFirstAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TParsedAccount::ClearRegistry();
            TParsedAccount* first = TParsedAccount::Create("first");
            TParsedAccount* second = TParsedAccount::Create("second");
            for (TParsedAccount* A : {first, second}) {
                A->AddViewNotify([](TParsedAccount* account) {
                    // Printed to stderr because the death test matches its pattern against that
                    // stream.
                    std::fprintf(stderr, "[%s]", qPrintable(account->FileName));
                    std::fflush(stderr);
                });
            }
            // Owned by the accounts from here on, as at the end of a run.
            new TParsedTransaction(first);
            new TParsedTransaction("Default", "");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "\\[second\\]\\[first\\]");
}
