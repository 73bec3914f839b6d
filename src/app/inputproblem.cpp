#include "app/inputproblem.h"

#include "pdftext/pdfdocument.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Readers accept the "%PDF-" mark anywhere in the first kilobyte (some
// producers put a few bytes of junk before it).
constexpr qint64 kHeadBytes = 1024;

bool looksLikeImage(const QByteArray& head)
{
    static const QByteArray magics[] = {QByteArray("\x89PNG", 4), QByteArray("\xFF\xD8\xFF", 3), QByteArray("GIF8", 4),
                                        QByteArray("II*\0", 4), QByteArray("MM\0*", 4), QByteArray("BM", 2)};
    for (const QByteArray& magic : magics) {
        if (head.startsWith(magic))
            return true;
    }
    return head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

bool looksLikeHtml(const QByteArray& head)
{
    // Leading blanks and a byte-order mark come before the first tag.
    QByteArray text = head.left(512).trimmed().toLower();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.mid(3).trimmed();
    return text.startsWith("<!doctype html") || text.startsWith("<html") || text.startsWith("<head")
           || text.startsWith("<body") || (text.startsWith("<?xml") && text.contains("<html"))
           || (text.startsWith("<!--") && text.contains("<html"));
}

// The last "startxref" of the file and the offset it names; producers,
// mail gateways and padding may put any amount of other bytes after the
// end, so the whole file is searched from its end, a block at a time.
constexpr qint64 kSearchBlock = 64 * 1024;
const QByteArray kStartXref = QByteArrayLiteral("startxref");

std::optional<qint64> lastStartXref(QFile& file)
{
    const qint64 size = file.size();
    qint64 blockEnd = size;
    while (blockEnd > 0) {
        // Blocks overlap by the keyword's length so that none is split.
        const qint64 blockStart = std::max<qint64>(0, blockEnd - kSearchBlock);
        const qint64 readEnd = std::min<qint64>(size, blockEnd + kStartXref.size());
        if (!file.seek(blockStart))
            return std::nullopt;
        const QByteArray block = file.read(readEnd - blockStart);
        const qsizetype at = block.lastIndexOf(kStartXref);
        if (at >= 0) {
            const QByteArray after = block.mid(at + kStartXref.size(), 32).trimmed();
            qsizetype digits = 0;
            while (digits < after.size() && std::isdigit(static_cast<unsigned char>(after[digits])))
                ++digits;
            bool ok = false;
            const qint64 offset = after.left(digits).toLongLong(&ok);
            return ok ? std::optional<qint64>(offset) : std::nullopt;
        }
        blockEnd = blockStart;
    }
    return std::nullopt;
}

// A complete PDF ends its last revision with "startxref", the offset of a
// cross-reference table or stream, and "%%EOF"; a download cut short lacks
// them and the reader would repair the rest, giving the first pages'
// transactions as if they were all.
bool startsCrossReference(QFile& file, qint64 offset)
{
    if (offset <= 0 || offset >= file.size() || !file.seek(offset))
        return false;
    const QByteArray target = file.read(32).trimmed();
    // A table begins "xref"; a stream is an object, "12 0 obj".
    return target.startsWith("xref") || (!target.isEmpty() && std::isdigit(static_cast<unsigned char>(target[0])));
}

bool hasCrossReferenceAtEnd(QFile& file, qint64 headerAt)
{
    const std::optional<qint64> offset = lastStartXref(file);
    // Offsets count from the "%PDF-" mark in files with bytes before it.
    return offset.has_value() && (startsCrossReference(file, *offset) || startsCrossReference(file, *offset + headerAt));
}

// Every page the page tree promises loads. A protected file is checked
// once it is opened with its password.
bool promisedPagesLoad(const QString& fileName)
{
    TPdfDocument document;
    switch (document.Open(fileName)) {
    case TPdfOpenResult::Failed: return false;
    case TPdfOpenResult::NeedsPassword: return true;
    case TPdfOpenResult::Opened: break;
    }
    const int pages = document.PageCount();
    for (int number = 1; number <= pages; ++number) {
        if (!document.PageLoads(number))
            return false;
    }
    return pages > 0;
}

bool pageHasText(const TPdfPageChars& page)
{
    for (const TPdfChar& c : page.chars) {
        if (c.code > U' ' && c.code != 0xFFFD)
            return true;
    }
    return false;
}

}  // namespace

TInputProblem CheckInputFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return TInputProblem::Missing;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return TInputProblem::Unreadable;
    const QByteArray head = file.read(kHeadBytes);
    if (head.isEmpty())
        return file.size() == 0 ? TInputProblem::Empty : TInputProblem::Unreadable;
    if (const qsizetype headerAt = head.indexOf("%PDF-"); headerAt >= 0)
        return hasCrossReferenceAtEnd(file, headerAt) && promisedPagesLoad(fileName) ? TInputProblem::None
                                                                            : TInputProblem::Damaged;
    if (looksLikeHtml(head))
        return TInputProblem::HtmlPage;
    if (looksLikeImage(head))
        return TInputProblem::Image;
    return TInputProblem::NotPdf;
}

TInputProblem ExplainEmptyResult(const QString& fileName, bool passwordGiven, const QString& password)
{
    TPdfDocument document;
    switch (document.Open(fileName, password)) {
    case TPdfOpenResult::Failed: return TInputProblem::Damaged;
    case TPdfOpenResult::NeedsPassword:
        return passwordGiven ? TInputProblem::PasswordWrong : TInputProblem::PasswordNeeded;
    case TPdfOpenResult::Opened: break;
    }
    const int pages = document.PageCount();
    if (pages <= 0)
        return TInputProblem::Damaged;
    bool unreadablePage = false;
    TPdfPageChars page;
    for (int number = 1; number <= pages; ++number) {
        if (!document.ReadPageChars(number, page))
            unreadablePage = true;
        else if (pageHasText(page))
            return TInputProblem::NoTable;
    }
    // No text at all: pages that would not load mean a broken file, pages
    // that loaded empty mean pictures of pages.
    return unreadablePage ? TInputProblem::Damaged : TInputProblem::Scanned;
}

QString InputProblemText(TInputProblem problem)
{
    switch (problem) {
    case TInputProblem::None: return {};
    case TInputProblem::Missing: return QStringLiteral("no such file");
    case TInputProblem::Unreadable: return QStringLiteral("the file cannot be read");
    case TInputProblem::Empty: return QStringLiteral("not a PDF: the file is empty");
    case TInputProblem::HtmlPage: return QStringLiteral("not a PDF: it is a web page (HTML); download the statement again");
    case TInputProblem::Image: return QStringLiteral("not a PDF: it is an image");
    case TInputProblem::NotPdf: return QStringLiteral("not a PDF file");
    case TInputProblem::Damaged: return QStringLiteral("damaged PDF: the file is incomplete or broken; download it again");
    case TInputProblem::Scanned: return QStringLiteral("no text in this PDF: it looks like a scanned image");
    case TInputProblem::PasswordNeeded: return QStringLiteral("the PDF is protected by a password, and none was given");
    case TInputProblem::PasswordWrong: return QStringLiteral("the password given does not open this PDF");
    case TInputProblem::NoTable: return QStringLiteral("no transaction table found");
    case TInputProblem::ScanWithoutTransactions:
        return QStringLiteral("a scanned image: OCR read it but found no transactions");
    case TInputProblem::OcrUnavailable:
        return QStringLiteral("a scanned image, and OCR cannot read it: its language data is not installed "
                              "(install tesseract-ocr-eng)");
    }
    return {};
}

quint16 InputProblemTextKey(TInputProblem problem)
{
    switch (problem) {
    case TInputProblem::None: return 0;
    case TInputProblem::Missing: return 10502;
    case TInputProblem::Unreadable: return 10503;
    case TInputProblem::Empty: return 10504;
    case TInputProblem::HtmlPage: return 10505;
    case TInputProblem::Image: return 10506;
    case TInputProblem::NotPdf: return 10507;
    case TInputProblem::Damaged: return 10508;
    case TInputProblem::Scanned: return 10509;
    case TInputProblem::PasswordNeeded: return 10510;
    case TInputProblem::PasswordWrong: return 10511;
    case TInputProblem::NoTable: return 10512;
    case TInputProblem::ScanWithoutTransactions: return 10800;
    case TInputProblem::OcrUnavailable: return 10801;
    }
    return 0;
}
