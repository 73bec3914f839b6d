/*
 * Builds each keyword list once, inside a function-local static, by passing its entries to
 * QuotedKeywordList, which quotes each entry and joins the entries with commas. The combined lists
 * at the end use joinedLists to join whole finished lists in a fixed order, so each part keeps its
 * own entry order in the result. KeywordEntries undoes the quoting. C++ initialises a local static
 * only on the first call, and only once even if two threads call at the same time. The combined
 * lists call their parts first, so no list depends on the order in which static objects in
 * different files are set up.
 */
#include "parser/keywordlists.h"

#include <initializer_list>
#include <QStringView>

namespace {

// Joins whole lists into one; an empty part adds nothing.
QString joinedLists(std::initializer_list<QStringView> lists)
{
    // Each part is already a finished quoted list, so putting one comma between parts gives the
    // same form as a single QuotedKeywordList call over all the entries. Joining "A","B" with "C"
    // gives "A","B","C".
    QString list;
    for (QStringView part : lists) {
        // Skipping an empty part keeps a leading or doubled comma out of the result. Joining "A",
        // an empty list and "B" gives "A","B", and joining only empty parts gives an empty string.
        if (part.isEmpty())
            continue;
        if (!list.isEmpty())
            list += u',';
        list += part;
    }
    return list;
}

}  // namespace

const QString& DescriptionHeaderShortWords()
{
    // Entries keep the case and spacing as printed. The matcher upper-cases the text and removes
    // its spaces, so "Beskrivning" and "BESKRIVNING" read alike, and ACTIVITY DESCRIPTION is
    // compared as ACTIVITYDESCRIPTION.
    static const QString list = QuotedKeywordList({
        u"DETAILS", u"DESCRIPTION", u"TRANSACTION", u"ACTIVITY DESCRIPTION",
        u"eskrivning", u"Beskrivning", u"beskrywing"});
    return list;
}

const QString& DateHeaderExactWords()
{
    // TRANSACTIONDATE is written without its space. Because spaces are removed before matching, it
    // reads the same as TRANSACTION DATE in DateHeaderWords.
    static const QString list = QuotedKeywordList({
        u"DATE", u"DATUM", u"DIA", u"Data Mov",
        u"Data do", u"DATE DE", u"BOKFDATUM", u"OKFDATUM",
        u"TRANSACTIONDATE", u"Data Valuta", u"FECHA", u"MMDD"});
    return list;
}

const QString& DateHeaderWords()
{
    // A repeated title such as DATE OF TRANSACTION or OKFDATUM matches nothing beyond what its
    // first copy already matches. Which entry matches first depends on entry order, not on
    // repetition. Entries in other scripts are kept exactly as printed.
    static const QString list = QuotedKeywordList({
        u"DATE", u"DATUM", u"POST", u"TRANS",
        u"TRAN", u"DIA", u"Data Mov", u"Data do",
        u"DATE OF TRANSACTION", u"POST DATE", u"EFF DATE", u"DATE OF",
        u"DATE OF TRANSACTION", u"OKFDATUM", u"TRANSACTION DATE", u"POSTING DATE",
        u"DATE OF TRANSACTION", u"TRANSACTION DATE", u"POSTING DATE", u"ENTRY DATE",
        u"VALUE DATE", u"OKFDATUM", u"Dt. balancete", u"Dt. movimento",
        u"DATA", u"DATE DE L'OPÉRATION", u"DATE D'INSCRIPTION", u"POSTED",
        u"DATEDE", u"EFFECTIVE", u"TRANS DATE", u"OKFDATUM",
        u"Дата", u"日付", u"TXN DATE", u"BOKFDATUM",
        u"FECHA", u"OKFDATUM", u"EFF DATE", u"DATE PAID",
        u"TRANSMMDD", u"RECEIVED BY US", u"DUE DATE"});
    return list;
}

const QString& DateHeaderStartWords()
{
    // EFF, TRANS and Txn are bare beginnings of titles. They reach a whole printed title only when
    // the caller uses startsWithEntry or containsEntry. The entries data and DATA become the same
    // entry once the text is upper-cased.
    static const QString list = QuotedKeywordList({
        u"DATE", u"DATUM", u"DIA", u"Data Mov",
        u"Data do", u"data", u"DATE DE", u"BOKFDATUM",
        u"OKFDATUM", u"EFF", u"TRANS", u"FECHA",
        u"MMDD", u"EFFECT", u"Txn"});
    return list;
}

const QString& DebitHeaderWords()
{
    // DŽBITO, D_BITO and DBITO stand beside DÉBITO as separate entries, so each of these printed
    // forms is found by its own entry.
    static const QString list = QuotedKeywordList({
        u"CHARGES", u"DEBIT", u"WITHDRAWAL", u"WTHDRAWAL",
        u"MONEY OUT", u"SUBTRACT", u"FROM YOUR", u"PAYMENT",
        u"Retrait", u"PAID OUT", u"Subtractions", u"DÉBIT",
        u"ChequesDebits", u"CHEQUE DEBIT", u"saídas", u"débitos",
        u"Débit", u"CARGOS", u"DEBIT AMOUNT", u"USCITE",
        u"DEBITS", u"MONTO DEL RETIRO", u"RETIRO", u"CHEQUE/DEBIT",
        u"DŽBITO", u"D_BITO", u"DBITO", u"AMOUNT DEBIT",
        u"Zahlung", u"zurücktreten", u"Расход", u"soll",
        u"Ausgabe", u"subtract", u"支払総額", u"DÉBITO",
        u"EXPENSE"});
    return list;
}

const QString& CreditHeaderWords()
{
    // Mixed-case entries such as Credit Amount, next to CREDIT AMOUNT, and Deposit, next to
    // DEPOSIT, read alike after upper-casing. They add no new match, but they do keep their own
    // place in the order.
    static const QString list = QuotedKeywordList({
        u"PAYMENTS", u"CREDIT", u"DEPOSIT", u"MONEY IN",
        u"ADDED", u"ADDITION", u"TO YOUR", u"RECEIPT",
        u"Dépôt", u"PAID IN", u"CRÉDITO", u"DepositsCredits",
        u"DEPOSIT CREDIT", u"entrada", u"créditos", u"Crédit",
        u"CRÉDIT", u"ABONOS", u"CREDIT AMOUNT", u"ENTRATE",
        u"CREDITS", u"MONTO DEL DEPOSITO", u"DEPOSIT/CREDIT", u"Kredit",
        u"CRŽDITO", u"CR_DITO", u"CRDITO", u"Credit Amount",
        u"Amount credit", u"paid in", u"money in", u"Deposit",
        u"Приход", u"amount added", u"CRÉDITO"});
    return list;
}

const QString& AmountHeaderWords()
{
    // The lower-case entries valor, menge, wert and net compare as their capitals. Under
    // containsEntry, a short entry such as net is also found inside any longer title that contains
    // those letters.
    static const QString list = QuotedKeywordList({
        u"AMOUNT", u"transaksiebedrag", u"Valor", u"Bedrag",
        u"MONTANT", u"TRANSACTION AMOUNT", u"BELOPP", u"Připsáno",
        u"Cantidad", u"MINIMUM PAYMENT", u"TRANS AMOUNT", u"MONTANT",
        u"valor", u"menge", u"wert", u"net",
        u"量"});
    return list;
}

const QString& BalanceHeaderWords()
{
    // NEWBALANCE is written without a space and reads like NEW BALANCE once the matcher removes
    // spaces.
    static const QString list = QuotedKeywordList({
        u"BALANCE", u"SOLDE", u"saldo", u"RESULTING BALANCE",
        u"STATEMENT BALANCE", u"ANCIEN SOLDE", u"BOOKED BALANCE", u"NEWBALANCE"});
    return list;
}

const QString& DescriptionHeaderWords()
{
    static const QString list = QuotedKeywordList({
        u"DETAILS", u"DESCRIPTION", u"MEMO", u"NARRATIVE",
        u"Merchant Name", u"SOURCE", u"LOCATION", u"TRANSACTION",
        u"beskrywing", u"HISTÓRICO", u"Histórico", u"PARTICULARS",
        u"Descrição", u"ACTIVITY DESCRIPTION", u"Payment type and details", u"Payments Credits",
        u"Purchases Cash Advances", u"Favorecido", u"DESCRIPTION DE L'OPÉRATION", u"Omschrijving",
        u"Libell", u"Destination", u"MERCHANT NAME OR TRANSACTION DESCRIPTION", u"eskrivning",
        u"TEXT", u"DESCRIZIONE", u"Popis transakce", u"Descripción",
        u"PAYMENTPURPOSE", u"ACTIVITY"});
    return list;
}

const QString& CheckHeaderWords()
{
    // Nœmero, Nmero and N_mero are three printed forms of one title, and each keeps its own entry.
    static const QString list = QuotedKeywordList({
        u"CHECK", u"CHEQUE", u"SERIAL NO", u"SERIAL #",
        u"SERIAL NO.", u"Nr. Doc.", u"NUMBER", u"CHECK NO.",
        u"chkref", u"docnum", u"Schecknummer", u"Numéro de mouvement",
        u"Nœmero de Referencia", u"Nmero de Referencia", u"N_mero de Referencia"});
    return list;
}

const QString& ReferenceHeaderWords()
{
    static const QString list = QuotedKeywordList({
        u"REF NUMBER", u"REFERENCE", u"TOTAL", u"ACCOUNT",
        u"DOCUMENTO", u"CPF CNPJ", u"Agência", u"Banco do",
        u"CPF dos", u"TRANSACTION ID", u"TRANSACTION TYPE", u"TicketNo"});
    return list;
}

const QString& MonthAbbreviations()
{
    // The entries run in calendar order, so their index in KeywordEntries(MonthAbbreviations()) is
    // the month number minus one. For example, MAR is at index 2.
    static const QString list = QuotedKeywordList({
        u"JAN", u"FEB", u"MAR", u"APR",
        u"MAY", u"JUN", u"JUL", u"AUG",
        u"SEP", u"OCT", u"NOV", u"DEC"});
    return list;
}

const QString& SectionEndWords()
{
    // The leading space in " Movimentazione depositi vincolati" disappears when the matcher
    // removes spaces. Short stems such as TOTAL CHAR and TOTAL EL reach the longer printed totals
    // lines only under a starts-with or contains match.
    static const QString list = QuotedKeywordList({
        u"TOTAL DEBITS", u"TOTAL CREDITS", u"TOTAL INTEREST", u"TOTAL DEPOSIT",
        u"TOTAL WITH", u"TOTAL CHAR", u"TOTAL PAY", u"TOTAL EL",
        u"TOTAL ADD", u"TOTAL SUB", u"TOTAL NEW", u"TOTAL CHE",
        u"TOTAL ATM", u"TOTAL FEE", u"Please detach here", u"RETURNED CHECKS",
        u"Summary of checks written", u"Items returned unpaid", u"CHECKS LISTED ARE ALSO", u"Summary of Automatic Deductions",
        u"DAILY LEDGER", u"DAILY BALANCES", u"DAILY BALANCE SUMMARY", u"DAILY ENDING BALANCE",
        u"DAILY BALANCE", u"SERVICE CHARGE SUMMARY", u"CHECKS PAID SUMMARY", u"Daily Ledger Balances",
        u"INTEREST CHARGE CALCULATION", u"SUMMARY OF YOUR", u"DAILY BALANCE INFORMATION", u"SUMMARY OF ACCOUNTS",
        u"Summary of Checks", u"Interessi Creditori", u"Riassunto scalare", u"Saldo complessivo",
        u" Movimentazione depositi vincolati", u"Zůstatek podle data", u"Business Value Checking Summary", u"Premier Rewards",
        u"Activity summary", u"ACCOUNT ACTIVITY", u"Transactions by Date", u"Transaksiegeskiedenis",
        u"TRANSACTION DETAIL", u"TRANSACTIONS", u"TRANSACTION HISTORY", u"ACCOUNT DETAIL",
        u"Details of your account activity", u"TRANSACTION DETAIL", u"TRANSACTION DETAILS CONTINUED", u"Account Activity Details",
        u"ATM Transaction Summary", u"Your Premier Bank Account details", u"ACTIVITY IN DATE ORDER", u"YOUR DETAILED STATEMENT",
        u"TRANSFERS", u"CHECKS", u"CHEQUES", u"PAPER CHECKS",
        u"designates gap in check sequence", u"SUMMARY BY CHECK NUMBER", u"CHECKS CLEARED", u"Checks and Substitute Checks",
        u"DEPOSITS", u"ADDITIONS", u"PAYMENTS AND OTHER CREDITS", u"CREDITS",
        u"Electronic Deposits", u"ALL CREDIT ACTIVITY", u"ADDITIONS", u"ACH ADDITIONS",
        u"ATM Deposits and Additions", u"CRÉDITOS", u"RÉDITOS", u"Transfer In and Credits",
        u"Money Added"});
    return list;
}

const QString& BalanceSummaryWords()
{
    // The list ends with the same totals lines that open SectionEndWords, from TOTAL DEBITS to
    // Please detach here, so each of those lines is found by both lists.
    static const QString list = QuotedKeywordList({
        u"START BALANCE", u"CLOSING TOTAL", u"TOTAL OF", u"SUBTOTAL",
        u"CLOSING BALANCE", u"NEW BALANCE", u"OPENING BALANCE", u"BALANCE BROUGHT FORWARD",
        u"Saldo oorgebring", u"Average credit balance", u"SALDO ANTERIOR", u"SALDO INICIAL",
        u"Openingsaldo", u"Afsluitingsaldo", u"BALANCE FORWARD", u"TOTALS",
        u"TOTAL WITHDRAWALS", u"TOTAL DEPOSITS", u"NET AMOUNT ACTIVITY", u"CLOSING TOTALS",
        u"TOTAL CHECKS", u"TOTAL CHECKS PAID", u"Votre ancien solde", u"Votre nouveau solde",
        u"TOTAL PAYMENT ACTIVITY", u"TOTAL PURCHASE ACTIVITY", u"TOTAL CHECKS PAID", u"Total des opérations",
        u"Nouveau solde", u"TOTAL TRANSACTIONS THIS", u"TOTAL OTHER", u"SALDO INIZIALE",
        u"SALDO FINALE", u"TOTAL ATM", u"Zůstatek", u"ALANCE",
        u"MINIMUM DUE", u"PLEASE PAY AT LEAST", u"OPEN BALANCE", u"CLOSE BALANCE",
        u"TOTAL DEBITS", u"TOTAL CREDITS", u"TOTAL INTEREST", u"TOTAL DEPOSIT",
        u"TOTAL WITH", u"TOTAL CHAR", u"TOTAL PAY", u"TOTAL EL",
        u"TOTAL ADD", u"TOTAL SUB", u"TOTAL NEW", u"TOTAL CHE",
        u"TOTAL ATM", u"TOTAL FEE", u"Please detach here"});
    return list;
}

const QString& BankFourRowCodes()
{
    static const QString list = QuotedKeywordList({
        u"VIS", u"DD", u"BP", u"CR",
        u"ATM", u"TFR", u"SO", u"DR"});
    return list;
}

const QString& DatePartWords()
{
    static const QString list = QuotedKeywordList({
        u"DATE", u"EFF", u"POST", u"TRANS",
        u"TRAN", u"OF TRANSACTION", u"POSTING", u"POSTED",
        u"Datum", u"transactie", u"boeking", u"DATE DE",
        u"EFFECTIVE", u"TXN", u"OPER", u"LIQ",
        u"BOOKED AND", u"OPERAZIONE"});
    return list;
}

const QString& SureDescriptionWords()
{
    static const QString list = QuotedKeywordList({
        u"DETAILS", u"DESCRIPTION", u"MEMO", u"NARRATIVE",
        u"Merchant Name", u"SOURCE", u"LOCATION", u"TRANSACTION",
        u"beskrywing", u"eskrivning", u"HISTÓRICO", u"Histórico",
        u"PARTICULARS", u"Descrição", u"ACTIVITY DESCRIPTION", u"Payment type and details",
        u"Nome do", u"Favorecido", u"Libell", u"Merchant Name or Transaction Description",
        u"TEXT", u"DESCRIZIONE", u"Descripción", u"DESCRIPCION",
        u"ACTIVITY"});
    return list;
}

const QString& TypeHeaderWords()
{
    static const QString list = QuotedKeywordList({
        u"TRANSACTION TYPE", u"TYPE", u"GST TYPE"});
    return list;
}

const QString& CurrencyHeaderWords()
{
    static const QString list = QuotedKeywordList({
        u"CCY", u"Currency", u"MONEDA", u"DEVISE",
        u"Валюта"});
    return list;
}

const QString& CheckSectionWords()
{
    // Every entry here also stands in SectionEndWords, so a check-section title also ends the
    // table printed before it.
    static const QString list = QuotedKeywordList({
        u"CHECKS", u"CHEQUES", u"PAPER CHECKS", u"designates gap in check sequence",
        u"SUMMARY BY CHECK NUMBER", u"CHECKS CLEARED", u"Checks and Substitute Checks"});
    return list;
}

const QString& CardWords()
{
    // Upper-casing makes Credit Card and CREDIT CARD compare alike, and entries in other scripts
    // are compared exactly as written.
    static const QString list = QuotedKeywordList({
        u"Platinum Card", u"Total Credit Limit", u"Credit Card", u"MINIMUM PAYMENT",
        u"PAYMENT INFORMATION", u"PAYMENT DUE DATE", u"CARD SERVICES", u"CREDIT LIMIT",
        u"VISA", u"SPARKBUSINESS", u"SPARK REWARDS", u"MASTERCARD",
        u"AMERICAN EXPRESS", u"SKYMILES", u"EMERALD", u"CARDHOLDER",
        u"PLATEBNÍCH KARET", u"Límite de crédito", u"Estado de Cuenta Platinum", u"VISA Business Platinum Avion",
        u"ESSO VISA CLASSIC", u"RBC REWARDS VISA", u"RBC BUISNESS CASH BACK MASTERCARD", u"RBC Rewards",
        u"VISA PLATINUM",
        // German, French, Spanish, Portuguese, Italian, Dutch, Polish, Russian
        u"Kreditkarte", u"Kreditkartenabrechnung", u"Kartenabrechnung", u"Kreditlimit", u"carte de crédit",
        u"relevé de carte", u"tarjeta de crédito", u"cartão de crédito", u"fatura do cartão", u"carta di credito",
        u"estratto conto carta", u"karta kredytowa", u"limit kredytowy", u"кредитная карта", u"кредитный лимит"});
    return list;
}

const QString& AccountWords()
{
    static const QString list = QuotedKeywordList({
        u"CHECKING", u"CHEQUING", u"Convenience Plus", u"CCD DEPOSIT",
        u"ELECTRONIC DEPOSITS", u"Cheque Acc", u"Gold Business Account", u"Bank Charges"});
    return list;
}

const QString& HeaderNeighbourWords()
{
    // The parts are joined in the order date, debit, credit, amount, reference, balance. A title
    // that appears in two parts therefore comes first from the earlier part.
    static const QString list = joinedLists({DateHeaderWords(), DebitHeaderWords(),
        CreditHeaderWords(), AmountHeaderWords(), ReferenceHeaderWords(), BalanceHeaderWords()});
    return list;
}

const QString& DescriptionColumnWords()
{
    // The type titles are written inline here and equal TypeHeaderWords entry for entry, so a
    // change to one list must be made in both.
    static const QString list = joinedLists({DescriptionHeaderWords(), CheckHeaderWords(),
        QuotedKeywordList({u"TRANSACTION TYPE", u"TYPE", u"GST TYPE"})});
    return list;
}

const QString& HeaderWords()
{
    // Adds ACCOUNT and the currency titles to the column lists. ACCOUNT is also an entry of
    // ReferenceHeaderWords, so it occurs twice in the result.
    static const QString list = joinedLists({DateHeaderWords(), DebitHeaderWords(),
        CreditHeaderWords(), AmountHeaderWords(), CheckHeaderWords(), DescriptionHeaderWords(),
        TypeHeaderWords(), BalanceHeaderWords(), ReferenceHeaderWords(),
        QuotedKeywordList({u"ACCOUNT"}), CurrencyHeaderWords()});
    return list;
}

const QString& SureHeaderWords()
{
    // Adds CCY and ITEM to the joined parts. CCY is also in CurrencyHeaderWords, which is not
    // itself one of the parts here.
    static const QString list = joinedLists({DateHeaderWords(), DatePartWords(),
        AmountHeaderWords(), SureDescriptionWords(), TypeHeaderWords(),
        QuotedKeywordList({u"CCY", u"ITEM"})});
    return list;
}

const QString& CardExceptionWords()
{
    static const QString list = QuotedKeywordList({u"TERMINAL", u"NEW"});
    return list;
}

// Each entry is wrapped in double quotes and the entries are separated by commas, so DATE and DIA
// give "DATE","DIA". An empty initializer list gives an empty string, and an empty entry gives two
// quotes with nothing between them.
QString QuotedKeywordList(std::initializer_list<QStringView> entries)
{
    QString list;
    for (QStringView entry : entries) {
        if (!list.isEmpty())
            list += u',';
        list += u'"';
        list += entry;
        list += u'"';
    }
    return list;
}

QStringList KeywordEntries(const QString& list)
{
    // The lists above never put a quote or a comma inside an entry, so a
    // plain cut at the quotes recovers every entry.
    QStringList entries;
    qsizetype pos = 0;
    while (true) {
        // Searching from pos skips the comma between entries. For "DATE","DIA": open is 0, close
        // is 5, the entry is DATE and pos becomes 6; then open is 7, close is 11, the entry is DIA
        // and pos becomes 12. With no further quote the loop ends, and an empty list gives no
        // entries.
        const qsizetype open = list.indexOf(u'"', pos);
        if (open < 0)
            break;
        const qsizetype close = list.indexOf(u'"', open + 1);
        // An opening quote with no closing quote is dropped rather than read to the end of the
        // list.
        if (close < 0)
            break;
        entries << list.mid(open + 1, close - open - 1);
        pos = close + 1;
    }
    return entries;
}
