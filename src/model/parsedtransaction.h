#pragma once
// One transaction as every subsystem passes it around.
//
// Dates are day numbers (TDateTime, textvalues/datetime.h), 0 meaning no
// date; amounts are doubles in the statement's currency; texts are UTF-16.
//
// Ownership: whoever creates a transaction owns it (the main window owns the
// parsed ones). A transaction refers to its account without owning it and is
// listed in that account; destroying the transaction takes it out of the
// list. Destroying an account destroys the transactions still listed in it,
// so a transaction in an account must live on the heap, and an owner must
// not keep pointers to transactions past the destruction of their accounts
// (accounts live until process end or TParsedAccount::ClearRegistry).
//
// Split parts are referred to, not owned. A part keeps track of its parent:
// destroying either side unlinks the other.
//
// Every setter sets Touched (except SetRawInvestmentAction); constructors
// leave it false. Main thread only.

#include "model/ocrconfidence.h"
#include "textvalues/datetime.h"

#include <QList>
#include <QString>

class TParsedAccount;

class TParsedTransaction {
public:
    TParsedTransaction();
    // The account (when given) takes the transaction.
    explicit TParsedTransaction(TParsedAccount* anAccount);
    // Joins the account with that label, creating one when there is none
    // (AssignAccount); the statement parser's constructor.
    TParsedTransaction(const QString& anAccountLabel, const QString& AFileName);
    virtual ~TParsedTransaction();
    TParsedTransaction(const TParsedTransaction&) = delete;
    TParsedTransaction& operator=(const TParsedTransaction&) = delete;

    // 1-based position in the window's list, set whenever the list is rebuilt
    int Row() const { return m_row; }
    void SetRow(int value) { m_row = value; m_touched = true; }
    // identifier from a source file
    int Id() const { return m_id; }
    void SetId(int value) { m_id = value; m_touched = true; }
    // the date as written in a source
    const QString& RawDate() const { return m_rawDate; }
    void SetRawDate(const QString& value) { m_rawDate = value; m_touched = true; }
    // posting date; setting it also fills InitiatedDate while that is 0 and
    // widens the account's date range
    TDateTime Date() const { return m_date; }
    void SetDate(TDateTime value);
    TDateTime SettleDate() const { return m_settleDate; }
    void SetSettleDate(TDateTime value) { m_settleDate = value; m_touched = true; }
    TDateTime TradeDate() const { return m_tradeDate; }
    void SetTradeDate(TDateTime value) { m_tradeDate = value; m_touched = true; }
    // the date the transaction was initiated
    TDateTime InitiatedDate() const { return m_initiatedDate; }
    void SetInitiatedDate(TDateTime value) { m_initiatedDate = value; m_touched = true; }
    // The day the customer made the transaction, where the statement prints
    // it beside the posting date (a card's transaction date): days from
    // Date(), so that a row moved to another year keeps it; 0 when not
    // printed or the same day. UserDate() is 0 then; it keeps the time of
    // day of Date().
    int UserDateDays() const { return m_userDateDays; }
    void SetUserDateDays(int days) { m_userDateDays = days; m_touched = true; }
    TDateTime UserDate() const { return m_userDateDays != 0 && m_date > 0 ? m_date + m_userDateDays : 0; }
    // 0 unknown, 1 debit, 2 credit
    int TransactionType() const { return m_transactionType; }
    void SetTransactionType(int value) { m_transactionType = value; m_touched = true; }
    // money in, normally not negative; setting it sets HasAmount
    double AmountIn() const { return m_amountIn; }
    void SetAmountIn(double value);
    // money out, normally not negative; setting it sets HasAmount
    double AmountOut() const { return m_amountOut; }
    void SetAmountOut(double value);
    int Category() const { return m_category; }
    void SetCategory(int value) { m_category = value; m_touched = true; }
    // category text; setting it copies it to RawJustCategory and sets HasCategory
    const QString& RawCategory() const { return m_rawCategory; }
    void SetRawCategory(const QString& value);
    const QString& RawClass() const { return m_rawClass; }
    void SetRawClass(const QString& value) { m_rawClass = value; m_touched = true; }
    const QString& ParentClass() const { return m_parentClass; }
    void SetParentClass(const QString& value) { m_parentClass = value; m_touched = true; }
    const QString& IIFType() const { return m_iifType; }
    void SetIIFType(const QString& value) { m_iifType = value; m_touched = true; }
    const QString& RawJustCategory() const { return m_rawJustCategory; }
    void SetRawJustCategory(const QString& value) { m_rawJustCategory = value; m_touched = true; }
    const QString& RawTag() const { return m_rawTag; }
    void SetRawTag(const QString& value) { m_rawTag = value; m_touched = true; }
    // memo; setting it sets HasMemo
    const QString& Memo() const { return m_memo; }
    void SetMemo(const QString& value);
    const QString& Payee() const { return m_payee; }
    void SetPayee(const QString& value) { m_payee = value; m_touched = true; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& value) { m_name = value; m_touched = true; }
    const QString& NameType() const { return m_nameType; }
    void SetNameType(const QString& value) { m_nameType = value; m_touched = true; }
    // the institution's unique transaction reference
    const QString& Reference() const { return m_reference; }
    void SetReference(const QString& value) { m_reference = value; m_touched = true; }
    // a reference or check column of the statement
    const QString& Reference2() const { return m_reference2; }
    void SetReference2(const QString& value) { m_reference2 = value; m_touched = true; }
    const QString& CheckNum() const { return m_checkNum; }
    void SetCheckNum(const QString& value) { m_checkNum = value; m_touched = true; }
    // raw text of the debit/credit column while a row is assembled
    const QString& TransType() const { return m_transType; }
    void SetTransType(const QString& value) { m_transType = value; m_touched = true; }
    // marker of a source file
    int AlreadyAdded() const { return m_alreadyAdded; }
    void SetAlreadyAdded(int value) { m_alreadyAdded = value; m_touched = true; }
    // the running balance printed next to the transaction (or ApplyBalance's)
    double Balance() const { return m_balance; }
    void SetBalance(double value) { m_balance = value; m_touched = true; }
    // Balance as the statement printed it on the transaction's row; false
    // while Balance is unset or computed.
    bool BalancePrinted() const { return m_balancePrinted; }
    void SetPrintedBalance(double value) { m_balance = value; m_balancePrinted = true; m_touched = true; }
    const QString& Address() const { return m_address; }
    void SetAddress(const QString& value) { m_address = value; m_touched = true; }
    const QString& Cleared() const { return m_cleared; }
    void SetCleared(const QString& value) { m_cleared = value; m_touched = true; }
    const QString& Reimbursed() const { return m_reimbursed; }
    void SetReimbursed(const QString& value) { m_reimbursed = value; m_touched = true; }
    const QString& InvestmentAction() const { return m_investmentAction; }
    void SetInvestmentAction(const QString& value) { m_investmentAction = value; m_touched = true; }
    // investment action as written in a source; the one setter that leaves
    // Touched alone
    const QString& RawInvestmentAction() const { return m_rawInvestmentAction; }
    void SetRawInvestmentAction(const QString& value);
    const QString& SecurityName() const { return m_securityName; }
    void SetSecurityName(const QString& value) { m_securityName = value; m_touched = true; }
    const QString& SecurityID() const { return m_securityId; }
    void SetSecurityID(const QString& value) { m_securityId = value; m_touched = true; }
    const QString& Ticker() const { return m_ticker; }
    void SetTicker(const QString& value) { m_ticker = value; m_touched = true; }
    // security identifier type
    const QString& SecurityType() const { return m_securityType; }
    void SetSecurityType(const QString& value) { m_securityType = value; m_touched = true; }
    // price per share; while the stored price is 0, derived from Amount,
    // Commission and Quantity (rounded to 4 decimals)
    double Price() const;
    void SetPrice(double value);
    double Quantity() const { return m_quantity; }
    void SetQuantity(double value) { m_quantity = value; m_touched = true; }
    double Commission() const { return m_commission; }
    void SetCommission(double value) { m_commission = value; m_touched = true; }
    double AmountTransferred() const { return m_amountTransferred; }
    void SetAmountTransferred(double value) { m_amountTransferred = value; m_touched = true; }
    bool SplitPart() const { return m_splitPart; }
    void SetSplitPart(bool value) { m_splitPart = value; m_touched = true; }
    bool SplitParent() const { return m_splitParent; }
    void SetSplitParent(bool value) { m_splitParent = value; m_touched = true; }
    // 0 for a split parent, the stored amount for a split part, Amount otherwise
    double SplitAmount() const;
    void SetSplitAmount(double value);
    double Fees() const { return m_fees; }
    void SetFees(double value) { m_fees = value; m_touched = true; }
    double Markup() const { return m_markup; }
    void SetMarkup(double value) { m_markup = value; m_touched = true; }
    const QString& OptionSellType() const { return m_optionSellType; }
    void SetOptionSellType(const QString& value) { m_optionSellType = value; m_touched = true; }
    const QString& OptionBuyType() const { return m_optionBuyType; }
    void SetOptionBuyType(const QString& value) { m_optionBuyType = value; m_touched = true; }
    bool IsAdjustment() const { return m_isAdjustment; }
    void SetIsAdjustment(bool value) { m_isAdjustment = value; m_touched = true; }
    const QString& Entry() const { return m_entry; }
    void SetEntry(const QString& value) { m_entry = value; m_touched = true; }
    bool Billable() const { return m_billable; }
    void SetBillable(bool value) { m_billable = value; m_touched = true; }
    bool HasCategory() const { return m_hasCategory; }
    void SetHasCategory(bool value) { m_hasCategory = value; m_touched = true; }
    bool HasMemo() const { return m_hasMemo; }
    void SetHasMemo(bool value) { m_hasMemo = value; m_touched = true; }
    bool HasAmount() const { return m_hasAmount; }
    void SetHasAmount(bool value) { m_hasAmount = value; m_touched = true; }

    // AmountIn minus AmountOut. Setting it stores a positive value as money
    // in and anything else, 0 included, as money out; sets HasAmount.
    double Amount() const { return m_amountIn - m_amountOut; }
    void SetAmount(double value);

    bool Touched() const { return m_touched; }
    bool isTouched() const { return m_touched; }
    void SetTouched() { m_touched = true; }
    void SetNotTouched() { m_touched = false; }
    bool HasCategoryOrMemo() const { return m_hasCategory || m_hasMemo; }

    // Payee, or Memo when Payee is empty.
    QString Description() const;
    QString DescriptionOriginal() const { return Description(); }
    // Memo, a blank and Reference2, without surrounding blanks.
    QString Notes() const;
    // "Payee: Memo" when both are set, otherwise whichever is set.
    QString NotesWithoutCategory() const;
    // RawClass, or RawTag when RawClass is empty.
    QString ClassTag() const;

    // The owning account (not owned), or null.
    TParsedAccount* Account() const { return m_account; }
    // Moves the transaction to the first registered account whose label is
    // anAccountLabel (case-sensitive), or to a new account made for AFileName
    // when there is none. Sets Touched; returns the account (never null).
    TParsedAccount* AssignAccount(const QString& anAccountLabel, const QString& AFileName);
    // Moves the transaction to A; null (and nothing done) when A is null.
    TParsedAccount* SwitchAccount(TParsedAccount* A);

    // Taken from the account; empty or 0 without one.
    double AccountBalance() const;
    QString AccountName() const;
    QString AccountID() const;  // the account's GetAccountID
    QString BankID() const;
    QString BranchID() const;
    QString AccountRawType() const;
    quint8 AccountType() const;
    QString Currency() const;
    QString IntuBID() const;
    QString FinancialOrganization() const;
    QString FinancialOrganizationID() const;
    QString FileName() const;
    // The statement file this transaction was read from, as the loader
    // named it; empty when unknown. Several statements share one account,
    // so this is the transaction's own, not the account's FileName.
    const QString& StatementFile() const { return m_statementFile; }
    void SetStatementFile(const QString& value) { m_statementFile = value; }
    // How sure OCR was of the words the date and amount were read from; all
    // unknown for a transaction read from a page's own text. Like
    // StatementFile, a note about the source: setting it leaves Touched.
    const TOcrConfidence& OcrConfidence() const { return m_ocrConfidence; }
    void SetOcrConfidence(const TOcrConfidence& value) { m_ocrConfidence = value; }
    // Taken from the account's parent; empty without one.
    QString ParentAccountName() const;
    QString ParentAccountID() const;
    QString ParentAccountType() const;  // the parent's AccountRawType

    // The split parts in the order they were added (not owned).
    const QList<TParsedTransaction*>& Split() const { return m_split; }
    // Makes T a part of this transaction and returns its position in Split;
    // -1 for a null T or the transaction itself. A part of another parent
    // leaves that parent first.
    int AddSplitTransaction(TParsedTransaction* T);
    // SplitAmount and RawCategory of the part at that position; 0 and empty
    // outside the list.
    double GetSplitAmounts(int part) const;
    QString GetSplitCategory(int part) const;

    // A vote whether a file's signs look reversed: +1 reversed, -1 normal,
    // 0 no evidence (coffee-shop sized purchases, "payment, thank you").
    int NeedReverse() const;
    // Moves a generic payee ("POS PURCHASE") out of the way of the memo that
    // names the shop, and reduces runs of blanks. Does not set Touched.
    void EnhanceMemo();

    // Security registry links (see security.h).
    void RegisterSecurityByName();
    void PopulateSecurityByName();
    void PopulateSecurityById();

private:
    friend class TParsedAccount;

    void detachSplitLinks();

    int m_row = 0;
    int m_id = 0;
    QString m_rawDate;
    TDateTime m_date = 0;
    TDateTime m_settleDate = 0;
    TDateTime m_tradeDate = 0;
    TDateTime m_initiatedDate = 0;
    int m_userDateDays = 0;
    int m_transactionType = 0;
    double m_amountIn = 0;
    double m_amountOut = 0;
    int m_category = 0;
    QString m_rawCategory;
    QString m_rawClass;
    QString m_parentClass;
    QString m_iifType;
    QString m_rawJustCategory;
    QString m_rawTag;
    QString m_memo;
    QString m_payee;
    QString m_name;
    QString m_nameType;
    QString m_reference;
    QString m_reference2;
    QString m_checkNum;
    QString m_statementFile;
    TOcrConfidence m_ocrConfidence;
    QString m_transType;
    int m_alreadyAdded = 0;
    double m_balance = 0;
    bool m_balancePrinted = false;
    QString m_address;
    QString m_cleared;
    QString m_reimbursed;
    QString m_investmentAction;
    QString m_rawInvestmentAction;
    QString m_securityName;
    QString m_securityId;
    QString m_ticker;
    QString m_securityType;
    double m_price = 0;
    double m_quantity = 0;
    double m_commission = 0;
    double m_amountTransferred = 0;
    bool m_splitPart = false;
    bool m_splitParent = false;
    double m_splitAmount = 0;
    double m_fees = 0;
    double m_markup = 0;
    QString m_optionSellType;
    QString m_optionBuyType;
    bool m_isAdjustment = false;
    QString m_entry;
    bool m_billable = false;
    bool m_hasCategory = false;
    bool m_hasMemo = false;
    bool m_hasAmount = false;
    bool m_touched = false;
    TParsedAccount* m_account = nullptr;
    QList<TParsedTransaction*> m_split;
    TParsedTransaction* m_splitOwner = nullptr;  // the parent this is a part of
};
