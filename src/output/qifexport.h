#pragma once
// The transactions as a QIF file (the Quicken interchange format that
// older Quicken, GnuCash, HomeBank and Moneydance import): per account a
// section, "!Type:Bank" or "!Type:CCard", then one record per transaction
// with D (date), T (amount), P (payee), M (memo) and N (check number) lines,
// each record ended by "^". An account the statement named (or any account
// of a list of several) is introduced by an "!Account" block with its name
// (N, the number and currency) and type (T), so that the importer books
// each section into its own account; a single account nobody named is
// written as the section alone. UTF-8 without a byte-order mark, CR LF line
// ends. A value never spans lines: line breaks inside it become blanks.

#include "textvalues/datetime.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TParsedTransaction;
struct TAccountStatement;

struct TQIFChoices {
    // The account-type box's text; the kind of a statement whose account
    // has no type of its own (as in the OFX file).
    QString accountType = QStringLiteral("CHECKING");
    // "M/D/Y", "D/M/Y" or "Y/M/D": the order of the D line, with four-digit
    // years ("05/31/2023").
    QString dateOrder = QStringLiteral("M/D/Y");
};

// "CCard" when the rows are of a credit card, "Bank" otherwise.
QString QIFAccountType(const QList<TParsedTransaction*>& rows, const QString& fallbackAccountType);

// The date of a D line in the given order; empty for a transaction without date.
QString QIFDate(TDateTime date, const QString& dateOrder);

QByteArray BuildQIFDocument(const QList<TAccountStatement>& accounts, const TQIFChoices& choices);
QByteArray BuildQIFDocument(const QList<TParsedTransaction*>& rows, const TQIFChoices& choices);

// The transaction records of a document (the "^" lines that do not end an
// "!Account" block).
qsizetype CountQIFRecords(const QByteArray& document);
