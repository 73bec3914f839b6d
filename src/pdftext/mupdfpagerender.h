#pragma once
// MuPDF's side of reading a page by OCR: the pictures on a page and the
// page drawn as a greyscale bitmap. Used by mupdfdocument.cpp only; the
// same rules as there (no C++ object with a destructor across fz_try).

#include "ocr/ocrtypes.h"
#include "pdftext/pdfpageimages.h"

extern "C" {
typedef struct fz_context fz_context;
typedef struct fz_document fz_document;
}

// The pictures of page index (0-based); empty when it cannot be run.
TPdfPageImages MuPdfPageImages(fz_context* ctx, fz_document* doc, int index);

// Draws page index (0-based, annotations left out) at dpi into bitmap.
// False, with bitmap emptied, when the page cannot be drawn or would need
// more than maxPixels pixels.
bool MuPdfRenderGrey(fz_context* ctx, fz_document* doc, int index, double dpi, double maxPixels,
                     TGreyBitmap& bitmap);
