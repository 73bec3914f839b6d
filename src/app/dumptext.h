#pragma once
// `brisvel --dump-text FILE.pdf`: shows what the text extraction makes of a
// statement, one element per line, so that a statement the parser misreads
// can be looked at without a debugger.

#include <QString>

class QTextStream;

// Writes a heading line and then, page by page, one tab-separated line per
// element: page number, top, left, width, height, type, value. Returns 0
// when the file gave at least one page, 1 otherwise (with a message on err).
int DumpText(const QString& fileName, QTextStream& out, QTextStream& err);
