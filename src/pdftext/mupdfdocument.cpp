// With mupdfchardevice.cpp, the only code that talks to MuPDF. Every fz_try
// block lives in a function whose own locals are plain pointers and numbers:
// MuPDF unwinds with longjmp, which must never jump over a C++ object with a
// destructor. The results are copied into our own value types only after
// the block ends.

#include "pdftext/pdfdocument.h"

#include "pdftext/mupdfchardevice.h"
#include "pdftext/mupdfpagerender.h"
#include "pdftext/ownerpassword.h"

#include <QFile>

#include <cstring>
#include <memory>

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

// The standard security handler's /R, /Length and /O; false when the file
// has no such dictionary. owner receives at most 48 bytes.
bool readStandardEncryption(fz_context* ctx, fz_document* doc, int* revision, int* lengthBits,
    unsigned char* owner, int* ownerLength)
{
    volatile bool found = false;
    fz_try(ctx)
    {
        pdf_document* pdf = pdf_document_from_fz_document(ctx, doc);
        pdf_obj* encrypt = pdf != nullptr ? pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Encrypt)) : nullptr;
        if (encrypt != nullptr && pdf_name_eq(ctx, pdf_dict_get(ctx, encrypt, PDF_NAME(Filter)), PDF_NAME(Standard))) {
            *revision = pdf_to_int(ctx, pdf_dict_get(ctx, encrypt, PDF_NAME(R)));
            pdf_obj* length = pdf_dict_get(ctx, encrypt, PDF_NAME(Length));
            // Absent, it is 40 bits, but 128 where crypt filters (revision 4) hold it.
            *lengthBits = pdf_is_int(ctx, length) ? pdf_to_int(ctx, length) : (*revision >= 4 ? 128 : 40);
            size_t size = 0;
            const char* bytes = pdf_to_string(ctx, pdf_dict_get(ctx, encrypt, PDF_NAME(O)), &size);
            *ownerLength = static_cast<int>(size < 48 ? size : 48);
            memcpy(owner, bytes, static_cast<size_t>(*ownerLength));
            found = true;
        }
    }
    fz_catch(ctx)
        found = false;
    return found;
}

// Files protected only against printing or copying have an empty owner
// password; readers open them without asking, and so do we by reading the
// user password back from the encryption dictionary.
bool authenticateEmptyOwner(fz_context* ctx, fz_document* doc)
{
    int revision = 0;
    int lengthBits = 0;
    unsigned char owner[48] = {};
    int ownerLength = 0;
    if (!readStandardEncryption(ctx, doc, &revision, &lengthBits, owner, &ownerLength))
        return false;
    const TStandardEncryption encryption {revision, lengthBits,
        QByteArray(reinterpret_cast<const char*>(owner), ownerLength)};
    const std::optional<QByteArray> user = UserPasswordFromEmptyOwner(encryption);
    if (!user.has_value())
        return false;
    const std::optional<QByteArray> utf8 = PdfDocBytesAsUtf8(*user);
    return utf8.has_value() && authenticate(ctx, doc, utf8->constData());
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

bool loadPage(fz_context* ctx, fz_document* doc, int index)
{
    fz_page* volatile page = nullptr;
    volatile bool loaded = false;
    fz_var(page);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        loaded = true;
    }
    fz_always(ctx)
        fz_drop_page(ctx, page);
    fz_catch(ctx)
        loaded = false;
    return loaded;
}

// Runs the page's content (annotations left out: the statement is the
// page itself) into chars. When the content breaks part way, what was read
// before the break is kept. False when the page cannot even be loaded.
bool readPageChars(fz_context* ctx, fz_document* doc, int index, fz_rect* bounds, TPdfCharBuffer* chars)
{
    fz_page* volatile page = nullptr;
    fz_device* volatile device = nullptr;
    volatile bool loaded = false;
    fz_var(page);
    fz_var(device);
    fz_var(loaded);
    chars->count = 0;
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        *bounds = fz_bound_page(ctx, page);
        device = newCharDevice(ctx, *bounds, chars);
        loaded = true;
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
    }
    return loaded;
}

}  // namespace

struct TPdfDocument::TImpl {
    fz_context* ctx = nullptr;
    fz_document* doc = nullptr;
    // The characters of the page read last; its storage serves every page.
    TPdfCharBuffer chars;

    ~TImpl()
    {
        close();
        if (ctx != nullptr) {
            dropCharBuffer(ctx, &chars);
            fz_drop_context(ctx);
        }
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
        const bool opened = password.isEmpty() ? authenticateEmptyOwner(m_impl->ctx, doc)
                                               : authenticate(m_impl->ctx, doc, utf8.constData());
        if (!opened) {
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

bool TPdfDocument::PageLoads(int number) const
{
    if (m_impl->doc == nullptr || number < 1 || number > PageCount())
        return false;
    return loadPage(m_impl->ctx, m_impl->doc, number - 1);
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
    TPdfCharBuffer& chars = m_impl->chars;
    if (!readPageChars(ctx, doc, number - 1, &bounds, &chars))
        return false;

    page.width = saneCoordinate(bounds.x1 - bounds.x0);
    page.height = saneCoordinate(bounds.y1 - bounds.y0);
    page.rotation = pageRotation(ctx, doc, number - 1);
    page.chars.assign(chars.chars, chars.chars + chars.count);
    return true;
}

TPdfPageImages TPdfDocument::PageImages(int number) const
{
    if (m_impl->doc == nullptr || number < 1 || number > PageCount())
        return {};
    return MuPdfPageImages(m_impl->ctx, m_impl->doc, number - 1);
}

bool TPdfDocument::RenderPageGrey(int number, double dpi, double maxPixels, TGreyBitmap& bitmap) const
{
    bitmap = TGreyBitmap();
    if (m_impl->doc == nullptr || number < 1 || number > PageCount())
        return false;
    return MuPdfRenderGrey(m_impl->ctx, m_impl->doc, number - 1, dpi, maxPixels, bitmap);
}
