// The statement parser without the PDF layer: pages given as the lines
// "brisvel --dump-text" prints (page, top, left, width, height, type,
// value; tab-separated, the type is ignored), so the fuzzer reaches the
// page walk and the emission pass directly, then the OFX writer.

#include "fuzzsupport.h"
#include "statementoutput.h"

#include "model/balanceproof.h"
#include "model/parsedtransaction.h"
#include "parser/statementparser.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"
#include "textvalues/datehelper.h"

#include <map>
#include <vector>

namespace {

// Page numbers beyond this are folded onto it: a statement has a few pages.
constexpr int kMaxPages = 50;

int field(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

TPageList pagesFrom(const QStringList& lines)
{
    std::map<int, std::unique_ptr<TPage>> byNumber;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() < 7 || f[0] == QStringLiteral("page"))
            continue;
        const int number = qBound(1, field(f[0]), kMaxPages);
        std::unique_ptr<TPage>& page = byNumber[number];
        if (!page) {
            page = std::make_unique<TPage>();
            page->Number = number;
            page->Width = 612;
            page->Height = 792;
            if (number == 1)
                page->Filename = QStringLiteral("statement.pdf");
        }
        // The value is everything after the sixth tab: values may hold tabs.
        const QString value = f.mid(6).join(u'\t');
        page->Add(std::make_unique<TTextElement>(value, field(f[1]), field(f[2]), field(f[4]), field(f[3])));
    }
    TPageList pages;
    for (auto& [number, page] : byNumber)
        pages.push_back(std::move(page));
    return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint32_t choice = ChoiceOf(data, size);
    const ScopedFormatSettings locale(fuzzsupport::EnglishSettings());
    TDateHelper::ResetToStartState();
    TDateHelper::SetCurrentYear(2024);
    TDateHelper::SetStatementYear(2024);
    static const QStringList kOrders {QStringLiteral("m/d/y"), QStringLiteral("d/m/y"), QStringLiteral("y/m/d")};
    TDateHelper::SetPreferredDateFormat(kOrders[choice % kOrders.size()]);

    TPageList pages = pagesFrom(fuzzsupport::Lines(data, size));
    TTransactionList transactions;
    {
        TPDFStatementParser parser;
        parser.Run(pages, transactions);
        // The balance proof changes signs only when it repairs them.
        std::vector<double> amounts;
        for (const TParsedTransaction* t : transactions)
            amounts.push_back(t->Amount());
        const TBalanceProof proof = ProveStatement(transactions, parser.Balances());
        fuzzsupport::Require(proof.rows.size() == amounts.size(), "the proof sees every transaction");
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            const double now = transactions[static_cast<qsizetype>(i)]->Amount();
            fuzzsupport::Require(proof.verdict == TProofVerdict::Repaired ? now == amounts[i] || now == -amounts[i]
                                                                          : now == amounts[i],
                "only a repair changes a sign, and nothing else");
        }
        // The tables refer to the pages' runs: they go first.
    }
    pages.clear();
    WriteStatementOutput(transactions, choice >> 2);
    qDeleteAll(transactions);
    TDateHelper::ResetToStartState();
    return 0;
}
