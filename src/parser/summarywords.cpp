/*
 * Holds the two keyword lists for non-English summary lines: phrases a line may contain, and words
 * that make up the whole text on their own. Each list is built by QuotedKeywordList on the first
 * call and kept in a function-local static. Later calls therefore return the same string, and
 * callers may keep the reference.
 */
#include "parser/summarywords.h"

#include "parser/keywordlists.h"

const QString& SummaryLineWords()
{
    // Unaccented spellings are separate entries beside the accented ones, so a new accented entry
    // needs its plain form added as well if fonts may drop the accents.
    static const QString list = QuotedKeywordList({
        // German and Swiss
        u"KONTOSTAND", u"ÜBERTRAG AUF BLATT", u"ÜBERTRAG VON BLATT", u"ÜBERTRAG AUF SEITE", u"ÜBERTRAG VON SEITE",
        u"UBERTRAG AUF BLATT", u"UBERTRAG VON BLATT", u"UBERTRAG AUF SEITE", u"UBERTRAG VON SEITE",
        u"SALDOVORTRAG", u"SUMME DER UMSÄTZE", u"UMSATZTOTAL", u"TOTAL DER UMSÄTZE",
        u"SUMME DER UMSATZE", u"TOTAL UMSÄTZE", u"TOTAL UMSATZE", u"SALDO ZU IHREN", u"ANFANGSSALDO",
        u"ENDSALDO", u"SCHLUSSSALDO", u"NEUER SALDO", u"ALTER SALDO",
        // Dutch
        u"BEGINSALDO", u"EINDSALDO", u"TOTAAL AF", u"TOTAAL BIJ", u"NIEUW SALDO", u"VORIG SALDO",
        u"OUD SALDO",
        // Spanish and Portuguese
        u"SALDO ANTERIOR", u"SALDO FINAL", u"SALDO INICIAL", u"TOTAL CARGOS", u"TOTAL ABONOS",
        u"SALDO A SU FAVOR", u"TOTALES", u"SALDO DO DIA", u"SALDO DISPONIVEL", u"SALDO DISPONÍVEL", u"TOTAL DÉBITOS",
        u"TOTAL DEBITOS", u"TOTAL CRÉDITOS", u"TOTAL CREDITOS",
        // French
        u"SOLDE CRÉDITEUR", u"SOLDE CREDITEUR", u"SOLDE DÉBITEUR", u"SOLDE DEBITEUR", u"NOUVEAU SOLDE",
        u"ANCIEN SOLDE", u"SOLDE PRÉCÉDENT", u"SOLDE PRECEDENT", u"SOLDE AU", u"TOTAL DES OPÉRATIONS",
        u"TOTAL DES OPERATIONS", u"TOTAL DES MOUVEMENTS", u"REPORT DU SOLDE", u"A REPORTER", u"À REPORTER",
        // Italian
        u"SALDO INIZIALE", u"SALDO FINALE", u"SALDO CONTABILE", u"TOTALE MOVIMENTI", u"TOTALE DARE", u"TOTALE AVERE", u"SALDO PRECEDENTE",
        // Polish
        u"SALDO POCZĄTKOWE", u"SALDO POCZATKOWE", u"SALDO KOŃCOWE", u"SALDO KONCOWE", u"SALDO OTWARCIA",
        u"SALDO ZAMKNIĘCIA", u"SALDO ZAMKNIECIA", u"SUMA OBCIĄŻEŃ", u"SUMA OBCIAZEN", u"SUMA UZNAŃ",
        u"SUMA UZNAN", u"Z PRZENIESIENIA", u"DO PRZENIESIENIA",
        // Russian
        u"ВХОДЯЩИЙ ОСТАТОК", u"ИСХОДЯЩИЙ ОСТАТОК", u"ОСТАТОК НА", u"ИТОГО ОБОРОТЫ", u"ОБОРОТЫ ЗА"});
    return list;
}

const QString& SummaryLineExactWords()
{
    // These match only as whole texts, so 'SALDO' marks a line whose text is just that word; in
    // the phrase list it would match every text containing it.
    static const QString list = QuotedKeywordList({
        u"SALDO", u"SUMME", u"TOTAAL", u"TOTALE", u"SUMA", u"ИТОГО", u"TOTAL GERAL", u"SOLDE", u"ÜBERTRAG",
        u"UBERTRAG"});
    return list;
}
