#pragma once
// The number and date format of one statement, decided from the statement
// itself: a German statement reads right on an English system and an
// English one on a German system.
//
// The evidence is the shape of the printed amounts (see numbershape.h):
// texts that admit only a decimal comma against texts that admit only a
// decimal point, and dates written with dots. While a document is read
// under TDocumentConventionsScope, amounts are read with the document's
// decimal mark, dots stay date separators where the document dates with
// dots, and a day-first document that the preferred order reads month
// first starts day first. Main thread only, like the rest of the parse.

#include "parser/statementparser.h"

#include <QChar>

struct TDocumentConventions {
    QChar decimalSeparator {u'.'};
    bool dottedDates = false;  // dates such as '02.01.' or '04.03.24'
    bool dayFirst = false;     // decimal comma or dotted dates: day before month
};

// Linear in the text of the pages.
TDocumentConventions DetectDocumentConventions(const TPageList& pages);

// Applies the conventions for its lifetime and types every run of the
// pages again when they change how a run is typed. The decimal mark and
// the dotted-date setting are restored on destruction; a changed day/month
// order stays preferred, as a statement's own dates would have made it.
class TDocumentConventionsScope {
public:
    TDocumentConventionsScope(const TDocumentConventions& conventions, TPageList& pages);
    ~TDocumentConventionsScope();
    TDocumentConventionsScope(const TDocumentConventionsScope&) = delete;
    TDocumentConventionsScope& operator=(const TDocumentConventionsScope&) = delete;

private:
    QChar m_savedDecimal;
    QChar m_savedThousand;
    bool m_savedDottedDates;
};
