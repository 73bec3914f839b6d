#include "model/parsedaccount.h"

#include "model/accountregistry.h"
#include "textvalues/localenumber.h"
#include "model/parsedtransaction.h"
#include "model/security.h"
#include "textvalues/textutils.h"

#include <chrono>

namespace {

qint64 tickCount()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TParsedAccount* TParsedAccount::Create(const QString& AFileName) { return new TParsedAccount(AFileName); }

TParsedAccount::TParsedAccount(const QString& AFileName)
    : FileName(AFileName)
{
    const qsizetype count = TAccountRegistry::add(this);
    m_listID = QStringLiteral("A%1-%2").arg(count).arg(tickCount());
}

TParsedAccount::~TParsedAccount()
{
    m_destroying = true;
    // Each transaction leaves the list in its own destructor.
    while (!m_transactions.isEmpty())
        delete m_transactions.last();
    TAccountRegistry::remove(this);
    for (TParsedAccount* other : TAccountRegistry::Accounts()) {
        if (other->ParentAccount == this)
            other->ParentAccount = nullptr;
    }
    const QList<TNotifier> notifiers = m_notifiers;
    for (const TNotifier& notify : notifiers) {
        if (notify)
            notify(this);
    }
}

void TParsedAccount::AddTransaction(TParsedTransaction* T)
{
    if (!T || T->m_account == this)
        return;
    // One account per transaction: otherwise the other account would destroy
    // it while this list still holds it.
    if (T->m_account)
        T->m_account->RemoveTransaction(T);
    m_transactions.append(T);
    T->m_account = this;
    UpdateMinMaxDateForTransaction(T);
}

void TParsedAccount::RemoveTransaction(TParsedTransaction* T)
{
    if (!T)
        return;
    // A transaction is listed once; destruction removes from the back, a
    // caller clearing its list from the front.
    const qsizetype at = !m_transactions.isEmpty() && m_transactions.front() == T ? 0 : m_transactions.lastIndexOf(T);
    if (at < 0)
        return;
    m_transactions.removeAt(at);
    if (T->m_account == this)
        T->m_account = nullptr;
    // While the account is being destroyed nobody can look at the range.
    if (m_transactions.isEmpty() || m_destroying)
        return;
    // A refresh skipped now is done when the batch ends; the one that leaves
    // a single transaction is done at once (it is cheap), so that the range
    // an emptied account keeps is the same as without the batch.
    if (m_deferredRanges > 0 && m_transactions.size() > 1)
        m_rangeStale = true;
    else
        RefreshMinMaxDate();
}

void TParsedAccount::DeleteTransactions(const QList<TParsedTransaction*>& transactions)
{
    QList<TParsedAccount*> accounts;
    for (const TParsedTransaction* T : transactions) {
        TParsedAccount* account = T ? T->Account() : nullptr;
        if (account && !accounts.contains(account)) {
            accounts.append(account);
            ++account->m_deferredRanges;
        }
    }
    for (TParsedTransaction* T : transactions)
        delete T;
    for (TParsedAccount* account : std::as_const(accounts)) {
        if (--account->m_deferredRanges > 0 || !account->m_rangeStale)
            continue;
        account->m_rangeStale = false;
        if (!account->m_transactions.isEmpty())
            account->RefreshMinMaxDate();
    }
}

void TParsedAccount::RefreshMinMaxDate()
{
    MinDate = 0;
    MaxDate = 0;
    for (const TParsedTransaction* T : std::as_const(m_transactions))
        UpdateMinMaxDateForTransaction(T);
}

void TParsedAccount::UpdateMinMaxDateForTransaction(const TParsedTransaction* T)
{
    if (!T)
        return;
    const TDateTime date = T->Date();
    if (MinDate == 0 || MinDate > date)
        MinDate = date;
    if (date > MaxDate)
        MaxDate = date;
}

QString TParsedAccount::AccountLabel() const { return GetAccountLabel(AccountName, AccountID, AccountRawType); }

QString TParsedAccount::GetAccountLabel(const QString& AName, const QString& AId, const QString& ARawType)
{
    if (!AName.isEmpty() && !AId.isEmpty())
        return AName + u':' + AId;
    if (!AId.isEmpty())
        return AId;
    if (!AName.isEmpty())
        return AName;
    if (!ARawType.isEmpty())
        return ARawType;
    return kDefaultAccountLabel;
}

QString TParsedAccount::GetAccountID() const
{
    if (AccountID.isEmpty())
        return SubAccountID;
    if (!SubAccountID.isEmpty() && SubAccountID != AccountID)
        return AccountID + u'-' + SubAccountID;
    return AccountID;
}

QString TParsedAccount::FinalAccountType() const
{
    return TargetAccountRawType.isEmpty() ? AccountRawType : TargetAccountRawType;
}

quint8 TParsedAccount::GetAccountType(const QString& s)
{
    struct Rule {
        QStringList words;
        quint8 type;
    };
    // The first rule that holds decides: "Cash Rewards Visa" is cash.
    static const QList<Rule> rules {
        {{"DEBIT", "BANK", "CREDITUNION"}, kBankAccount},
        {{"CHECKING", "CHEQUING"}, kBankAccount},
        {{"CASH"}, kCashAccount},
        {{"CREDITLINE"}, kCreditLineAccount},
        {{"SAVING"}, kSavingsAccount},
        {{"INVESTMENT", "INVST"}, kInvestmentAccount},
        {{"VISA", "MASTER", "AMERICAN EXPRESS", "CREDITCARD", "CREDIT CARD", "CCARD"}, kCreditCardAccount},
    };
    const QString text = textutils::UpperCase(s);
    for (const Rule& rule : rules) {
        for (const QString& word : rule.words) {
            if (text.contains(word))
                return rule.type;
        }
    }
    return kUnknownAccount;
}

void TParsedAccount::ApplyBalance(bool FromBeginning, bool Backwards)
{
    if (const std::optional<double> raw = ReadLocaleNumber(RawBalance))
        Balance = *raw;
    double running = Balance;
    // Walking forward, money in raises the balance after a row; walking
    // backward from a closing balance it lowers the one before.
    const double direction = (FromBeginning != Backwards) ? 1.0 : -1.0;
    const qsizetype n = m_transactions.size();
    for (qsizetype k = 0; k < n; ++k) {
        TParsedTransaction* T = m_transactions[FromBeginning ? k : n - 1 - k];
        T->SetBalance(running);
        running += direction * (T->AmountIn() - T->AmountOut());
    }
}

TParsedAccount* TParsedAccount::AssignParentAccount(const QString& anAccountLabel, const QString& AFileName)
{
    ParentAccount = TAccountRegistry::FindOrCreate(anAccountLabel, AFileName);
    return ParentAccount;
}

void TParsedAccount::PopulateSecurities()
{
    if (!TSecurityRegistry::Exists())
        return;
    for (TParsedTransaction* T : std::as_const(m_transactions))
        T->PopulateSecurityById();
}

void TParsedAccount::AddViewNotify(const TNotifier& callback) { m_notifiers.append(callback); }

void TParsedAccount::ClearRegistry() { TAccountRegistry::Clear(); }
