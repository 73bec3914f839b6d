// Follows MuPDF's structured-text device character by character, so that
// each character gets the same code, box, size, colour and line direction:
// ligatures split into their letters, a glyph drawn twice in place (fake
// bold) kept once, a text object drawn twice in a row (fill, then stroke)
// read once, whitespace kept as drawn and no spaces invented. What it leaves
// out is the grouping into blocks and lines, of which only the direction of
// the line a character joins is kept.
//
// Everything here runs inside MuPDF's error handling and may be unwound with
// longjmp: no C++ object with a destructor lives in these functions.

#include "pdftext/mupdfchardevice.h"

#include <algorithm>
#include <cmath>
#include <cfloat>
#include <cstring>

extern "C" {
#include <mupdf/ucdn.h>
}

namespace {

// Quarter turns and ordinary page sizes never reach these limits; a value
// beyond them is damage and is clamped so later integer arithmetic stays
// defined.
constexpr double kCoordinateLimit = 1.0e7;

constexpr float kSameLineOffset = 0.8f;    // off the baseline by less than this (in sizes): same line
constexpr float kInLineMotion = 0.15f;     // a smaller step along the line starts no new line
constexpr float kNewLineMotion = 0.8f;     // a larger step along the line starts a new line

// Up to this many fonts per page keep their space width at hand; further
// fonts are asked each time, which is only slower.
constexpr int kCachedFonts = 16;

struct TFontSpace {
    fz_font* font;
    double advance;
};

struct TCharDevice {
    fz_device super;  // first, so MuPDF's fz_device* is ours
    TPdfCharBuffer* buffer;
    fz_rect bounds;
    const fz_text* lastText;
    int color;
    int currentDirection;  // 1 left to right, -1 right to left, 0 unknown
    int lastChar;
    fz_point pen;  // where the last character ended
    int hasLine;
    int lineWmode;
    fz_point lineDirection;
    TFontSpace fontSpaces[kCachedFonts];
    int fontSpaceCount;
};

int directionFromBidiClass(int bidiClass, int current)
{
    switch (bidiClass) {
    case UCDN_BIDI_CLASS_L:
        return 1;
    case UCDN_BIDI_CLASS_R:
    case UCDN_BIDI_CLASS_AL:
        return -1;
    case UCDN_BIDI_CLASS_EN:
    case UCDN_BIDI_CLASS_ES:
    case UCDN_BIDI_CLASS_ET:
    case UCDN_BIDI_CLASS_AN:
    case UCDN_BIDI_CLASS_CS:
    case UCDN_BIDI_CLASS_NSM:
    case UCDN_BIDI_CLASS_BN:
    case UCDN_BIDI_CLASS_B:
    case UCDN_BIDI_CLASS_S:
    case UCDN_BIDI_CLASS_WS:
    case UCDN_BIDI_CLASS_ON:
        return current;
    default:
        return 0;
    }
}

TPdfPoint toPoint(fz_point p, const fz_rect& bounds)
{
    return {saneCoordinate(p.x - bounds.x0), saneCoordinate(p.y - bounds.y0)};
}

// The width of the font's space glyph in ems, 0 when the font has none.
double measureSpace(fz_context* ctx, fz_font* font)
{
    volatile float advance = 0;
    fz_try(ctx)
    {
        const int glyph = fz_encode_character(ctx, font, ' ');
        if (glyph > 0)
            advance = fz_advance_glyph(ctx, font, glyph, 0);
    }
    fz_catch(ctx)
        advance = 0;
    const double result = advance;
    return std::isfinite(result) && result > 0 ? result : 0;
}

double spaceAdvance(fz_context* ctx, TCharDevice* dev, fz_font* font)
{
    if (font == nullptr)
        return 0;
    for (int i = 0; i < dev->fontSpaceCount; ++i) {
        if (dev->fontSpaces[i].font == font)
            return dev->fontSpaces[i].advance;
    }
    const double advance = measureSpace(ctx, font);
    if (dev->fontSpaceCount < kCachedFonts)
        dev->fontSpaces[dev->fontSpaceCount++] = {font, advance};
    return advance;
}

TPdfChar* appendChar(fz_context* ctx, TPdfCharBuffer* buffer)
{
    if (buffer->count == buffer->capacity) {
        const std::size_t capacity = buffer->capacity == 0 ? 1024 : buffer->capacity * 2;
        buffer->chars = static_cast<TPdfChar*>(fz_realloc(ctx, buffer->chars, capacity * sizeof(TPdfChar)));
        buffer->capacity = capacity;
    }
    return &buffer->chars[buffer->count++];
}

// Records one character whose advance runs from p to q along the line.
void record(fz_context* ctx, TCharDevice* dev, fz_font* font, int c, fz_matrix trm, float size, fz_point p,
            fz_point q)
{
    fz_point ascent;
    fz_point descent;
    if (dev->lineWmode == 0) {
        ascent = fz_make_point(0, fz_font_ascender(ctx, font));
        descent = fz_make_point(0, fz_font_descender(ctx, font));
    } else {
        const fz_rect box = fz_font_bbox(ctx, font);
        ascent = fz_make_point(box.x1, 0);
        descent = fz_make_point(box.x0, 0);
    }
    ascent = fz_transform_vector(ascent, trm);
    descent = fz_transform_vector(descent, trm);
    const double space = spaceAdvance(ctx, dev, font);

    TPdfChar* out = appendChar(ctx, dev->buffer);
    std::memset(static_cast<void*>(out), 0, sizeof *out);
    out->code = c < 0 ? 0xFFFD : static_cast<char32_t>(c);
    out->fontId = reinterpret_cast<std::uintptr_t>(font);
    out->size = std::isfinite(size) ? std::fabs(size) : 0;
    out->spaceAdvance = space;
    out->rgb = static_cast<std::uint32_t>(dev->color) & 0xFFFFFFu;
    const fz_rect& b = dev->bounds;
    out->quad[0] = toPoint(fz_make_point(p.x + descent.x, p.y + descent.y), b);
    out->quad[1] = toPoint(fz_make_point(q.x + descent.x, q.y + descent.y), b);
    out->quad[2] = toPoint(fz_make_point(p.x + ascent.x, p.y + ascent.y), b);
    out->quad[3] = toPoint(fz_make_point(q.x + ascent.x, q.y + ascent.y), b);
    out->direction = {saneCoordinate(dev->lineDirection.x), saneCoordinate(dev->lineDirection.y)};
}

// Decides whether a character at p continues the current line or starts a
// new one, the way the structured-text device groups lines (the direction
// a character reports is that of its line).
bool startsNewLine(const TCharDevice* dev, fz_point p, fz_point unitDirection, float size)
{
    const fz_point delta = fz_make_point(p.x - dev->pen.x, p.y - dev->pen.y);
    const float spacing = unitDirection.x * delta.x + unitDirection.y * delta.y;
    const float baseOffset = -unitDirection.y * delta.x + unitDirection.x * delta.y;
    if (std::fabs(baseOffset) >= size * kSameLineOffset)
        return true;
    if (dev->currentDirection < 0)
        return false;
    if (std::fabs(spacing) < size * kInLineMotion)
        return false;
    return std::fabs(spacing) > size * kNewLineMotion;
}

void addChar(fz_context* ctx, TCharDevice* dev, fz_font* font, int c, int glyph, fz_matrix trm, float advance,
             int wmode)
{
    dev->currentDirection = directionFromBidiClass(ucdn_get_bidi_class(c), dev->currentDirection);

    fz_point direction = wmode == 0 ? fz_make_point(1, 0) : fz_make_point(0, -1);
    direction = fz_transform_vector(direction, trm);
    const fz_point unitDirection = fz_normalize_vector(direction);
    const float size = fz_matrix_expansion(trm);

    fz_point p;
    fz_point q;
    if (wmode == 0) {
        p = fz_make_point(trm.e, trm.f);
        q = fz_make_point(trm.e + advance * direction.x, trm.f + advance * direction.y);
    } else {
        p = fz_make_point(trm.e - advance * direction.x, trm.f - advance * direction.y);
        q = fz_make_point(trm.e, trm.f);
    }

    // A character of a cluster without a glyph of its own sits where the
    // pen stands and moves nothing.
    if (dev->hasLine && glyph < 0) {
        record(ctx, dev, font, c, trm, size, dev->pen, dev->pen);
        dev->lastChar = c;
        return;
    }

    bool newLine = true;
    const bool sameKindOfLine = dev->hasLine && dev->lineWmode == wmode
                                && unitDirection.x * dev->lineDirection.x + unitDirection.y * dev->lineDirection.y
                                       >= 0.999f;
    if (sameKindOfLine) {
        // Fake bold: the same character drawn again where it already is.
        if (std::fabs(q.x - dev->pen.x) < FLT_EPSILON && std::fabs(q.y - dev->pen.y) < FLT_EPSILON
            && c == dev->lastChar)
            return;
        newLine = startsNewLine(dev, p, unitDirection, size);
    }
    if (newLine) {
        dev->hasLine = 1;
        dev->lineWmode = wmode;
        dev->lineDirection = unitDirection;
    }

    record(ctx, dev, font, c, trm, size, p, q);
    dev->lastChar = c;
    dev->pen = q;
}

// Ligatures reach the page as their letters: the first letter takes the
// glyph and its advance, the others sit at its end.
void addUnicode(fz_context* ctx, TCharDevice* dev, fz_font* font, int c, int glyph, fz_matrix trm, float advance,
                int wmode)
{
    // One character drawn with several glyphs: only the first one counts.
    if (c == -1)
        return;
    const char* letters = nullptr;
    switch (c) {
    case 0xFB00: letters = "ff"; break;
    case 0xFB01: letters = "fi"; break;
    case 0xFB02: letters = "fl"; break;
    case 0xFB03: letters = "ffi"; break;
    case 0xFB04: letters = "ffl"; break;
    case 0xFB05:
    case 0xFB06: letters = "st"; break;
    default: break;
    }
    if (letters == nullptr) {
        addChar(ctx, dev, font, c, glyph, trm, advance, wmode);
        return;
    }
    addChar(ctx, dev, font, letters[0], glyph, trm, advance, wmode);
    for (const char* letter = letters + 1; *letter != '\0'; ++letter)
        addChar(ctx, dev, font, *letter, -1, trm, 0, wmode);
}

void addSpan(fz_context* ctx, TCharDevice* dev, const fz_text_span* span, fz_matrix ctm)
{
    if (span->len == 0)
        return;
    fz_matrix tm = span->trm;
    for (int i = 0; i < span->len; ++i) {
        const fz_text_item& item = span->items[i];
        tm.e = item.x;
        tm.f = item.y;
        const fz_matrix trm = fz_concat(tm, ctm);
        const float advance = item.gid >= 0 ? fz_advance_glyph(ctx, span->font, item.gid, span->wmode) : 0;
        addUnicode(ctx, dev, span->font, item.ucs, item.gid, trm, advance, span->wmode);
    }
}

int rgbOf(fz_context* ctx, fz_colorspace* colorspace, const float* color)
{
    if (colorspace == nullptr || color == nullptr)
        return 0;
    float rgb[3] = {0, 0, 0};
    fz_convert_color(ctx, colorspace, color, fz_device_rgb(ctx), rgb, nullptr, fz_default_color_params);
    int result = 0;
    for (const float component : rgb) {
        const float scaled = component * 255;
        const int value = std::isfinite(scaled) ? (scaled <= 0 ? 0 : (scaled >= 255 ? 255 : int(scaled))) : 0;
        result = (result << 8) | value;
    }
    return result;
}

// Every way of showing text counts, including clipping and invisible text
// (a scanned statement's text layer is invisible). The same text object
// shown twice in a row (filled, then stroked) is read once.
void addText(fz_context* ctx, fz_device* device, const fz_text* text, fz_matrix ctm, int color)
{
    TCharDevice* dev = reinterpret_cast<TCharDevice*>(device);
    if (text == dev->lastText)
        return;
    dev->color = color;
    for (const fz_text_span* span = text->head; span != nullptr; span = span->next)
        addSpan(ctx, dev, span, ctm);
    fz_drop_text(ctx, dev->lastText);
    dev->lastText = fz_keep_text(ctx, text);
}

void fillText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_colorspace* colorspace,
              const float* color, float, fz_color_params)
{
    const TCharDevice* self = reinterpret_cast<TCharDevice*>(dev);
    if (text == self->lastText)
        return;
    addText(ctx, dev, text, ctm, rgbOf(ctx, colorspace, color));
}

void strokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state*, fz_matrix ctm,
                fz_colorspace* colorspace, const float* color, float, fz_color_params)
{
    const TCharDevice* self = reinterpret_cast<TCharDevice*>(dev);
    if (text == self->lastText)
        return;
    addText(ctx, dev, text, ctm, rgbOf(ctx, colorspace, color));
}

void clipText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_rect)
{
    addText(ctx, dev, text, ctm, 0);
}

void clipStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state*, fz_matrix ctm,
                    fz_rect)
{
    addText(ctx, dev, text, ctm, 0);
}

void ignoreText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm)
{
    addText(ctx, dev, text, ctm, 0);
}

void dropDevice(fz_context* ctx, fz_device* device)
{
    TCharDevice* dev = reinterpret_cast<TCharDevice*>(device);
    fz_drop_text(ctx, dev->lastText);
    dev->lastText = nullptr;
}

}  // namespace

double saneCoordinate(float value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(static_cast<double>(value), -kCoordinateLimit, kCoordinateLimit);
}

void dropCharBuffer(fz_context* ctx, TPdfCharBuffer* buffer)
{
    fz_free(ctx, buffer->chars);
    *buffer = TPdfCharBuffer {};
}

fz_device* newCharDevice(fz_context* ctx, fz_rect bounds, TPdfCharBuffer* buffer)
{
    TCharDevice* dev = fz_new_derived_device(ctx, TCharDevice);
    dev->super.drop_device = dropDevice;
    dev->super.fill_text = fillText;
    dev->super.stroke_text = strokeText;
    dev->super.clip_text = clipText;
    dev->super.clip_stroke_text = clipStrokeText;
    dev->super.ignore_text = ignoreText;
    dev->buffer = buffer;
    dev->bounds = bounds;
    dev->lastText = nullptr;
    dev->color = 0;
    dev->currentDirection = 1;
    dev->lastChar = ' ';
    dev->pen = fz_make_point(0, 0);
    dev->hasLine = 0;
    dev->lineWmode = 0;
    dev->lineDirection = fz_make_point(1, 0);
    dev->fontSpaceCount = 0;
    return &dev->super;
}
