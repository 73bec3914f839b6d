#pragma once
// Reads an OFX file back with Python's ofxparse, a second reader besides
// ofxdump that importers build on: what it sees of each account (number,
// currency, transactions) is what an accounting program would book.

#include <QList>
#include <QString>

struct OfxParseAccount {
    QString accountId;
    QString currency;    // upper case
    int transactions = 0;
    QString balance;     // the ledger balance as ofxparse gives it, "" when none
};

struct OfxParseResult {
    bool available = false;  // python3 and the ofxparse package are there
    bool ok = false;         // the file was read without an exception
    QString error;           // what failed, for messages
    QList<OfxParseAccount> accounts;
};

OfxParseResult readWithOfxparse(const QString& path);

// Whether python3 with the ofxparse package is there (asked once).
bool ofxparseAvailable();
