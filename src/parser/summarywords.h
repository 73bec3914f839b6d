#pragma once
// Lines of a statement table that are not transactions, in the languages
// beside English: opening, closing and carried-forward balances, balances
// of the day, page carry-overs and totals ('alter Kontostand', 'Übertrag
// von Blatt 1', 'SALDO ANTERIOR', 'Beginsaldo', 'NOUVEAU SOLDE', 'Total
// cargos', 'Saldo początkowe', 'Входящий остаток').
//
// Keyword lists in the form of keywordlists.h, matched on normalised texts
// (capitals, no spaces or signs); entries are given with and without the
// accents that a statement's font may drop.

#include <QString>

// Phrases a summary line contains.
const QString& SummaryLineWords();

// Whole texts that make a summary line on their own ('S A L D O', 'Summe').
const QString& SummaryLineExactWords();
