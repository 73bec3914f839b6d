#pragma once
// Writing the checked transactions as one OFX document: the three passes
// over the rows (bank, credit card, investment kinds) and the save in the
// chosen encoding. The window and the command line share it.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TParsedTransaction;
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

// One pass over the rows (checked rows only, in display order): opens the
// message set at the first transaction of the pass's kinds, a statement per
// account (per transaction for the target "Ariett"), and closes them after
// the last row. A pass without transactions of its kinds writes nothing.
void PrepareOFXAccountType(QStringList& OFXLines, const QList<TParsedTransaction*>& rows,
                           const QList<int>& ATypes, const TSaveChoices& choices);

// The whole document for the rows.
QStringList BuildOFXDocument(const QList<TParsedTransaction*>& rows, const TSaveChoices& choices);

// Builds the document and writes it with CR LF in the chosen encoding,
// replacing the file in one step. False (and error set, in English) when
// anything fails; a failed save never leaves a partial file behind. Refused
// before anything is built: an account type ofxaccounttype::CheckAccountType
// refuses. Refused after the build: a document that does not hold one
// transaction record per (non-null) row; count, when given, receives both
// numbers once the document is built.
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
