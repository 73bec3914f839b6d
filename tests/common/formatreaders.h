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
};

struct QifFile {
    QString type;             // what follows "!Type:"
    QList<QifRecord> records;
    QString error;            // the first rule broken, empty when none
};

// A header line "!Type:<name>", then records of lines that each begin with
// their field letter, each record closed by a line "^". A field letter this
// reader does not know, a field given twice in one record, a record
// without D or T and text after the last "^" are errors.
QifFile ReadQif(const QByteArray& bytes);

// RFC 4180 records through libcsv in strict mode (a stray quote is an
// error). error is set and the records read so far returned on failure.
QList<QStringList> ReadCsv(const QByteArray& bytes, QString* error);
