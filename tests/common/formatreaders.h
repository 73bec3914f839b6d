#pragma once
// Readers of the QIF and CSV files the program writes, built from the
// formats' rules rather than from the writer, so a test reads a file back
// as an importing program would.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct QifRecord {
    QString date;     // D
    QString amount;   // T
    QString payee;    // P
    QString memo;     // M
    QString number;   // N
    QString account;  // N of the "!Account" block the record's section follows
};

struct QifFile {
    QString type;             // what follows the first "!Type:"
    QList<QifRecord> records;
    QStringList accounts;     // the names ("N") of the "!Account" blocks, in file order
    QStringList accountTypes; // their "T" lines
    QString error;            // the first rule broken, empty when none
};

// Sections of a header line "!Type:<name>", then records of lines that each
// begin with their field letter, each record closed by a line "^"; a
// section may follow an "!Account" block (N name, T type, closed by "^")
// that names the account its records belong to. A field letter this
// reader does not know, a field given twice in one record, a record
// without D or T and text after the last "^" are errors.
QifFile ReadQif(const QByteArray& bytes);

// RFC 4180 records through libcsv in strict mode (a stray quote is an
// error). error is set and the records read so far returned on failure.
QList<QStringList> ReadCsv(const QByteArray& bytes, QString* error);
