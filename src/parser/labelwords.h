#pragma once
// The words of a printed label, folded so that one spelling of a phrase
// matches the others a statement may print: capitals, accents and letter
// marks dropped ("Solde précédent" = "SOLDE PRECEDENT"), plurals folded to
// the singular ("Totals" = "TOTAL"), common abbreviations written out
// ("Bal. B/F" = "BALANCE BROUGHT FORWARD"), and a word printed with its
// letters spaced out joined again ("S A L D O" = "SALDO").
//
// Words are split at blanks and signs; digits stay words of their own, so a
// date or an amount in the label is a word that no phrase names. Any text is
// accepted; an empty or sign-only text gives no words.

#include <QString>
#include <QStringList>

QStringList LabelWords(const QString& text);
