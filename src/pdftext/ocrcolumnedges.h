#pragma once
// The left edges of a column put back in line on a page read by OCR.
//
// OCR's boxes hug the ink, and letters stand off their cell's edge by
// different amounts ('T' and 'C' less than 'I' or '1'), so the runs of one
// printed column come out a point or two apart where the printer placed
// them on one edge. The rules that read rows take a run left of its
// column's edge for the start of something else (a continuation line one
// point left of its row's description sorts before it). A run whose left
// edge lies within kOcrEdgeJitter of an edge that more runs of the page
// share is moved onto that edge; its right edge stays.
//
// For pages read by OCR only: a page's own text is placed where it is.

class TPage;

// Points a column's left edge wanders on a page read by OCR.
constexpr int kOcrEdgeJitter = 3;

// Moves the runs of page as above; amounts (which stand right-aligned,
// their left edges wherever their width puts them) stay where they are.
// Returns how many runs moved.
int AlignOcrColumnEdges(TPage& page);
