#pragma once
// The transactions as a QIF file (the Quicken interchange format that
// older Quicken, GnuCash, HomeBank and Moneydance import): one account
// section, "!Type:Bank" or "!Type:CCard", then one record per transaction
// with D (date), T (amount), P (payee), M (memo) and N (check number) lines,
// each record ended by "^". UTF-8 without a byte-order mark, CR LF line
// ends. A value never spans lines: line breaks inside it become blanks.

#include "textvalues/datetime.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TParsedTransaction;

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

QByteArray BuildQIFDocument(const QList<TParsedTransaction*>& rows, const TQIFChoices& choices);
