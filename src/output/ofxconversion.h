#pragma once
// Writing the checked transactions as one OFX document: the three passes
// over the rows (bank, credit card, investment kinds) and the save in the
// chosen encoding. The window and the command line share it.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TParsedTransaction;
struct TAccountStatement;
struct TRecordCount;

// What the conversion reads besides the rows: the texts of the target,
// account-type and encoding boxes.
struct TSaveChoices {
    QString encoding = QStringLiteral("Western");
    QString accountType = QStringLiteral("CHECKING");
    QString target = QStringLiteral("Regular OFX");
};

// The writer's settings as the window hands them over before a save.
struct TWriterSettings {
    QString encoding = QStringLiteral("Western");
    double balance = 0;
    bool supplyBalance = true;
    double balanceDate = 0;  // day number the balance is at; 0: the last transaction's
    bool payeeMemoDuplicate = true;
    QString currency = QStringLiteral("USD");
    QString bankID;
    QString accountID = QStringLiteral("10000001");
    QString accountType = QStringLiteral("CHECKING");
    int target = 0;
    QString branchID;
    bool deterministicReference = false;
};

// Hands the settings to the writer in the order the window does.
void ApplyWriterSettings(const TWriterSettings& settings);

// The account-type codes of the three passes.
const QList<int>& BankPassTypes();        // 1, 8, 7, 3, 5, 6
const QList<int>& CreditCardPassTypes();  // 2
const QList<int>& InvestmentPassTypes();  // 4

// One pass over the accounts: opens the message set at the first account of
// the pass's kinds that has transactions, writes one statement per account
// (per transaction for the target "Ariett") and closes the set after the
// last. A pass without transactions of its kinds writes nothing.
void PrepareOFXAccountType(QStringList& OFXLines, const QList<TAccountStatement>& accounts,
                           const QList<int>& ATypes, const TSaveChoices& choices);
// The same over rows (checked rows only, in display order), grouped by
// their accounts (output/accountgrouping.h).
void PrepareOFXAccountType(QStringList& OFXLines, const QList<TParsedTransaction*>& rows,
                           const QList<int>& ATypes, const TSaveChoices& choices);

// The whole document: bank accounts, then cards, then investments.
QStringList BuildOFXDocument(const QList<TAccountStatement>& accounts, const TSaveChoices& choices);
QStringList BuildOFXDocument(const QList<TParsedTransaction*>& rows, const TSaveChoices& choices);

// Builds the document and writes it with CR LF in the chosen encoding,
// replacing the file in one step. False (and error set, in English) when
// anything fails; a failed save never leaves a partial file behind. Refused
// before anything is built: an account type ofxaccounttype::CheckAccountType
// refuses. Refused after the build: a document that does not hold one
// transaction record per (non-null) row; count, when given, receives both
// numbers once the document is built.
bool SaveOFXDocument(const QString& fileName, const QList<TAccountStatement>& accounts,
                     const TSaveChoices& choices, QString* error = nullptr, TRecordCount* count = nullptr);
bool SaveOFXDocument(const QString& fileName, const QList<TParsedTransaction*>& rows,
                     const TSaveChoices& choices, QString* error = nullptr, TRecordCount* count = nullptr);

// Makes "." the process's decimal separator for its lifetime and restores
// the previous one afterwards: amounts in OFX files always use ".".
class TDotDecimalSeparator {
public:
    TDotDecimalSeparator();
    ~TDotDecimalSeparator();
    TDotDecimalSeparator(const TDotDecimalSeparator&) = delete;
    TDotDecimalSeparator& operator=(const TDotDecimalSeparator&) = delete;

private:
    QChar m_saved;
};
