#pragma once
// The last check before a document is saved, for every writer (OFX and any
// other output format): the document must hold one transaction record for
// each row handed to the writer. A row that a setting, a target's rule or
// the writer itself left out would otherwise vanish from a file reported as
// written; with this check the save fails and nothing is written.

#include <QString>
#include <QStringList>

struct TRecordCount {
    qsizetype handed = 0;   // rows handed to the writer
    qsizetype written = 0;  // transaction records in the built document
    bool agrees() const { return handed == written; }
};

// Empty when the counts agree; otherwise the message saying that nothing
// was written and naming both counts. pattern holds "%1" for the rows
// handed and "%2" for the records written; the default is the English one,
// the window passes its translation.
QString RecordCountFailure(const TRecordCount& count, const QString& pattern = QString());

// The transaction records of an OFX document: its <STMTTRN> lines (an
// investment statement's bank records too, inside their INVBANKTRAN). No
// element line can equal the tag: values never hold markup.
qsizetype CountOFXTransactionRecords(const QStringList& lines);
