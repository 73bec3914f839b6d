/*
 * Checks TParsedTransaction alone, with its TParsedAccount, and with its split partners, on the
 * ModelTest fixture. Parameterized suites run one body over tables of amounts, setters, prices and
 * texts. The plain tests follow how one setter keeps linked values in step: money in and out, the
 * memo and category flags, and the initiated date. The last tests check the links between a
 * transaction, its account and its split parents and parts. Each side drops the other when it is
 * destroyed or moved, so objects are freed through unique_ptr in a chosen order.
 */
#include "model/parsedtransaction.h"

#include "modelfixture.h"

#include <functional>
#include <memory>

using TransactionTest = ModelTest;

// One signed amount as a statement writes it, and the money in and money out it should split into.
// Both sides are given as magnitudes that are zero or more.
struct AmountCase {
    double written;
    double in;
    double out;
};

class SetAmountTest : public ModelTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(SetAmountTest, SplitsIntoMoneyInAndOut)
{
    const AmountCase& c = GetParam();
    TParsedTransaction T;
    // Both sides are preloaded and Touched is cleared, so the case proves that SetAmount
    // overwrites both sides and marks the transaction again. For example, -12.5 gives in 0 and out
    // 12.5, and Amount reads back in minus out, which is -12.5.
    T.SetAmountIn(99);
    T.SetAmountOut(98);
    T.SetNotTouched();
    T.SetAmount(c.written);
    EXPECT_EQ(T.AmountIn(), c.in);
    EXPECT_EQ(T.AmountOut(), c.out);
    EXPECT_EQ(T.Amount(), c.written);
    // This holds even for the zero row, so a written zero still counts as an amount.
    EXPECT_TRUE(T.HasAmount());
    EXPECT_TRUE(T.Touched());
}

INSTANTIATE_TEST_SUITE_P(Values, SetAmountTest, ::testing::Values(
    AmountCase{-12.5, 0, 12.5},
    AmountCase{7, 7, 0},
    AmountCase{0, 0, 0}));

TEST_F(TransactionTest, MoneyInAndOutAreSetSeparately)
{
    TParsedTransaction T;
    // A new transaction has no amount until either side is set.
    EXPECT_FALSE(T.HasAmount());
    T.SetAmountIn(10);
    EXPECT_TRUE(T.HasAmount());
    T.SetAmountOut(4);
    EXPECT_EQ(T.AmountIn(), 10);
    // Amount is money in minus money out: 10 - 4 = 6.
    EXPECT_EQ(T.Amount(), 6);
}

// The name labels a failing case, set makes one change to a new transaction, and touches is the
// Touched value expected after that change.
struct SetterCase {
    const char* name;
    std::function<void(TParsedTransaction&)> set;
    bool touches;
};

class TouchedTest : public ModelTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(TouchedTest, EverySetterButOneSetsTouched)
{
    TParsedTransaction T;
    // ASSERT stops the case here, because a transaction already touched on construction would hide
    // what the setter did.
    ASSERT_FALSE(T.Touched());
    GetParam().set(T);
    EXPECT_EQ(T.Touched(), GetParam().touches) << GetParam().name;
    // The two spellings of the getter must agree in every case.
    EXPECT_EQ(T.isTouched(), T.Touched());
}

// Each macro builds a case from a bare setter name: #Name gives the label and Set##Name pastes the
// call. For example, TEXT_SETTER(Memo) calls SetMemo("x"). The three macros differ only in the
// argument type they pass.
#define TEXT_SETTER(Name) SetterCase{#Name, [](TParsedTransaction& T) { T.Set##Name(QStringLiteral("x")); }, true}
#define NUMBER_SETTER(Name) SetterCase{#Name, [](TParsedTransaction& T) { T.Set##Name(3); }, true}
#define FLAG_SETTER(Name) SetterCase{#Name, [](TParsedTransaction& T) { T.Set##Name(true); }, true}

// The last three cases are the exceptions: a null SwitchAccount, SetRawInvestmentAction, and
// SetTouched followed by SetNotTouched all leave Touched false.
INSTANTIATE_TEST_SUITE_P(Setters, TouchedTest, ::testing::Values(
    NUMBER_SETTER(Row), NUMBER_SETTER(Id), TEXT_SETTER(RawDate), NUMBER_SETTER(Date), NUMBER_SETTER(SettleDate),
    NUMBER_SETTER(TradeDate), NUMBER_SETTER(InitiatedDate), NUMBER_SETTER(TransactionType), NUMBER_SETTER(AmountIn),
    NUMBER_SETTER(AmountOut), NUMBER_SETTER(Amount), NUMBER_SETTER(Category), TEXT_SETTER(RawCategory),
    TEXT_SETTER(RawClass), TEXT_SETTER(ParentClass), TEXT_SETTER(IIFType), TEXT_SETTER(RawJustCategory),
    TEXT_SETTER(RawTag), TEXT_SETTER(Memo), TEXT_SETTER(Payee), TEXT_SETTER(Name), TEXT_SETTER(NameType),
    TEXT_SETTER(Reference), TEXT_SETTER(Reference2), TEXT_SETTER(CheckNum), TEXT_SETTER(TransType),
    NUMBER_SETTER(AlreadyAdded), NUMBER_SETTER(Balance), TEXT_SETTER(Address), TEXT_SETTER(Cleared),
    TEXT_SETTER(Reimbursed), TEXT_SETTER(InvestmentAction), TEXT_SETTER(SecurityName), TEXT_SETTER(SecurityID),
    TEXT_SETTER(Ticker), TEXT_SETTER(SecurityType), NUMBER_SETTER(Price), NUMBER_SETTER(Quantity),
    NUMBER_SETTER(Commission), NUMBER_SETTER(AmountTransferred), FLAG_SETTER(SplitPart), FLAG_SETTER(SplitParent),
    NUMBER_SETTER(SplitAmount), NUMBER_SETTER(Fees), NUMBER_SETTER(Markup), TEXT_SETTER(OptionSellType),
    TEXT_SETTER(OptionBuyType), FLAG_SETTER(IsAdjustment), TEXT_SETTER(Entry), FLAG_SETTER(Billable),
    FLAG_SETTER(HasCategory), FLAG_SETTER(HasMemo), FLAG_SETTER(HasAmount),
    SetterCase{"SetTouched", [](TParsedTransaction& T) { T.SetTouched(); }, true},
    SetterCase{"AssignAccount", [](TParsedTransaction& T) { T.AssignAccount("Default", ""); }, true},
    SetterCase{"SwitchAccount", [](TParsedTransaction& T) { T.SwitchAccount(TParsedAccount::Create("")); }, true},
    SetterCase{"SwitchAccount null", [](TParsedTransaction& T) { T.SwitchAccount(nullptr); }, false},
    SetterCase{"RawInvestmentAction", [](TParsedTransaction& T) { T.SetRawInvestmentAction("BUY"); }, false},
    SetterCase{"SetNotTouched", [](TParsedTransaction& T) { T.SetTouched(); T.SetNotTouched(); }, false}));

#undef TEXT_SETTER
#undef NUMBER_SETTER
#undef FLAG_SETTER

// Covers the three constructors: no argument, an account pointer, and an account label with a file
// name.
TEST_F(TransactionTest, ConstructorsLeaveTouchedFalse)
{
    TParsedAccount* account = TParsedAccount::Create("a.pdf");
    std::unique_ptr<TParsedTransaction> plain(new TParsedTransaction);
    std::unique_ptr<TParsedTransaction> withAccount(new TParsedTransaction(account));
    std::unique_ptr<TParsedTransaction> withLabel(new TParsedTransaction("Default", "b.pdf"));
    EXPECT_FALSE(plain->Touched());
    EXPECT_FALSE(withAccount->Touched());
    EXPECT_FALSE(withLabel->Touched());
    EXPECT_EQ(withAccount->Account(), account);
    // The labelled constructor is expected to return the very account made by Create above, even
    // though it names another file.
    EXPECT_EQ(withLabel->Account(), account);
}

// SetMemo raises only HasMemo, while SetRawCategory raises HasCategory. Either one is enough for
// HasCategoryOrMemo.
TEST_F(TransactionTest, MemoAndCategorySetTheirFlags)
{
    TParsedTransaction T;
    EXPECT_FALSE(T.HasCategoryOrMemo());
    T.SetMemo("coffee");
    EXPECT_TRUE(T.HasMemo());
    EXPECT_FALSE(T.HasCategory());
    EXPECT_TRUE(T.HasCategoryOrMemo());

    TParsedTransaction U;
    U.SetRawCategory("Food:Dining");
    // The whole raw text, colon included, comes back as the category.
    EXPECT_EQ(U.RawJustCategory(), "Food:Dining");
    EXPECT_TRUE(U.HasCategory());
    EXPECT_TRUE(U.HasCategoryOrMemo());
}

// The first SetDate also fills InitiatedDate, and a later SetDate leaves it unchanged. An
// initiated date set beforehand is kept when SetDate follows it.
TEST_F(TransactionTest, FirstDateAlsoBecomesTheInitiatedDate)
{
    TParsedTransaction T;
    T.SetDate(day(2024, 3, 5));
    EXPECT_EQ(T.InitiatedDate(), day(2024, 3, 5));
    T.SetDate(day(2024, 3, 9));
    EXPECT_EQ(T.InitiatedDate(), day(2024, 3, 5));

    TParsedTransaction U;
    U.SetInitiatedDate(day(2024, 1, 1));
    U.SetDate(day(2024, 3, 5));
    EXPECT_EQ(U.InitiatedDate(), day(2024, 1, 1));
}

// Holds a stored price, the amount, commission and quantity, and the price that Price should
// report.
struct PriceCase {
    double stored;
    double amount;
    double commission;
    double quantity;
    double expected;
};

class PriceTest : public ModelTest, public ::testing::WithParamInterface<PriceCase> {};

// With no stored price, Price is the absolute value of (amount + commission) divided by the
// absolute value of quantity, rounded to four places. For example, (-100.50 + 0.5) / 3 = 33.3333,
// and 100 / -3 also gives 33.3333. A stored price wins, and a zero amount or a zero quantity gives
// 0.
TEST_P(PriceTest, DerivesAPriceWhenNoneIsStored)
{
    const PriceCase& c = GetParam();
    TParsedTransaction T;
    T.SetPrice(c.stored);
    T.SetAmount(c.amount);
    T.SetCommission(c.commission);
    T.SetQuantity(c.quantity);
    EXPECT_DOUBLE_EQ(T.Price(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PriceTest, ::testing::Values(
    PriceCase{0, -100.50, 0.5, 3, 33.3333},
    PriceCase{0, 100.50, -0.5, -3, 33.3333},
    PriceCase{0, 10, 0, 3, 3.3333},
    PriceCase{0, 20, 0, 3, 6.6667},
    PriceCase{12.5, -100, 0, 3, 12.5},
    PriceCase{0, 0, 0, 3, 0},
    PriceCase{0, -100, 0, 0, 0}));

// Holds the inputs payee, memo and reference2, and the three derived texts expected from them.
struct TextCase {
    const char* payee;
    const char* memo;
    const char* reference2;
    const char* description;
    const char* notes;
    const char* notesWithoutCategory;
};

class DerivedTextTest : public ModelTest, public ::testing::WithParamInterface<TextCase> {};

// Description is the payee, or the memo when the payee is empty. Notes joins memo and reference2
// with a blank and skips whichever is empty. NotesWithoutCategory joins payee and memo with ": "
// only when both are present, giving "Shop: Card 1234".
TEST_P(DerivedTextTest, CombinesPayeeMemoAndReference)
{
    const TextCase& c = GetParam();
    TParsedTransaction T;
    T.SetPayee(c.payee);
    T.SetMemo(c.memo);
    T.SetReference2(c.reference2);
    EXPECT_EQ(T.Description(), c.description);
    EXPECT_EQ(T.DescriptionOriginal(), c.description);
    EXPECT_EQ(T.Notes(), c.notes);
    EXPECT_EQ(T.NotesWithoutCategory(), c.notesWithoutCategory);
}

INSTANTIATE_TEST_SUITE_P(Texts, DerivedTextTest, ::testing::Values(
    TextCase{"Shop", "Card 1234", "889", "Shop", "Card 1234 889", "Shop: Card 1234"},
    TextCase{"", "Card 1234", "", "Card 1234", "Card 1234", "Card 1234"},
    TextCase{"Shop", "", "889", "Shop", "889", "Shop"},
    TextCase{"", "", "", "", "", ""}));

// ClassTag falls back to the raw tag until a raw class is set.
TEST_F(TransactionTest, ClassTagPrefersTheClass)
{
    TParsedTransaction T;
    T.SetRawTag("tag");
    EXPECT_EQ(T.ClassTag(), "tag");
    T.SetRawClass("class");
    EXPECT_EQ(T.ClassTag(), "class");
}

// With no account, every account property reads as null, zero or an empty string rather than
// failing.
TEST_F(TransactionTest, AccountPropertiesAreEmptyWithoutAnAccount)
{
    TParsedTransaction T;
    EXPECT_EQ(T.Account(), nullptr);
    EXPECT_EQ(T.AccountBalance(), 0);
    EXPECT_EQ(T.AccountType(), 0);
    for (const QString& text : {T.AccountName(), T.AccountID(), T.BankID(), T.BranchID(), T.AccountRawType(),
             T.Currency(), T.IntuBID(), T.FinancialOrganization(), T.FinancialOrganizationID(), T.FileName(),
             T.ParentAccountName(), T.ParentAccountID(), T.ParentAccountType()})
        EXPECT_TRUE(text.isEmpty());
}

// Each account property is read through the transaction from the account, and the parent
// properties from the account that AssignParentAccount returns.
TEST_F(TransactionTest, AccountPropertiesComeFromTheAccountAndItsParent)
{
    TParsedAccount* A = TParsedAccount::Create("stmt.pdf");
    A->AccountName = "Checking";
    A->AccountID = "1234";
    A->SubAccountID = "01";
    A->BankID = "021000021";
    A->BranchID = "77";
    A->AccountRawType = "CHECKING";
    A->AccountType = TParsedAccount::kBankAccount;
    A->Currency = "EUR";
    A->Balance = 250.75;
    A->IntuBID = "3000";
    A->FinancialOrganization = "Bank";
    A->FinancialOrganizationID = "B1";
    TParsedAccount* parent = A->AssignParentAccount("Default", "p.pdf");
    parent->AccountName = "Household";
    parent->AccountID = "9";
    parent->AccountRawType = "GROUP";

    auto T = std::make_unique<TParsedTransaction>(A);
    EXPECT_EQ(T->AccountName(), "Checking");
    // AccountID joins the account and sub-account IDs with a dash: "1234" and "01" give "1234-01".
    EXPECT_EQ(T->AccountID(), "1234-01");
    EXPECT_EQ(T->BankID(), "021000021");
    EXPECT_EQ(T->BranchID(), "77");
    EXPECT_EQ(T->AccountRawType(), "CHECKING");
    // kBankAccount is expected to read back as 1.
    EXPECT_EQ(T->AccountType(), 1);
    EXPECT_EQ(T->Currency(), "EUR");
    EXPECT_EQ(T->AccountBalance(), 250.75);
    EXPECT_EQ(T->IntuBID(), "3000");
    EXPECT_EQ(T->FinancialOrganization(), "Bank");
    EXPECT_EQ(T->FinancialOrganizationID(), "B1");
    EXPECT_EQ(T->FileName(), "stmt.pdf");
    EXPECT_EQ(T->ParentAccountName(), "Household");
    EXPECT_EQ(T->ParentAccountID(), "9");
    EXPECT_EQ(T->ParentAccountType(), "GROUP");
}

// An account lists the transactions built on it, and a transaction's destructor removes itself
// from that list.
TEST_F(TransactionTest, DestroyingATransactionTakesItOutOfItsAccount)
{
    TParsedAccount* A = TParsedAccount::Create("");
    auto first = std::make_unique<TParsedTransaction>(A);
    auto second = std::make_unique<TParsedTransaction>(A);
    first.reset();
    EXPECT_EQ(A->Transactions(), QList<TParsedTransaction*> {second.get()});
    second.reset();
    EXPECT_FALSE(A->HasTransactions());
}

// SwitchAccount returns the new account and moves the transaction from A's list to B's. A null
// target is refused: it returns null and keeps B.
TEST_F(TransactionTest, SwitchAccountMovesTheTransaction)
{
    TParsedAccount* A = TParsedAccount::Create("");
    TParsedAccount* B = TParsedAccount::Create("");
    auto T = std::make_unique<TParsedTransaction>(A);
    EXPECT_EQ(T->SwitchAccount(B), B);
    EXPECT_EQ(T->Account(), B);
    EXPECT_FALSE(A->HasTransactions());
    EXPECT_EQ(B->Transactions().size(), 1);
    EXPECT_EQ(T->SwitchAccount(nullptr), nullptr);
    EXPECT_EQ(T->Account(), B);
}

// AddSplitTransaction returns the new part's index, counting from 0 in the order parts are added.
// A null part or the parent itself is refused with -1 and does not make the parent a split parent.
TEST_F(TransactionTest, SplitPartsAreNumberedInOrder)
{
    TParsedTransaction parent;
    TParsedTransaction first;
    TParsedTransaction second;
    EXPECT_EQ(parent.AddSplitTransaction(nullptr), -1);
    EXPECT_EQ(parent.AddSplitTransaction(&parent), -1);
    EXPECT_FALSE(parent.SplitParent());
    EXPECT_EQ(parent.AddSplitTransaction(&first), 0);
    EXPECT_EQ(parent.AddSplitTransaction(&second), 1);
    EXPECT_TRUE(parent.SplitParent());
    EXPECT_TRUE(first.SplitPart());
    EXPECT_EQ(parent.Split(), (QList<TParsedTransaction*> {&first, &second}));
}

// SplitAmount depends on the role. A parent reports 0 whatever was set, a part reports its own
// split amount, and a plain transaction reports its Amount.
TEST_F(TransactionTest, SplitAmountDependsOnTheRole)
{
    TParsedTransaction parent;
    TParsedTransaction part;
    TParsedTransaction plain;
    parent.SetAmount(-30);
    part.SetAmount(-30);
    plain.SetAmount(-30);
    part.SetSplitAmount(-12);
    parent.SetSplitAmount(-99);
    plain.SetSplitAmount(-99);
    parent.AddSplitTransaction(&part);
    // The category is set after linking and is still seen by the parent, so the parent reads its
    // parts when asked.
    part.SetRawCategory("Food");
    EXPECT_EQ(parent.SplitAmount(), 0);
    EXPECT_EQ(part.SplitAmount(), -12);
    EXPECT_EQ(plain.SplitAmount(), -30);

    EXPECT_EQ(parent.GetSplitAmounts(0), -12);
    EXPECT_EQ(parent.GetSplitCategory(0), "Food");
    // Indexes below 0 or past the last part give 0 and an empty category.
    for (int outside : {-1, 1, 1000}) {
        EXPECT_EQ(parent.GetSplitAmounts(outside), 0);
        EXPECT_TRUE(parent.GetSplitCategory(outside).isEmpty());
    }
}

// Destroying a part removes it from its parent's list. Destroying a parent first must leave the
// remaining part able to be destroyed without reaching back to it.
TEST_F(TransactionTest, DestroyingEitherSideOfASplitUnlinksTheOther)
{
    auto parent = std::make_unique<TParsedTransaction>();
    auto part = std::make_unique<TParsedTransaction>();
    auto kept = std::make_unique<TParsedTransaction>();
    parent->AddSplitTransaction(part.get());
    parent->AddSplitTransaction(kept.get());
    part.reset();
    EXPECT_EQ(parent->Split(), QList<TParsedTransaction*> {kept.get()});
    parent.reset();
    // The part outlives its parent and can be destroyed safely.
    kept.reset();
}

// Adding a part to a second parent takes it out of the first, and it becomes index 0 of the
// second. Destroying the part then empties the second parent's list too.
TEST_F(TransactionTest, APartMovedToAnotherParentLeavesTheFirst)
{
    TParsedTransaction first;
    TParsedTransaction second;
    auto part = std::make_unique<TParsedTransaction>();
    first.AddSplitTransaction(part.get());
    EXPECT_EQ(second.AddSplitTransaction(part.get()), 0);
    EXPECT_TRUE(first.Split().isEmpty());
    part.reset();
    EXPECT_TRUE(second.Split().isEmpty());
}
