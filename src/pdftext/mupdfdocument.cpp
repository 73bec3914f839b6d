// The one file that talks to MuPDF. Every fz_try block lives in a function
// whose own locals are plain pointers and numbers: MuPDF unwinds with
// longjmp, which must never jump over a C++ object with a destructor. The
// results are copied into our own value types only after the block ends.

#include "pdftext/pdfdocument.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

namespace {

// MuPDF reports every repair of a damaged file on stderr by default; those
// reports mean nothing to a user converting a statement.
void ignoreMessage(void*, const char*)
{
}

fz_context* newContext()
{
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (ctx == nullptr)
        return nullptr;
    fz_set_error_callback(ctx, ignoreMessage, nullptr);
    fz_set_warning_callback(ctx, ignoreMessage, nullptr);
    fz_try(ctx)
        fz_register_document_handlers(ctx);
    fz_catch(ctx)
    {
        fz_drop_context(ctx);
        return nullptr;
    }
    return ctx;
}

// Opens the file as a PDF whatever its name ends with: a statement saved
// without an extension is still a statement.
fz_document* openPdf(fz_context* ctx, const char* path)
{
    fz_stream* volatile stream = nullptr;
    fz_document* volatile doc = nullptr;
    fz_var(stream);
    fz_var(doc);
    fz_try(ctx)
    {
        stream = fz_open_file(ctx, path);
        doc = fz_open_document_with_stream(ctx, "application/pdf", stream);
    }
    fz_always(ctx)
        fz_drop_stream(ctx, stream);
    fz_catch(ctx)
    {
        fz_drop_document(ctx, doc);
        return nullptr;
    }
    return doc;
}

// 1 needs a password, 0 does not, -1 the question itself failed.
int needsPassword(fz_context* ctx, fz_document* doc)
{
    volatile int result = -1;
    fz_try(ctx)
        result = fz_needs_password(ctx, doc) ? 1 : 0;
    fz_catch(ctx)
        result = -1;
    return result;
}

bool authenticate(fz_context* ctx, fz_document* doc, const char* password)
{
    volatile int ok = 0;
    fz_try(ctx)
        ok = fz_authenticate_password(ctx, doc, password);
    fz_catch(ctx)
        ok = 0;
    return ok != 0;
}

int countPages(fz_context* ctx, fz_document* doc)
{
    volatile int count = 0;
    fz_try(ctx)
        count = fz_count_pages(ctx, doc);
    fz_catch(ctx)
        count = 0;
    return count < 0 ? 0 : count;
}

int pageRotation(fz_context* ctx, fz_document* doc, int index)
{
    volatile int rotation = 0;
    fz_try(ctx)
    {
        pdf_document* pdf = pdf_document_from_fz_document(ctx, doc);
        if (pdf != nullptr) {
            pdf_obj* pageObj = pdf_lookup_page_obj(ctx, pdf, index);
            rotation = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Rotate)));
        }
    }
    fz_catch(ctx)
        rotation = 0;
    int degrees = rotation % 360;
    if (degrees < 0)
        degrees += 360;
    // Only quarter turns exist; anything else is ignored by viewers too.
    return degrees % 90 == 0 ? degrees : 0;
}

// Runs the page's content (annotations left out: the statement is the
// page itself) into a structured-text page. When the content breaks part
// way, what was read before the break is kept. The caller drops the result.
fz_stext_page* readPageText(fz_context* ctx, fz_document* doc, int index, fz_rect* bounds)
{
    fz_page* volatile page = nullptr;
    fz_stext_page* volatile text = nullptr;
    fz_device* volatile device = nullptr;
    fz_var(page);
    fz_var(text);
    fz_var(device);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        *bounds = fz_bound_page(ctx, page);
        text = fz_new_stext_page(ctx, *bounds);
        // Whitespace as drawn and no spaces guessed by MuPDF: word breaks are
        // decided from the geometry later, the same way for every producer.
        fz_stext_options options {};
        options.flags = FZ_STEXT_PRESERVE_WHITESPACE | FZ_STEXT_INHIBIT_SPACES;
        device = fz_new_stext_device(ctx, text, &options);
        fz_run_page_contents(ctx, page, device, fz_identity, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
        // A page that could not even be loaded has no text page at all.
        if (text == nullptr)
            return nullptr;
    }
    return text;
}

// The width of the font's space glyph in ems, 0 when the font has none.
double spaceAdvance(fz_context* ctx, fz_font* font)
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

// Quarter turns and ordinary page sizes never reach these limits; a value
// beyond them is damage and is clamped so later integer arithmetic stays
// defined.
constexpr double kCoordinateLimit = 1.0e7;

double saneCoordinate(float value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(static_cast<double>(value), -kCoordinateLimit, kCoordinateLimit);
}

TPdfPoint toPoint(fz_point p, const fz_rect& bounds)
{
    return {saneCoordinate(p.x - bounds.x0), saneCoordinate(p.y - bounds.y0)};
}

}  // namespace

struct TPdfDocument::TImpl {
    fz_context* ctx = nullptr;
    fz_document* doc = nullptr;

    ~TImpl()
    {
        close();
        if (ctx != nullptr)
            fz_drop_context(ctx);
    }

    void close()
    {
        if (doc != nullptr)
            fz_drop_document(ctx, doc);
        doc = nullptr;
    }
};

TPdfDocument::TPdfDocument()
    : m_impl(std::make_unique<TImpl>())
{
}

TPdfDocument::~TPdfDocument() = default;

TPdfOpenResult TPdfDocument::Open(const QString& fileName, const QString& password)
{
    Close();
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return TPdfOpenResult::Failed;
    if (m_impl->ctx == nullptr)
        m_impl->ctx = newContext();
    if (m_impl->ctx == nullptr)
        return TPdfOpenResult::Failed;

    const QByteArray path = QFile::encodeName(fileName);
    fz_document* doc = openPdf(m_impl->ctx, path.constData());
    if (doc == nullptr)
        return TPdfOpenResult::Failed;
    m_impl->doc = doc;

    const int needs = needsPassword(m_impl->ctx, doc);
    if (needs < 0) {
        Close();
        return TPdfOpenResult::Failed;
    }
    if (needs == 1) {
        const QByteArray utf8 = password.toUtf8();
        if (password.isEmpty() || !authenticate(m_impl->ctx, doc, utf8.constData())) {
            Close();
            return TPdfOpenResult::NeedsPassword;
        }
    }
    return TPdfOpenResult::Opened;
}

void TPdfDocument::Close()
{
    m_impl->close();
}

bool TPdfDocument::IsOpen() const
{
    return m_impl->doc != nullptr;
}

int TPdfDocument::PageCount() const
{
    if (m_impl->doc == nullptr)
        return 0;
    return countPages(m_impl->ctx, m_impl->doc);
}

std::optional<TPdfPageChars> TPdfDocument::PageChars(int number) const
{
    TPdfPageChars page;
    if (!ReadPageChars(number, page))
        return std::nullopt;
    return page;
}

bool TPdfDocument::ReadPageChars(int number, TPdfPageChars& page) const
{
    page.width = 0;
    page.height = 0;
    page.rotation = 0;
    page.chars.clear();
    fz_context* ctx = m_impl->ctx;
    fz_document* doc = m_impl->doc;
    if (doc == nullptr || number < 1 || number > PageCount())
        return false;

    fz_rect bounds = fz_empty_rect;
    const auto dropText = [ctx](fz_stext_page* text) { fz_drop_stext_page(ctx, text); };
    const std::unique_ptr<fz_stext_page, decltype(dropText)> text(
        readPageText(ctx, doc, number - 1, &bounds), dropText);
    if (text == nullptr)
        return false;

    page.width = saneCoordinate(bounds.x1 - bounds.x0);
    page.height = saneCoordinate(bounds.y1 - bounds.y0);
    page.rotation = pageRotation(ctx, doc, number - 1);

    std::unordered_map<fz_font*, double> spaceAdvances;
    for (fz_stext_block* block = text->first_block; block != nullptr; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line != nullptr; line = line->next) {
            for (fz_stext_char* ch = line->first_char; ch != nullptr; ch = ch->next) {
                TPdfChar out;
                out.code = ch->c < 0 ? 0xFFFD : static_cast<char32_t>(ch->c);
                out.fontId = reinterpret_cast<std::uintptr_t>(ch->font);
                out.size = std::isfinite(ch->size) ? std::fabs(ch->size) : 0;
                out.rgb = static_cast<std::uint32_t>(ch->color) & 0xFFFFFFu;
                out.quad = {toPoint(ch->quad.ll, bounds), toPoint(ch->quad.lr, bounds),
                            toPoint(ch->quad.ul, bounds), toPoint(ch->quad.ur, bounds)};
                out.direction = {saneCoordinate(line->dir.x), saneCoordinate(line->dir.y)};
                if (ch->font != nullptr) {
                    auto found = spaceAdvances.find(ch->font);
                    if (found == spaceAdvances.end())
                        found = spaceAdvances.emplace(ch->font, spaceAdvance(ctx, ch->font)).first;
                    out.spaceAdvance = found->second;
                }
                page.chars.push_back(out);
            }
        }
    }
    return true;
}
