#pragma once
// The writer's process-wide state, shared by the files that implement
// TOFXParser. Not for use outside the output module.

#include <QHash>
#include <QSet>
#include <QString>

struct TOFXWriterState {
    int target = 0;
    QString encoding = QStringLiteral("Western");
    QString accountId = QStringLiteral("10000001");
    QString bankId = QStringLiteral("122000661");
    QString currency = QStringLiteral("USD");
    QString accountType = QStringLiteral("CHECKING");
    QString branchId;
    double balance = 0;
    bool balanceSupplied = false;
    double balanceDate = 0;  // the day the ledger balance is at; 0: the last transaction's
    bool payeeMemoDuplicate = true;
    bool deterministicReference = false;
    int memoLimit = 255;

    // Incremented before each use; only the test reset sets it back.
    quint64 referenceCounter = 0;

    // References of the document being written: how often each
    // deterministic key was seen, and every FITID written, so that no two
    // records of one document share a FITID.
    QHash<QString, int> keyOccurrences;
    QSet<QString> documentReferences;
};

TOFXWriterState& OFXWriterState();

// Default settings the setters fall back to.
inline const QString kDefaultAccountId = QStringLiteral("10000001");
inline const QString kDefaultBankId = QStringLiteral("122000661");
// The most an OFX memo may hold.
constexpr int kMaxMemoLimit = 255;
