/*
 * Joins description pieces: a blank goes between two pieces only when neither side of the join is
 * CJK, judged by script or by the ideographic-punctuation and full-width ranges.
 */
#include "parser/descriptionpieces.h"

namespace {

bool isCjk(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        // Ideographic punctuation and full-width forms ('。', '（', 'Ａ')
        // belong to the same writing.
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
    }
}

}  // namespace

void AppendDescriptionPiece(QString& to, const QString& piece)
{
    if (piece.isEmpty())
        return;
    // With `to` still empty, nothing precedes the piece, so no leading blank.
    if (!to.isEmpty() && !isCjk(to.back()) && !isCjk(piece.front()))
        to += u' ';
    to += piece;
}
