#pragma once
// Joining the pieces of a description printed on several lines or in
// several runs. Words of most scripts are set apart by a blank; Chinese and
// Japanese are written without blanks between words, and a Korean
// description broken across lines is broken inside its words, so a piece
// that ends or starts in one of those scripts joins its neighbour directly.
// Pure.

#include <QString>

// `to` followed by `piece`, a blank between them unless the join falls
// next to Chinese, Japanese or Korean text; either may be empty.
void AppendDescriptionPiece(QString& to, const QString& piece);
