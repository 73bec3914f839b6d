#pragma once
// A second look at the print the engine's page layout passed over. The
// layout analysis now and then drops a whole column of a table (a column
// of dates or of amounts standing apart, with its title) as if it were a
// picture; its words are then missing from the page. What is left of the
// page's ink once every word read is blanked out is grouped into lines, and
// every group of the height of the page's print is read as one line.
//
// Like ocrengine.cpp this file talks to Tesseract and Leptonica directly;
// nothing of either leaves the module.

#include "ocr/ocrtypes.h"

#include <atomic>

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

// Adds to page the words read in the parts of image (the page as it was
// read, 8-bit grey) that hold print of the page's letter height and no word
// of page. binary is the engine's black-and-white version of image (1 bit,
// same size; ink is 1). api is ready for recognition and is left cleared.
// New words get line numbers after the page's last.
void ReadLeftoverPrint(tesseract::TessBaseAPI& api, Pix* image, Pix* binary, const std::atomic<bool>* cancel,
                       TOcrPage& page);
