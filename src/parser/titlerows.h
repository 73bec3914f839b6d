#pragma once
// Rows of column titles in other languages, renamed into the English
// titles the header recognition reads ('Bu-Tag' 'Wert' 'Vorgang' 'Soll EUR'
// 'Haben EUR' become DATE, VALUE DATE, DESCRIPTION, DEBIT, CREDIT).
//
// A line of the page is a title row when at least three of its runs are
// column titles (columntitles.h), one of them a date and one a money
// column, at least one is not English, and titles are at least half of the
// line's runs. A title stacked over two lines ('Fecha' over 'operación')
// counts as one title: the run on the row keeps the renamed title and its
// other half leaves the page. English titles count towards a row but keep
// their text, so rows of English titles stay as they are. Geometry in
// points as in pdftext/textelement.h.

class TElementArena;
class TPage;

// Once per page, before the walk; taken-away halves go into the arena.
// True when a run was renamed.
bool TranslateTitleRows(TPage& page, TElementArena& arena);
