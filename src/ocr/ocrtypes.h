#pragma once
// The plain values the OCR engine takes and gives. Nothing of the engine or
// its image library shows through: a page goes in as a greyscale bitmap and
// comes out as words with boxes and confidences.

#include <QString>

#include <cstdint>
#include <vector>

// One page drawn in 8-bit grey, one byte a pixel, rows top to bottom with no
// padding (0 black, 255 white). dpi is the resolution it was drawn at.
struct TGreyBitmap {
    int width = 0;
    int height = 0;
    double dpi = 0;
    std::vector<std::uint8_t> pixels;  // width * height bytes

    bool IsValid() const
    {
        return width > 0 && height > 0 && dpi > 0
            && pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

// A box in pixels of the bitmap the words were read from, origin top-left,
// Y down; right and bottom exclusive.
struct TPixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One word as read. baseline is the pixel row the letters of its line stand
// on at the word (descenders go below it); line numbers the printed line
// the word belongs to, counting from 0 in reading order.
struct TOcrWord {
    QString text;
    TPixelBox box;
    int baseline = 0;
    int line = 0;
    float confidence = 0;  // 0 to 100, the engine's own
    // In a block printed at a right angle to the page's text (up the
    // margin): no part of the page's print (ocrturnedwords.h).
    bool turned = false;
};

// What reading one page gave. Word boxes are in the page as it was read:
// turned upright (rotation, in quarter turns the bitmap was turned
// clockwise) and straightened (skew, the degrees it was turned back by).
// width and height are that bitmap's, at the same dpi.
struct TOcrPage {
    std::vector<TOcrWord> words;
    int width = 0;
    int height = 0;
    int rotation = 0;
    double skew = 0;
    bool cancelled = false;
};
