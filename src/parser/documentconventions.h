#pragma once
// The number and date format of one statement, decided from the statement
// itself: a German statement reads right on an English system and an
// English one on a German system.
//
// The evidence is the shape of the printed amounts (see numbershape.h):
// texts that admit only a decimal comma against texts that admit only a
// decimal point, dates written with dots, and the votes of all-numeric
// dates on the order of day and month (dateordervote.h; month names do not
// vote). The conventions are decided from all of the document before any
// row is read and stay fixed for the whole reading: under
// TDocumentConventionsScope amounts are read with the document's decimal
// mark, dots separate date fields exactly where the document dates with
// dots, and the voted order (else day first for a day-first document) is
// the preferred one. Main thread only, like the rest of the parse.

#include "parser/statementparser.h"

#include <QString>

#include <QChar>

struct TDocumentConventions {
    QChar decimalSeparator {u'.'};
    bool dottedDates = false;  // dates such as '02.01.', '04.03.24', or '14.10' in a decimal-comma date column
    // "d/m/y" or "m/d/y" when the all-numeric dates printed in the document
    // vote for one (a day above 12 decides), empty when none tells.
    QString dateOrder;
    bool dayFirst = false;     // the voted order, else decimal comma or dotted dates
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
