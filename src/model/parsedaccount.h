#pragma once
// What is common to the transactions of one statement: identification,
// type, currency, balance and the date range of its transactions.
//
// Accounts live on the heap only (Create) and register themselves in the
// process-wide account registry (accountregistry.h), which destroys every
// account still there at process end, the last one first. Destroying an
// account destroys the transactions still listed in it, unlinks accounts
// that name it as their parent and then calls its notifiers.
//
// The transaction list does not own its entries in the usual sense: each
// transaction appears in at most one account, and its Account() is that
// account. Dates are day numbers, 0 meaning none. Main thread only.

#include "textvalues/datetime.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <functional>

class TParsedTransaction;

class TParsedAccount {
public:
    // Called with the account while it is destroyed.
    using TNotifier = std::function<void(TParsedAccount*)>;

    // Type codes of GetAccountType and AccountType.
    static constexpr quint8 kUnknownAccount = 0;
    static constexpr quint8 kBankAccount = 1;
    static constexpr quint8 kCreditCardAccount = 2;
    static constexpr quint8 kCashAccount = 3;
    static constexpr quint8 kInvestmentAccount = 4;
    static constexpr quint8 kCreditLineAccount = 7;
    static constexpr quint8 kSavingsAccount = 8;

    // A new, registered account with every field empty but FileName.
    static TParsedAccount* Create(const QString& AFileName);
    virtual ~TParsedAccount();
    TParsedAccount(const TParsedAccount&) = delete;
    TParsedAccount& operator=(const TParsedAccount&) = delete;

    // Earliest and latest transaction date as AddTransaction and SetDate
    // keep them up (a transaction without date sets MinDate to 0 until the
    // next dated one); RefreshMinMaxDate recomputes both.
    TDateTime MinDate = 0;
    TDateTime MaxDate = 0;
    QString AccountName;
    QString BankID;
    QString BranchID;
    QString AccountID;
    QString SubAccountID;
    QString AccountRawType;      // the type as written in the source
    quint8 AccountType = kUnknownAccount;
    QString Currency;
    QString RawBalance;          // the balance as written in the source
    double Balance = 0;
    QString FileName;            // the source file the account was found in
    QString IntuBID;
    QString FinancialOrganization;
    QString FinancialOrganizationID;
    QString TargetAccountName;
    QString TargetAccountID;
    QString TargetAccountRawType;
    // Not owned; reset to null when that account is destroyed.
    TParsedAccount* ParentAccount = nullptr;

    // In the order they were added.
    const QList<TParsedTransaction*>& Transactions() const { return m_transactions; }
    bool HasTransactions() const { return !m_transactions.isEmpty(); }
    // "A", the number of registered accounts right after this one joined,
    // "-" and the millisecond tick count at that moment.
    const QString& ListID() const { return m_listID; }

    // Appends T (leaving its previous account) unless it is already here,
    // and widens the date range with T's date. Null is ignored.
    void AddTransaction(TParsedTransaction* T);
    // Takes T out of the list (T's Account becomes null) and recomputes the
    // date range while transactions remain; the last one leaves the range.
    void RemoveTransaction(TParsedTransaction* T);
    void RefreshMinMaxDate();
    void UpdateMinMaxDateForTransaction(const TParsedTransaction* T);

    // GetAccountLabel of AccountName, AccountID and AccountRawType.
    QString AccountLabel() const;
    // "name:id", else the id, else the name, else the raw type, else "Default".
    static QString GetAccountLabel(const QString& AName, const QString& AId, const QString& ARawType);
    // AccountID; SubAccountID when that is empty; "AccountID-SubAccountID"
    // when both are set and differ.
    QString GetAccountID() const;
    // TargetAccountRawType, else AccountRawType.
    QString FinalAccountType() const;
    // The type code a text names ("Visa Platinum" 2, "Business Checking" 1),
    // 0 when it names none.
    static quint8 GetAccountType(const QString& s);

    // Sets Balance from RawBalance when that reads as a number in the
    // locale's format, then gives every transaction the running balance,
    // walking first to last (FromBeginning) or last to first; Backwards
    // flips the direction in which amounts move the balance.
    void ApplyBalance(bool FromBeginning, bool Backwards);

    // Finds or creates the account with that label as AssignAccount does
    // and makes it the parent.
    TParsedAccount* AssignParentAccount(const QString& anAccountLabel, const QString& AFileName);
    // PopulateSecurityById of every transaction, when securities exist.
    void PopulateSecurities();
    void AddViewNotify(const TNotifier& callback);

    // Destroys every registered account, the last one first, with its
    // transactions (tests; process end does the same).
    static void ClearRegistry();

    // Destroys the transactions (owned by the caller, null entries
    // skipped) in list order, exactly as deleting them one by one does,
    // date ranges included; each account's range is recomputed once at the
    // end instead of after every removal, which made clearing a long
    // statement take quadratic time.
    static void DeleteTransactions(const QList<TParsedTransaction*>& transactions);

private:
    explicit TParsedAccount(const QString& AFileName);

    QList<TParsedTransaction*> m_transactions;
    QList<TNotifier> m_notifiers;
    QString m_listID;
    bool m_destroying = false;
    // While DeleteTransactions runs: removals that leave more than one
    // transaction skip the range refresh and mark the range stale.
    int m_deferredRanges = 0;
    bool m_rangeStale = false;
};

// The label of the account that has neither name, identifier nor raw type.
inline constexpr QLatin1StringView kDefaultAccountLabel("Default");
