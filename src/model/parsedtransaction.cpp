/*
 * Keeps a transaction's account membership, split links and derived values consistent. Membership
 * changes go through TParsedAccount::AddTransaction and RemoveTransaction, which update both the
 * account's list and m_account. The destructor unlinks split parents and parts, then leaves its
 * account. Setters store the value and set m_touched, and SetDate also widens the account's date
 * range.
 */
#include "model/parsedtransaction.h"

#include "model/accountregistry.h"
#include "model/parsedaccount.h"
#include "textvalues/textutils.h"

#include <cmath>

TParsedTransaction::TParsedTransaction() = default;

TParsedTransaction::TParsedTransaction(TParsedAccount* anAccount)
{
    // AddTransaction also widens the account's range with this transaction's date, still 0 here,
    // which sets the account's MinDate to 0 until a dated transaction follows.
    if (anAccount)
        anAccount->AddTransaction(this);
}

TParsedTransaction::TParsedTransaction(const QString& anAccountLabel, const QString& AFileName)
{
    // The registry supplies an existing or a new account, which then lists this transaction.
    AssignAccount(anAccountLabel, AFileName);
    // A transaction fresh from its constructor is untouched, whatever
    // joining the account did.
    m_touched = false;
}

TParsedTransaction::~TParsedTransaction()
{
    // Unlinks split parents and parts so no other transaction keeps a pointer to this one.
    detachSplitLinks();
    // RemoveTransaction also clears m_account and refreshes the account's date range unless the
    // account is being destroyed.
    if (m_account)
        m_account->RemoveTransaction(this);
}

void TParsedTransaction::detachSplitLinks()
{
    if (m_splitOwner) {
        // Takes this out of the parent's part list so the parent cannot reach a destroyed part.
        m_splitOwner->m_split.removeAll(this);
        m_splitOwner = nullptr;
    }
    for (TParsedTransaction* part : std::as_const(m_split)) {
        // The check leaves alone any part whose m_splitOwner names another transaction.
        if (part->m_splitOwner == this)
            part->m_splitOwner = nullptr;
    }
    m_split.clear();
}

void TParsedTransaction::SetDate(TDateTime value)
{
    m_date = value;
    // InitiatedDate follows the first nonzero date: SetDate(100) then SetDate(105) leaves it 100.
    if (m_initiatedDate == 0)
        m_initiatedDate = value;
    // Only widens the range: moving the date from 100 to 105 leaves MinDate 100 until
    // RefreshMinMaxDate runs.
    if (m_account)
        m_account->UpdateMinMaxDateForTransaction(this);
    m_touched = true;
}

void TParsedTransaction::SetAmountIn(double value)
{
    m_amountIn = value;
    m_hasAmount = true;
    m_touched = true;
}

void TParsedTransaction::SetAmountOut(double value)
{
    m_amountOut = value;
    m_hasAmount = true;
    m_touched = true;
}

void TParsedTransaction::SetAmount(double value)
{
    // Both sides are cleared first so only one holds the value: SetAmount(-12.5) leaves AmountIn 0
    // and AmountOut 12.5.
    m_amountIn = 0;
    m_amountOut = 0;
    if (value > 0)
        m_amountIn = value;
    else
        m_amountOut = -value;
    m_hasAmount = true;
    m_touched = true;
}

void TParsedTransaction::SetRawCategory(const QString& value)
{
    m_rawCategory = value;
    m_rawJustCategory = value;
    m_hasCategory = true;
    m_touched = true;
}

void TParsedTransaction::SetMemo(const QString& value)
{
    m_memo = value;
    m_hasMemo = true;
    m_touched = true;
}

void TParsedTransaction::SetRawInvestmentAction(const QString& value) { m_rawInvestmentAction = value; }

double TParsedTransaction::Price() const
{
    const double amount = Amount();
    // A stored price wins; without a quantity or an amount there is nothing to divide, and 0 comes
    // back.
    if (m_price != 0 || m_quantity == 0 || amount == 0)
        return m_price;
    // Absolute values make the sign irrelevant: Amount -1005, commission 5 and quantity 100 give
    // (1005 - 5) / 100 = 10.
    const double perShare = (std::abs(amount) - std::abs(m_commission)) / std::abs(m_quantity);
    // Four decimals, halves to even: the default rounding mode of nearbyint.
    return std::nearbyint(perShare * 10000) / 10000;
}

void TParsedTransaction::SetPrice(double value)
{
    m_price = value;
    m_touched = true;
}

double TParsedTransaction::SplitAmount() const
{
    // The parent flag is tested first, so a transaction marked as both parent and part gives 0.
    if (m_splitParent)
        return 0;
    if (m_splitPart)
        return m_splitAmount;
    return Amount();
}

void TParsedTransaction::SetSplitAmount(double value)
{
    m_splitAmount = value;
    m_touched = true;
}

QString TParsedTransaction::Description() const { return m_payee.isEmpty() ? m_memo : m_payee; }

// An empty memo with Reference2 "1234" gives " 1234", which trimming turns into "1234".
QString TParsedTransaction::Notes() const { return textutils::Trim(m_memo + u' ' + m_reference2); }

QString TParsedTransaction::NotesWithoutCategory() const
{
    if (!m_payee.isEmpty() && !m_memo.isEmpty())
        return m_payee + QStringLiteral(": ") + m_memo;
    return m_payee.isEmpty() ? m_memo : m_payee;
}

QString TParsedTransaction::ClassTag() const { return m_rawClass.isEmpty() ? m_rawTag : m_rawClass; }

TParsedAccount* TParsedTransaction::AssignAccount(const QString& anAccountLabel, const QString& AFileName)
{
    TParsedAccount* account = TAccountRegistry::FindOrCreate(anAccountLabel, AFileName);
    // Joining the current account again is skipped, but Touched is set either way.
    if (account != m_account)
        account->AddTransaction(this);
    m_touched = true;
    return account;
}

TParsedAccount* TParsedTransaction::SwitchAccount(TParsedAccount* A)
{
    if (!A)
        return nullptr;
    if (A != m_account)
        A->AddTransaction(this);
    m_touched = true;
    return A;
}

double TParsedTransaction::AccountBalance() const { return m_account ? m_account->Balance : 0; }
QString TParsedTransaction::AccountName() const { return m_account ? m_account->AccountName : QString(); }
QString TParsedTransaction::AccountID() const { return m_account ? m_account->GetAccountID() : QString(); }
QString TParsedTransaction::BankID() const { return m_account ? m_account->BankID : QString(); }
QString TParsedTransaction::BranchID() const { return m_account ? m_account->BranchID : QString(); }
QString TParsedTransaction::AccountRawType() const { return m_account ? m_account->AccountRawType : QString(); }
quint8 TParsedTransaction::AccountType() const { return m_account ? m_account->AccountType : 0; }
QString TParsedTransaction::Currency() const { return m_account ? m_account->Currency : QString(); }
QString TParsedTransaction::IntuBID() const { return m_account ? m_account->IntuBID : QString(); }

QString TParsedTransaction::FinancialOrganization() const
{
    return m_account ? m_account->FinancialOrganization : QString();
}

QString TParsedTransaction::FinancialOrganizationID() const
{
    return m_account ? m_account->FinancialOrganizationID : QString();
}

QString TParsedTransaction::FileName() const { return m_account ? m_account->FileName : QString(); }

QString TParsedTransaction::ParentAccountName() const
{
    const TParsedAccount* parent = m_account ? m_account->ParentAccount : nullptr;
    return parent ? parent->AccountName : QString();
}

QString TParsedTransaction::ParentAccountID() const
{
    const TParsedAccount* parent = m_account ? m_account->ParentAccount : nullptr;
    return parent ? parent->GetAccountID() : QString();
}

QString TParsedTransaction::ParentAccountType() const
{
    const TParsedAccount* parent = m_account ? m_account->ParentAccount : nullptr;
    return parent ? parent->AccountRawType : QString();
}

int TParsedTransaction::AddSplitTransaction(TParsedTransaction* T)
{
    if (!T || T == this)
        return -1;
    // The part's old parent must not keep a pointer it cannot see die.
    if (T->m_splitOwner)
        T->m_splitOwner->m_split.removeAll(T);
    m_splitParent = true;
    T->m_splitPart = true;
    T->m_splitOwner = this;
    m_split.append(T);
    return int(m_split.size() - 1);
}

double TParsedTransaction::GetSplitAmounts(int part) const
{
    return part >= 0 && part < m_split.size() ? m_split[part]->SplitAmount() : 0;
}

QString TParsedTransaction::GetSplitCategory(int part) const
{
    return part >= 0 && part < m_split.size() ? m_split[part]->RawCategory() : QString();
}
