#pragma once
// Amounts whose digit groups a producer placed as separate runs: '1' and
// '150,00' a narrow space apart on one line are the amount '1 150,00'.
//
// A run of one to three digits (a sign or currency sign may stand before
// them) joins the run right after it on the same line when that run starts
// with a group of exactly three digits followed by a separator, the gap
// between them is no wider than a word space (a space inside a number, not
// the gap between two columns), and the joined text reads as an amount.
// Geometry in points as in pdftext/textelement.h.

class TPage;
class TElementArena;

// Once per page, before the walk; the page must be sorted top to bottom
// and left to right. Joined-away runs go into the arena. True when a run
// was joined.
bool JoinSplitDigitGroups(TPage& page, TElementArena& arena);
