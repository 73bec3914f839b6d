#include "pdftext/pdf2extractor.h"

#include "pdftext/pageassembler.h"
#include "pdftext/pdfdocument.h"
#include "pdftext/textblocks.h"
#include "pdftext/textpage.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

#include <cmath>
#include <exception>
#include <limits>

Q_LOGGING_CATEGORY(lcExtractor, "brisvel.pdftext.extractor", QtWarningMsg)

namespace {

TPdfPasswordPrompt& passwordPrompt()
{
    static TPdfPasswordPrompt prompt;
    return prompt;
}

// Page sizes are whole points, halves rounded to even.
int wholePoints(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool openWithPassword(TPdfDocument& document, const QString& fileName)
{
    const TPdfOpenResult first = document.Open(fileName);
    if (first == TPdfOpenResult::Opened)
        return true;
    if (first != TPdfOpenResult::NeedsPassword)
        return false;

    const TPdfPasswordPrompt& prompt = passwordPrompt();
    if (!prompt) {
        QTextStream(stderr) << fileName << ": the file is password-protected" << Qt::endl;
        return false;
    }
    const std::optional<QString> password = prompt(fileName);
    if (!password.has_value())
        return false;
    return document.Open(fileName, *password) == TPdfOpenResult::Opened;
}

void extract(const QString& fileName, std::vector<std::unique_ptr<TPage>>& pages)
{
    if (!QFileInfo(fileName).isFile())
        return;
    TPdfDocument document;
    if (!openWithPassword(document, fileName))
        return;

    const int count = document.PageCount();
    // One character list for all pages, so its storage is reused.
    TPdfPageChars chars;
    for (int number = 1; number <= count; ++number) {
        if (!document.ReadPageChars(number, chars))
            continue;
        auto page = std::make_unique<TPage>();
        page->Number = number;
        page->Height = wholePoints(chars.height);
        page->Width = wholePoints(chars.width);
        if (number == 1)
            page->Filename = fileName;
        TPage& added = *pages.emplace_back(std::move(page));
        AddPageBlocks(added, BuildTextBlocks(chars, kWordGap));
    }
    qCDebug(lcExtractor) << "extract done";
}

}  // namespace

void TPDF2Extractor::Process(const QString& fileName, std::vector<std::unique_ptr<TPage>>& pages)
{
    try {
        extract(fileName, pages);
    } catch (const std::exception& error) {
        // Out of memory on an absurd page: the pages read so far stay.
        qCWarning(lcExtractor) << "extraction stopped:" << error.what();
    }
}

QString TPDF2Extractor::alphaonly(const QString& text)
{
    return AlphaOnly(text);
}

void TPDF2Extractor::SetPasswordPrompt(TPdfPasswordPrompt prompt)
{
    passwordPrompt() = std::move(prompt);
}

bool TPDF2Extractor::HasPasswordPrompt()
{
    return static_cast<bool>(passwordPrompt());
}

TScopedPasswordPrompt::TScopedPasswordPrompt(TPdfPasswordPrompt prompt)
    : m_saved(passwordPrompt())
{
    passwordPrompt() = std::move(prompt);
}

TScopedPasswordPrompt::~TScopedPasswordPrompt()
{
    passwordPrompt() = std::move(m_saved);
}
