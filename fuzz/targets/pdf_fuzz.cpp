// The whole road of a statement file: PDF bytes through the page text
// extraction and the statement parser to an OFX file. A password-protected
// file is answered without a password, as a user who cancels the prompt.

#include "fuzzsupport.h"
#include "statementoutput.h"

#include "app/convertersession.h"
#include "pdftext/pdf2extractor.h"
#include "textvalues/datehelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::uint32_t choice = ChoiceOf(data, size);
    const QString path = fuzzsupport::WriteScratchFile(QStringLiteral("statement.pdf"), bytes);

    int prompts = 0;
    const TScopedPasswordPrompt prompt([&prompts, choice](const QString&) -> std::optional<QString> {
        ++prompts;
        // Cancelled, or confirmed without typing anything.
        if (choice & 1)
            return std::nullopt;
        return QString();
    });

    const ScopedFormatSettings locale(fuzzsupport::EnglishSettings());
    TDateHelper::ResetToStartState();
    TDateHelper::SetStatementYear(2024);
    static const QStringList kOrders {QStringLiteral("M/D/Y"), QStringLiteral("D/M/Y"), QStringLiteral("Y/M/D")};
    const TParseOptions options {2024, kOrders[(choice >> 1) % kOrders.size()]};

    TConverterSession session;
    session.ParsePDFFile(path, false, options);
    fuzzsupport::Require(prompts <= 1, "the password is asked for at most once");
    WriteStatementOutput(session.transactions(), choice >> 3);
    TDateHelper::ResetToStartState();
    return 0;
}
