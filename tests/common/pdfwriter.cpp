/*
 * Renders pages of positioned text into a PDF through MuPDF. WriteTestPdf first turns each page
 * into a content stream and a table of font resource names using Qt types. It then creates a MuPDF
 * context and hands the prepared pages to writeDocument, which builds and saves the document
 * inside fz_try. TestPdfTextWidth measures strings with the same base-14 fonts, so callers can
 * align text as it will be drawn.
 */
#include "common/pdfwriter.h"

#include <QByteArray>
#include <QFile>
#include <QMap>

#include <cmath>
#include <cstring>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

namespace {

constexpr double kPi = 3.14159265358979323846;

QByteArray number(double value)
{
    // Uses fixed notation with four decimals, because content-stream numbers may not use
    // exponents.
    return QByteArray::number(value, 'f', 4);
}

// A PDF string literal in WinAnsi bytes.
QByteArray pdfString(const QString& text)
{
    QByteArray out = "(";
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '(' || u == ')' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            // Latin-1 characters from 0xA0 become three-digit octal escapes, so "é" (0xE9) becomes
            // \351; control characters and anything beyond 0xFF print as "?".
            out += '\\' + QByteArray::number(u, 8).rightJustified(3, '0');
        } else {
            out += '?';
        }
    }
    out += ')';
    return out;
}

QByteArray colourOperator(const std::vector<double>& colour)
{
    QByteArray out;
    for (double component : colour)
        out += number(component) + ' ';
    // One component selects gray (g), four select CMYK (k), and any other count, three in the
    // usual case, selects RGB (rg).
    switch (colour.size()) {
    case 1:
        return out + "g\n";
    case 4:
        return out + "k\n";
    default:
        return out + "rg\n";
    }
}

struct TRun {
    QString text;
    double offset;  // along the baseline from the text's start
};

// Splits a text into separately drawn runs: Whole keeps one run, GlyphByGlyph gives each non-space
// character its own run, and the remaining placement gives one run per space-separated word.
std::vector<TRun> runsOf(const TTestPdfText& text)
{
    std::vector<TRun> runs;
    if (text.placement == TTestPdfPlacement::Whole) {
        runs.push_back({text.text, 0});
        return runs;
    }
    double offset = 0;
    QString word;
    double wordStart = 0;
    for (QChar c : text.text) {
        const QString one(c);
        if (text.placement == TTestPdfPlacement::GlyphByGlyph) {
            if (c != u' ')
                runs.push_back({one, offset});
        } else if (c == u' ') {
            if (!word.isEmpty())
                runs.push_back({word, wordStart});
            word.clear();
        } else {
            if (word.isEmpty())
                wordStart = offset;
            word += c;
        }
        // Every character, spaces included, advances the offset by its width times
        // horizontalScale, so a word after "ab " starts at the scaled width of "ab ".
        offset += TestPdfTextWidth(one, text.size, text.font) * text.horizontalScale;
    }
    if (!word.isEmpty())
        runs.push_back({word, wordStart});
    return runs;
}

QByteArray contentOf(const TTestPdfPage& page, QMap<QString, QByteArray>& fonts)
{
    QByteArray content;
    for (const TTestPdfText& text : page.texts) {
        if (!fonts.contains(text.font))
            fonts.insert(text.font, "F" + QByteArray::number(fonts.size() + 1));
        const double angle = text.rotation * kPi / 180;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // y counts down from the top while PDF counts up from the bottom, so on an 800-high page a
        // y of 120 is a baseline of 680.
        const double baseline = page.height - text.y;
        for (const TRun& run : runsOf(text)) {
            // Each run is moved along the rotated baseline, so its offset shifts x and y together.
            const double x = text.x + run.offset * c;
            const double y = baseline + run.offset * s;
            content += "BT\n/" + fonts.value(text.font) + ' ' + number(text.size) + " Tf\n";
            content += colourOperator(text.colour);
            const double h = text.horizontalScale;
            // The text matrix rotates by the angle and stretches along the baseline by h; at 90
            // degrees it is [0 h -1 0 x y] and the text reads upward.
            content += number(h * c) + ' ' + number(h * s) + ' ' + number(-s) + ' ' + number(c) + ' ' + number(x)
                + ' ' + number(y) + " Tm\n";
            content += pdfString(run.text) + " Tj\nET\n";
        }
    }
    return content;
}

fz_context* newContext()
{
    return fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
}

// Base font name and resource name, both ready as C strings: nothing with
// a destructor may be created while MuPDF can longjmp.
using TFontNames = std::vector<std::pair<QByteArray, QByteArray>>;

pdf_obj* fontResources(fz_context* ctx, pdf_document* doc, const TFontNames& fonts)
{
    // The caller owns the returned dictionary, and each font dictionary is dropped here once
    // fontDict holds it.
    pdf_obj* resources = pdf_new_dict(ctx, doc, 1);
    pdf_obj* fontDict = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), int(fonts.size()));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        pdf_obj* font = pdf_add_new_dict(ctx, doc, 4);
        pdf_dict_put(ctx, font, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(ctx, font, PDF_NAME(Subtype), PDF_NAME(Type1));
        pdf_dict_put_name(ctx, font, PDF_NAME(BaseFont), fonts[i].first.constData());
        pdf_dict_put(ctx, font, PDF_NAME(Encoding), PDF_NAME(WinAnsiEncoding));
        pdf_dict_puts_drop(ctx, fontDict, fonts[i].second.constData(), font);
    }
    return resources;
}

struct TPreparedPage {
    fz_rect mediabox;
    int rotate;
    QByteArray content;
    TFontNames fonts;
};

bool writeDocument(fz_context* ctx, const std::vector<TPreparedPage>& pages, const char* path, const char* password)
{
    // doc and ok are volatile, and doc is registered with fz_var, so their values survive the
    // longjmp into fz_always and fz_catch.
    pdf_document* volatile doc = nullptr;
    volatile bool ok = true;
    fz_var(doc);
    fz_try(ctx)
    {
        doc = pdf_create_document(ctx);
        for (const TPreparedPage& prepared : pages) {
            pdf_obj* resources = fontResources(ctx, doc, prepared.fonts);
            fz_buffer* buffer = fz_new_buffer_from_copied_data(ctx,
                reinterpret_cast<const unsigned char*>(prepared.content.constData()),
                static_cast<size_t>(prepared.content.size()));
            // Pages are appended at the end (-1) in order, and the local references are dropped
            // once they have been passed on.
            pdf_obj* page = pdf_add_page(ctx, doc, prepared.mediabox, prepared.rotate, resources, buffer);
            fz_drop_buffer(ctx, buffer);
            pdf_drop_obj(ctx, resources);
            pdf_insert_page(ctx, doc, -1, page);
            pdf_drop_obj(ctx, page);
        }
        pdf_write_options options = pdf_default_write_options;
        // A non-empty password encrypts the file with AES-128 and serves as both user and owner
        // password, with every permission bit set.
        if (password != nullptr && password[0] != '\0') {
            options.do_encrypt = PDF_ENCRYPT_AES_128;
            options.permissions = -1;
            std::strncpy(options.upwd_utf8, password, sizeof options.upwd_utf8 - 1);
            std::strncpy(options.opwd_utf8, password, sizeof options.opwd_utf8 - 1);
        }
        pdf_save_document(ctx, doc, path, &options);
    }
    fz_always(ctx)
        pdf_drop_document(ctx, doc);
    fz_catch(ctx)
        ok = false;
    return ok;
}

double advanceOf(fz_context* ctx, const char* fontName, int unicode)
{
    // The advance is for a font size of 1, which TestPdfTextWidth scales; any MuPDF failure yields
    // 0.
    fz_font* volatile font = nullptr;
    volatile float advance = 0;
    fz_var(font);
    fz_try(ctx)
    {
        font = fz_new_base14_font(ctx, fontName);
        advance = fz_advance_glyph(ctx, font, fz_encode_character(ctx, font, unicode), 0);
    }
    fz_always(ctx)
        fz_drop_font(ctx, font);
    fz_catch(ctx)
        advance = 0;
    return advance;
}

}  // namespace

bool WriteTestPdf(const QString& path, const std::vector<TTestPdfPage>& pages, const QString& password)
{
    std::vector<TPreparedPage> prepared;
    for (const TTestPdfPage& page : pages) {
        TPreparedPage one {fz_make_rect(0, 0, float(page.width), float(page.height)), page.rotate, {}, {}};
        QMap<QString, QByteArray> fonts;
        // contentOf adds fonts as it meets them, so the font list is complete only after it
        // returns.
        one.content = contentOf(page, fonts);
        for (auto it = fonts.begin(); it != fonts.end(); ++it)
            one.fonts.emplace_back(it.key().toLatin1(), it.value());
        prepared.push_back(std::move(one));
    }
    fz_context* ctx = newContext();
    if (ctx == nullptr)
        return false;
    // An empty password reaches writeDocument as an empty C string and leaves the file
    // unencrypted.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray utf8 = password.toUtf8();
    const bool ok = writeDocument(ctx, prepared, file.constData(), utf8.constData());
    fz_drop_context(ctx);
    return ok;
}

double TestPdfTextWidth(const QString& text, double size, const QString& font)
{
    // Glyph advances of the standard fonts never change: look each up once.
    static QMap<QPair<QString, ushort>, double> advances;
    double width = 0;
    fz_context* ctx = nullptr;
    for (QChar c : text) {
        const QPair<QString, ushort> key(font, c.unicode());
        auto found = advances.find(key);
        if (found == advances.end()) {
            // A context is made only on a cache miss and is dropped before returning; a failed
            // lookup is cached as 0 as well.
            if (ctx == nullptr)
                ctx = newContext();
            if (ctx == nullptr)
                return 0;
            found = advances.insert(key, advanceOf(ctx, font.toLatin1().constData(), c.unicode()));
        }
        // Widths add per character: advances of 0.5 and 0.25 at size 10 give a width of 7.5.
        width += found.value() * size;
    }
    if (ctx != nullptr)
        fz_drop_context(ctx);
    return width;
}

bool WriteTestStatement(const QString& path, const std::vector<std::vector<QString>>& rows, const QString& password)
{
    // Headers sit at y 100 and rows start at 120, 14 points apart, in columns at x 50, 150 and
    // 450; each row needs at least three entries because at() is used.
    TTestPdfPage page;
    page.texts.push_back({QStringLiteral("Date"), 50, 100});
    page.texts.push_back({QStringLiteral("Description"), 150, 100});
    page.texts.push_back({QStringLiteral("Amount"), 450, 100});
    double y = 120;
    for (const std::vector<QString>& row : rows) {
        page.texts.push_back({row.at(0), 50, y});
        page.texts.push_back({row.at(1), 150, y});
        page.texts.push_back({row.at(2), 450, y});
        y += 14;
    }
    return WriteTestPdf(path, {page}, password);
}
