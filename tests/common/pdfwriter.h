#pragma once
// Writes small PDF files from positioned strings, so that tests run the
// real text extraction on real files. The files use the standard fonts
// (not embedded) with WinAnsi encoding: characters outside Latin-1 are
// written as "?".

#include <QString>

#include <vector>

enum class TTestPdfPlacement {
    Whole,         // one string per text
    WordByWord,    // one string per word, each placed at its own position
    GlyphByGlyph,  // one string per character, spaces left out entirely
};

struct TTestPdfText {
    QString text;
    double x = 0;     // start of the baseline, points from the page's left edge
    double y = 0;     // baseline, points from the page's top edge
    double size = 10;
    QString font = QStringLiteral("Helvetica");  // a standard font name
    // Fill colour: 1 component (grey), 3 (RGB) or 4 (CMYK), each 0 to 1.
    std::vector<double> colour {0};
    double rotation = 0;  // degrees, counter-clockwise around (x, y)
    // Horizontal scaling of the glyphs (1 = as designed): squeezes the
    // text without changing its height.
    double horizontalScale = 1;
    TTestPdfPlacement placement = TTestPdfPlacement::Whole;
};

struct TTestPdfPage {
    double width = 612;
    double height = 792;
    int rotate = 0;  // the page's /Rotate
    std::vector<TTestPdfText> texts;
};

// Writes the pages; with a password the file is encrypted (AES) and needs it
// to be opened. False when MuPDF refuses.
bool WriteTestPdf(const QString& path, const std::vector<TTestPdfPage>& pages, const QString& password = QString());

// A statement the parser reads: a "Date / Description / Amount" header row,
// then one row per entry ("date", "payee", "amount"), on one page.
bool WriteTestStatement(const QString& path, const std::vector<std::vector<QString>>& rows,
                        const QString& password = QString());

// The advance width in points of text set in a standard font.
double TestPdfTextWidth(const QString& text, double size, const QString& font = QStringLiteral("Helvetica"));
