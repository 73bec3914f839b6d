/*
 * Builds each keyword list of the page walk and the emission pass once, as a function-local static
 * string that QuotedKeywordList makes from its entries in the order given. Each function returns a
 * reference to its string, which stays valid until the process ends. WithdrawalOrCheckWords reuses
 * two other lists instead of repeating their entries, so changing either of those lists changes it
 * too.
 */
#include "parser/sectionwords.h"

#include "parser/keywordlists.h"

#include <QStringView>

#include <initializer_list>

const QString& WithdrawalSectionWords()
{
    // Spanish titles appear both whole and without their first letter ("DÉBITOS" and "ÉBITOS",
    // "CARGOS" and "ARGOS"), so both printed forms are in the list.
    static const QString list = QuotedKeywordList({
        u"PURCHASES", u"WITHDRAWALS", u"ELECTRONIC PAYMENTS", u"SUBTRACTIONS", u"CHARGES",
        u"FEES", u"DEBITS", u"SERVICE FEES", u"NEW CHARGES", u"OTHER WITHDRAWALS",
        u"SERVICE CHARGES", u"BANKING CHECK CARD WITHDRAWALS",
        u"ONLINE AND ELECTRONIC BANKING DEDUCTIONS", u"OTHER DEDUCTIONS", u"OTHER DEBITS",
        u"ATM DEBIT CARD WITHDRAWALS", u"OTHER WITHDRAWALS", u"ELECTRONIC DEBITS",
        u"OTHER DEBITS", u"CHECK CARD PURCHASES", u"ATM/Misc. Check Card Transactions",
        u"ACH DEDUCTIONS", u"OTHER DEDUCTIONS", u"POS Purchases", u"ELECTRONIC WITHDRAWALS",
        u"plateb", u"OTROS DÉBITOS", u"DÉBITOS", u"CARGOS", u"ÉBITOS", u"ARGOS",
        u"Transfer Out and Debits", u"STANDARD PURCHASES", u"Purchases and Adjustments"});
    return list;
}

const QString& DepositSectionWords()
{
    // As with the withdrawal titles, "CRÉDITOS" stands here both whole and without its first
    // letter.
    static const QString list = QuotedKeywordList({
        u"DEPOSITS", u"ADDITIONS", u"PAYMENTS AND OTHER CREDITS", u"CREDITS",
        u"Electronic Deposits", u"ALL CREDIT ACTIVITY", u"ADDITIONS", u"ACH ADDITIONS",
        u"ATM Deposits and Additions", u"CRÉDITOS", u"RÉDITOS", u"Transfer In and Credits",
        u"Money Added"});
    return list;
}

const QString& TotalsWords()
{
    // Most entries are beginnings of titles rather than whole titles ("TOTAL WITH", "TOTAL CHE"),
    // so one entry stands for every totals line that starts with it. The one entry that is not a
    // total ("Please detach here") also closes a section.
    static const QString list = QuotedKeywordList({
        u"TOTAL DEBITS", u"TOTAL CREDITS", u"TOTAL INTEREST", u"TOTAL DEPOSIT", u"TOTAL WITH",
        u"TOTAL CHAR", u"TOTAL PAY", u"TOTAL EL", u"TOTAL ADD", u"TOTAL SUB", u"TOTAL NEW",
        u"TOTAL CHE", u"TOTAL ATM", u"TOTAL FEE", u"Please detach here"});
    return list;
}

const QString& NonTransactionSectionWords()
{
    // Titles here open a table that holds no transactions, so the rows listed under a balances or
    // summary heading are not read as money of the account.
    static const QString list = QuotedKeywordList({
        u"RETURNED CHECKS", u"Summary of checks written", u"Items returned unpaid",
        u"CHECKS LISTED ARE ALSO", u"Summary of Automatic Deductions", u"DAILY LEDGER",
        u"DAILY BALANCES", u"DAILY BALANCE SUMMARY", u"DAILY ENDING BALANCE", u"DAILY BALANCE",
        u"SERVICE CHARGE SUMMARY", u"CHECKS PAID SUMMARY", u"Daily Ledger Balances",
        u"INTEREST CHARGE CALCULATION", u"SUMMARY OF YOUR", u"DAILY BALANCE INFORMATION",
        u"SUMMARY OF ACCOUNTS", u"Summary of Checks", u"Interessi Creditori",
        u"Riassunto scalare", u"Saldo complessivo", u" Movimentazione depositi vincolati",
        u"Zůstatek podle data", u"Business Value Checking Summary", u"Premier Rewards",
        u"Activity summary"});
    return list;
}

const QString& AccountActivityWords()
{
    // An activity listing holds rows of both directions, unlike the deposit and withdrawal titles,
    // which each fix one direction.
    static const QString list = QuotedKeywordList({
        u"ACCOUNT ACTIVITY", u"Transactions by Date", u"Transaksiegeskiedenis",
        u"TRANSACTION DETAIL", u"TRANSACTIONS", u"TRANSACTION HISTORY", u"ACCOUNT DETAIL",
        u"Details of your account activity", u"TRANSACTION DETAIL",
        u"TRANSACTION DETAILS CONTINUED", u"Account Activity Details",
        u"ATM Transaction Summary", u"Your Premier Bank Account details",
        u"ACTIVITY IN DATE ORDER", u"YOUR DETAILED STATEMENT"});
    return list;
}

const QString& StatementInfoWords()
{
    static const QString list = QuotedKeywordList({
        u"STATEMENT DATE", u"AVERAGE COLLECTED", u"AVERAGE LENDER", u"ACCOUNT NUMBER",
        u"CHEQUE ACCOUNT NUMBER", u"CLASSIC BUSINESS ACC"});
    return list;
}

const QString& WithdrawalOrCheckWords()
{
    // The two lists are joined with one comma, which keeps the result a single list in the same
    // quoted form. Each source is a function-local static, so it is built on this first call
    // whatever the order in which the lists are first used.
    static const QString list = WithdrawalSectionWords() + u',' + CheckSectionWords();
    return list;
}

const QString& DigitWords()
{
    // Holding all ten digits lets one contains-test against this list tell whether a text has any
    // digit at all.
    static const QString list = QuotedKeywordList({
        u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
    return list;
}

const QString& MonthWords()
{
    // "MAY" appears twice, once among the abbreviations and once among the full names, because the
    // two are spelled the same.
    static const QString list = QuotedKeywordList({
        u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN", u"JUL", u"AUG", u"SEP", u"OCT",
        u"NOV", u"DEC", u"JANUARY", u"FEBRUARY", u"MARCH", u"APRIL", u"MAY", u"JUNE", u"JULY",
        u"AUGUST", u"SEPTEMBER", u"OCTOBER", u"NOVEMBER", u"DECEMBER"});
    return list;
}

const QString& IgnoredTitleWords()
{
    // Amounts in the currency paid stand beside the account's own amount
    // on card statements: they are no money of the account.
    static const QString list = QuotedKeywordList({u"Debit Card No.", u"vreemde valuta", u"in euro's",
        u"FOREIGN CURRENCY", u"FOREIGN AMOUNT", u"ORIGINAL AMOUNT", u"ORIGINAL CURRENCY",
        u"AMOUNT IN FOREIGN", u"AMOUNT IN ORIGINAL", u"Fremdwährung", u"Originalbetrag",
        u"Montant en devise", u"Importe en divisa", u"Importo in valuta"});
    return list;
}

const QString& DebitTypeWords()
{
    // "0" stands here and "1" stands among the credit words, so a type column that prints a digit
    // decides the row's direction like a word would.
    static const QString list = QuotedKeywordList({
        u"DIRECT DEBIT", u"DEBIT", u"DR", u"DB", u"D", u"0", u"AF", u"DŽBITO", u"D_BITO",
        u"DBITO", u"DÉBITO"});
    return list;
}

const QString& CreditTypeWords()
{
    static const QString list = QuotedKeywordList({
        u"CREDIT", u"CR", u"KREDIT", u"C", u"1", u"BIJ", u"CRŽDITO", u"CR_DITO", u"CRDITO",
        u"CRÉDITO"});
    return list;
}
