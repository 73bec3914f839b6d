#pragma once
// A MuPDF device that records every character drawn on a page as a
// TPdfChar, with the geometry MuPDF's structured-text device gives it, but
// without building that device's blocks and lines: the words and rows are
// found later from the geometry alone, so the library's own grouping was
// paid for and thrown away.
//
// Internal to the PDF layer: only the files that talk to MuPDF include it.

#include "pdftext/pdfchars.h"

#include <cstddef>

extern "C" {
#include <mupdf/fitz.h>
}

// The characters of one page, kept in memory MuPDF allocates: the device
// grows it while MuPDF may unwind with longjmp, which must not skip a C++
// destructor. Reused from page to page; freed with dropCharBuffer.
struct TPdfCharBuffer {
    TPdfChar* chars = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};

// A coordinate as our geometry takes it: finite and within a range that
// later integer arithmetic survives.
double saneCoordinate(float value);

void dropCharBuffer(fz_context* ctx, TPdfCharBuffer* buffer);

// A device that appends each character to buffer, with coordinates
// relative to the top-left corner of bounds (the page's bounds). The
// buffer must outlive the device. Throws (MuPDF's way) when out of memory.
fz_device* newCharDevice(fz_context* ctx, fz_rect bounds, TPdfCharBuffer* buffer);
