#pragma once
// Turns a page so that its text runs left to right.
//
// A page can be stored turned: its /Rotate entry shows a portrait statement
// lying on its side, or the producer drew the text sideways or upside down
// on an upright page. Viewers show such a page as stored and the reader
// turns his head; this turns the characters instead. The direction most
// characters' baselines run in (in quarter turns) decides; a page whose
// text mostly runs left to right is left alone, and so is the odd
// sideways label on it.
//
// Works on the values of pdfchars.h; pure, any input is safe.

#include "pdftext/pdfchars.h"

// Quarter turns (0..3, clockwise as seen) the page's text is drawn at:
// 0 left to right, 1 top to bottom, 2 upside down, 3 bottom to top.
int TextQuarterTurns(const TPdfPageChars& page);

// Turns every character's box and baseline, and the page's size, so that
// text drawn at TextQuarterTurns(page) runs left to right. True when the
// page was turned.
bool TurnToReadingDirection(TPdfPageChars& page);
