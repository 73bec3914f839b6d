#pragma once
// Column titles of statements printed in German, Dutch, French, Spanish,
// Portuguese, Italian, Polish and Russian, and the roles they name.
//
// A title is read lower-cased, without accents, punctuation, spaces or a
// currency after it: 'Soll EUR', 'Importe (EUR)', 'Valor (R$)', 'F. Oper.'
// and 'Naam / Omschrijving' are 'soll', 'importe', 'valor', 'foper' and
// 'naamomschrijving'. A title names a role only when it equals one of the
// known titles of that role; nothing is guessed from a part of it.

#include <QString>
#include <QStringList>

enum class TTitleRole {
    None,
    BookingDate,  // the date that dates the row
    ValueDate,    // Valuta, Wert, Valeur...: never dates the row
    Description,
    Debit,
    Credit,
    Amount,
    Balance,
    Direction,    // a column holding only a debit or credit mark: Af/Bij, S/H, Dr/Cr
    Reference,
};

// The words the titles are made of, folded: every title, and what is left
// of a title of two words once a title it begins with is taken off
// ('fechaoperacion' gives 'operacion'). For telling misread title words
// from others; includes words too short to tell (the caller's to drop).
QStringList ColumnTitleWords();

// The title as it is compared: see above.
QString FoldedTitle(const QString& title);

TTitleRole RoleOfTitle(const QString& title);

// A quick test before RoleOfTitle: false when the text's first two letters
// begin no date title (most runs of a page).
bool MayBeDateTitle(const QString& text);

// True when the title is one of the English titles the parser's own lists
// already read ('Date', 'Debit', 'Particulars'): it counts towards a title
// row but is never renamed.
bool IsEnglishTitle(const QString& title);

// The English title the header recognition reads for a role ("DATE",
// "VALUE DATE", "DESCRIPTION", "DEBIT", "CREDIT", "AMOUNT", "BALANCE",
// "TYPE", "REFERENCE"); empty for None.
QString EnglishTitleOf(TTitleRole role);
