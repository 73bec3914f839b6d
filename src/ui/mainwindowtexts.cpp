/*
 * Builds the main window's table of keys and English texts in one pass: each call puts a key from
 * the mainkey namespace into the table with its English text, and the window later shows that text
 * or replaces it from its language file. The first group is added with an extra true argument, and
 * the rest are added without it. Two runs of keys are not spelled out here but come from other
 * code: one key per input problem and one per help hint. The returned table holds only what this
 * function adds.
 */
#include "ui/mainwindowtexts.h"

#include "app/inputproblem.h"
#include "support/hinthelper.h"

TTextTable MainWindowTexts()
{
    using namespace mainkey;
    TTextTable t;
    // The lambda only fixes Add's third argument to true, so every key in the first group gets the
    // same handling and the list stays at one call per line.
    const auto first = [&t](quint16 key, const QString& english) { t.Add(key, english, true); };
    first(Browse, QStringLiteral("Browse"));
    first(SelectAll, QStringLiteral("Select &All"));
    first(TransactionsTab, QStringLiteral("Transactions"));
    first(ColumnRow, QStringLiteral("Row #"));
    first(ColumnDate, QStringLiteral("Date"));
    first(ColumnAmount, QStringLiteral("Amount"));
    first(MenuFile, QStringLiteral("File"));
    first(MenuLoad, QStringLiteral("Load..."));
    first(MenuSave, QStringLiteral("Save..."));
    first(MenuExit, QStringLiteral("Exit"));
    first(MenuEdit, QStringLiteral("Edit"));
    first(MenuLanguage, QStringLiteral("Language"));
    first(MenuAddEditTranslation, QStringLiteral("Add/Edit translation..."));
    first(Help, QStringLiteral("Help"));
    first(MenuAbout, QStringLiteral("About"));
    first(MenuOnlineHelp, QStringLiteral("Online Help"));
    first(OpenTitle, QStringLiteral("Select a transaction file(s)"));
    first(SaveTitle, QStringLiteral("Save data to..."));
    first(MenuCheckForUpdates, QStringLiteral("Check For Updates..."));
    first(MenuOpenMappingFolder, QStringLiteral("Open Mapping Folder"));
    first(MenuSubmitTranslation, QStringLiteral("Submit selected translation"));
    first(ColumnCheckNum, QStringLiteral("Check #"));
    first(CannotSave, QStringLiteral("Cannot save to this file"));
    first(AllFiles, QStringLiteral("All Files"));
    first(ColumnBalance, QStringLiteral("Balance"));
    first(ColumnPayee, QStringLiteral("Payee"));
    first(OpenAfterSave, QStringLiteral("Open After Save"));
    first(ChangeAmountSign, QStringLiteral("Change + / -"));
    first(BankID, QStringLiteral("Bank ID:"));
    first(AccountNumber, QStringLiteral("Account #:"));
    first(Placeholder, QStringLiteral("Type a file name here or browse and load..."));

    // From here on Add gets two arguments. The %1 and %2 markers in these texts are the
    // placeholders the header describes, so the English wording around them can change but the
    // markers must stay.
    t.Add(OutputFormat, QStringLiteral("Output format:"));
    t.Add(AccountTypeRefusal, QStringLiteral("Account type \"%1\" is not an OFX account type. Choose one of: %2."));
    t.Add(RecordCountFailure,
          QStringLiteral("Nothing was written: %1 transactions were to be written, but the document holds %2."));
    t.Add(SavedAccountTypeReset,
          QStringLiteral("The saved account type \"%1\" is not an OFX account type, so Account Type starts with "
                         "CHECKING. Nothing is lost. The account types are: %2."));
    t.Add(AddFile, QStringLiteral("Add"));
    t.Add(NoTransactionsFrom, QStringLiteral("These files gave no transactions:"));
    // Each problem supplies both its key and its English text through InputProblemTextKey and
    // InputProblemText, so those texts are kept with the problem list rather than here. A problem
    // left out of this list gets no entry in this table.
    for (const TInputProblem problem :
         {TInputProblem::Missing, TInputProblem::Unreadable, TInputProblem::Empty, TInputProblem::HtmlPage,
          TInputProblem::Image, TInputProblem::NotPdf, TInputProblem::Damaged, TInputProblem::Scanned,
          TInputProblem::PasswordNeeded, TInputProblem::PasswordWrong, TInputProblem::NoTable,
          TInputProblem::ScanWithoutTransactions, TInputProblem::OcrUnavailable})
        t.Add(InputProblemTextKey(problem), InputProblemText(problem));
    t.Add(AlreadyInList, QStringLiteral("already in the list"));
    t.Add(OcrProgress, QStringLiteral("Reading %1 by OCR: page %2 of %3"));
    t.Add(MenuOcrLanguages, QStringLiteral("OCR Languages..."));
    t.Add(OcrLanguagesPrompt, QStringLiteral("Languages scanned statements are read in, such as deu+eng "
                                             "(empty: the window's language and English):"));
    t.Add(Dates, QStringLiteral("Dates:"));
    t.Add(Year, QStringLiteral("Set year if missing:"));
    t.Add(Convert, QStringLiteral("Convert"));
    t.Add(TargetGroup, QStringLiteral("Target"));
    t.Add(Target, QStringLiteral("Target:"));
    t.Add(OFXGroup, QStringLiteral("OFX"));
    t.Add(AccountType, QStringLiteral("Account Type:"));
    t.Add(Currency, QStringLiteral("Currency:"));
    t.Add(EndBalance, QStringLiteral("End balance:"));
    t.Add(BranchID, QStringLiteral("Branch ID:"));
    t.Add(Encoding, QStringLiteral("Encoding:"));
    t.Add(ExtrasGroup, QStringLiteral("Extras"));
    t.Add(PayeeMemoDuplicate, QStringLiteral("Duplicate Payee as Memo when missing"));
    t.Add(DeterministicReference, QStringLiteral("Generate the reference from date, amount, payee, check"));
    t.Add(ColumnWithdrawal, QStringLiteral("Withdrawal"));
    t.Add(ColumnDeposit, QStringLiteral("Deposit"));
    t.Add(ColumnDescription, QStringLiteral("Description"));
    t.Add(ColumnReference, QStringLiteral("Reference"));
    t.Add(PdfFiles, QStringLiteral("PDF Files"));
    t.Add(PdfPassword, QStringLiteral("PDF Password:"));
    t.Add(LeapDayKept,
          QStringLiteral("%1 transaction(s) dated 29 February keep their date: %2 has no 29 February."));
    t.Add(ButtonOK, QStringLiteral("OK"));
    t.Add(ButtonCancel, QStringLiteral("Cancel"));
    t.Add(ButtonYes, QStringLiteral("Yes"));
    t.Add(ButtonNo, QStringLiteral("No"));
    t.Add(ColumnAccount, QStringLiteral("Account"));
    t.Add(ReadFromStatement, QStringLiteral("Read from the statement; type your own to use it instead"));
    t.Add(ReadFromStatements,
          QStringLiteral("Each account takes the number and currency its statement prints; type one to use it for all"));
    // Hints are keyed by position: the hint at index i gets FirstHint + i, so the first hint is
    // 10730 and the fourth is 10733. Reordering THintHelper's list therefore moves texts between
    // keys, and 70 or more hints would reach 10800, which the header gives to scan problems.
    const QStringList& hints = THintHelper::HintTexts();
    for (qsizetype i = 0; i < hints.size(); ++i)
        t.Add(quint16(FirstHint + i), hints.at(i));
    // Each call builds and returns a fresh table.
    return t;
}
