#pragma once
// The keys of the main window's texts in its language-file section
// ("TfmMain") and the table of their English texts. The window shows every
// caption, title, column name, hint and message through this table.

#include "i18n/texttable.h"

namespace mainkey {
// The window's first translated texts: a later file that lacks one keeps
// the text shown before.
constexpr quint16 Browse = 10003;
constexpr quint16 SelectAll = 10011;
constexpr quint16 TransactionsTab = 10015;
constexpr quint16 ColumnRow = 10017;
constexpr quint16 ColumnDate = 10019;
constexpr quint16 ColumnAmount = 10022;
constexpr quint16 MenuFile = 10029;
constexpr quint16 MenuLoad = 10030;
constexpr quint16 MenuSave = 10031;
constexpr quint16 MenuExit = 10032;
constexpr quint16 MenuEdit = 10033;
constexpr quint16 MenuLanguage = 10036;
constexpr quint16 MenuAddEditTranslation = 10037;
constexpr quint16 Help = 10038;
constexpr quint16 MenuAbout = 10039;
constexpr quint16 MenuOnlineHelp = 10040;
constexpr quint16 OpenTitle = 10043;
constexpr quint16 SaveTitle = 10044;
constexpr quint16 MenuCheckForUpdates = 10046;
constexpr quint16 MenuOpenMappingFolder = 10047;
constexpr quint16 MenuSubmitTranslation = 10048;
constexpr quint16 ColumnCheckNum = 10062;
constexpr quint16 CannotSave = 10063;
constexpr quint16 AllFiles = 10066;
constexpr quint16 ColumnBalance = 10068;
constexpr quint16 ColumnPayee = 10072;
constexpr quint16 OpenAfterSave = 10084;
constexpr quint16 ChangeAmountSign = 10205;
constexpr quint16 BankID = 10209;
constexpr quint16 AccountNumber = 10210;
constexpr quint16 Placeholder = 10211;

// The rest: a file that lacks one shows English.
constexpr quint16 OutputFormat = 10207;
constexpr quint16 AccountTypeRefusal = 10450;     // "%1" the type, "%2" the types there are
constexpr quint16 RecordCountFailure = 10451;     // "%1" rows handed, "%2" records written
constexpr quint16 SavedAccountTypeReset = 10452;  // "%1" the saved type, "%2" the types there are
constexpr quint16 AddFile = 10500;
constexpr quint16 NoTransactionsFrom = 10501;
// 10502-10512: why a statement gave nothing (InputProblemTextKey).
constexpr quint16 AlreadyInList = 10513;
constexpr quint16 Dates = 10700;
constexpr quint16 Year = 10701;
constexpr quint16 Convert = 10702;
constexpr quint16 TargetGroup = 10703;
constexpr quint16 Target = 10704;
constexpr quint16 OFXGroup = 10705;
constexpr quint16 AccountType = 10706;
constexpr quint16 Currency = 10707;
constexpr quint16 EndBalance = 10708;
constexpr quint16 BranchID = 10709;
constexpr quint16 Encoding = 10710;
constexpr quint16 ExtrasGroup = 10711;
constexpr quint16 PayeeMemoDuplicate = 10712;
constexpr quint16 DeterministicReference = 10713;
constexpr quint16 ColumnWithdrawal = 10714;
constexpr quint16 ColumnDeposit = 10715;
constexpr quint16 ColumnDescription = 10716;
constexpr quint16 ColumnReference = 10717;
constexpr quint16 PdfFiles = 10718;
constexpr quint16 PdfPassword = 10719;
constexpr quint16 LeapDayKept = 10720;   // "%1" the count, "%2" the year
// 10721: the former no-text message; a statement that gives nothing now
// says why (10502-10512). Language files keep its translations.
constexpr quint16 ButtonOK = 10722;
constexpr quint16 ButtonCancel = 10723;
constexpr quint16 ButtonYes = 10724;
constexpr quint16 ButtonNo = 10725;
// The help panel's hints in THintHelper's order, the general hint last.
constexpr quint16 FirstHint = 10730;
// Scanned statements read by OCR. 10800 and 10801: why a scan gave nothing
// (InputProblemTextKey); 10810-10816: the balance line's (balanceproofbar.h).
constexpr quint16 OcrProgress = 10802;         // "%1" the file, "%2" the page, "%3" the pages
constexpr quint16 MenuOcrLanguages = 10803;
constexpr quint16 OcrLanguagesPrompt = 10804;
// Whose account each statement is.
constexpr quint16 ColumnAccount = 10850;
constexpr quint16 ReadFromStatement = 10851;
constexpr quint16 ReadFromStatements = 10852;
}  // namespace mainkey

// Every text above with its English text.
TTextTable MainWindowTexts();
