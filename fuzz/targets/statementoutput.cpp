/*
 * Checks and writes one parsed statement as OFX for the fuzz targets. ChoiceOf hashes the whole
 * input into one number, and WriteStatementOutput spends that number on the writer settings before
 * building the document. Each line of the document is then checked with requireElementLine, its
 * records are counted, and it is saved under the scratch folder. TOFXParser::ResetSettings runs
 * before the new settings are applied, so nothing from an earlier input carries into this one.
 */
#include "statementoutput.h"

#include "fuzzsupport.h"

#include "output/ofxconversion.h"
#include "model/parsedtransaction.h"
#include "output/ofxfile.h"
#include "output/ofxparser.h"
#include "output/recordcount.h"

#include <QFile>

#include <cmath>

namespace {

const QStringList kEncodings {QStringLiteral("Western"), QStringLiteral("Unicode"), QStringLiteral("Hebrew"),
    QStringLiteral("Japanese")};
const QStringList kAccountTypes {QStringLiteral("CHECKING"), QStringLiteral("CREDIT CARD"),
    QStringLiteral("SAVINGS"), QStringLiteral("INVESTMENT"), QStringLiteral("CREDITLINE"), QStringLiteral("CASH")};

// An element line is "<TAG>value" or a closing tag; the value holds no
// markup and no bare ampersand.
void requireElementLine(const QString& line)
{
    fuzzsupport::Require(!line.contains(u'\r') && !line.contains(u'\n'), "an OFX line holds no line break");
    if (!line.startsWith(u'<'))
        return;
    const qsizetype close = line.indexOf(u'>');
    // indexOf gives -1 when no '>' follows, and the '<' at index 0 rules out 0, so only a positive
    // index passes.
    fuzzsupport::Require(close > 0, "a tag is closed on its line");
    const QString value = line.mid(close + 1);
    fuzzsupport::Require(!value.contains(u'<') && !value.contains(u'>'), "an element value holds no markup");
    // Only the five characters "&amp;" pass at each ampersand, so any other entity, such as one
    // standing for '<', fails here too.
    for (qsizetype i = value.indexOf(u'&'); i >= 0; i = value.indexOf(u'&', i + 1))
        fuzzsupport::Require(value.mid(i, 5) == QStringLiteral("&amp;"), "every ampersand is written as &amp;");
}

}  // namespace

std::uint32_t ChoiceOf(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

void WriteStatementOutput(const QList<TParsedTransaction*>& transactions, std::uint32_t choice)
{
    for (const TParsedTransaction* T : transactions) {
        fuzzsupport::Require(T != nullptr, "the parser hands out no null transaction");
        fuzzsupport::Require(std::isfinite(T->Amount()), "a parsed amount is finite");
        fuzzsupport::Require(std::isfinite(T->Date()), "a parsed date is finite");
    }

    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    TOFXParser::ResetSettings();
    TWriterSettings settings;
    // The choice is read as a mixed-radix number. With three targets, for example, 100 gives
    // target 1 and leaves 33; encoding 33 % 4 = 1 (Unicode) leaves 8; account type 8 % 6 = 2
    // (SAVINGS) leaves 1; the low bits of that 1 then set supplyBalance only.
    settings.target = int(choice % targets.size());
    choice /= targets.size();
    settings.encoding = kEncodings[choice % kEncodings.size()];
    choice /= kEncodings.size();
    settings.accountType = kAccountTypes[choice % kAccountTypes.size()];
    choice /= kAccountTypes.size();
    settings.supplyBalance = choice & 1;
    settings.balance = -1234.5;
    settings.payeeMemoDuplicate = choice & 2;
    settings.deterministicReference = choice & 4;
    settings.branchID = (choice & 8) ? QStringLiteral("0042") : QString();
    // A bank code holding an ampersand and angle brackets makes requireElementLine test the
    // writer's escaping.
    settings.bankID = (choice & 16) ? QStringLiteral("Bank & <Trust>") : QString();
    ApplyWriterSettings(settings);

    const TSaveChoices saveChoices {settings.encoding, settings.accountType, targets[settings.target]};
    const TDotDecimalSeparator dotSeparator;
    const QStringList lines = BuildOFXDocument(transactions, saveChoices);
    for (const QString& line : lines)
        requireElementLine(line);
    fuzzsupport::Require(CountOFXTransactionRecords(lines) == transactions.size(), "every row has its record");

    const QString path = fuzzsupport::ScratchFolder() + QStringLiteral("/statement.ofx");
    QString error;
    const bool saved = WriteOFXLines(path, lines, settings.encoding, &error);
    // Western folds every value to ASCII and Unicode writes any valid text:
    // with those, no statement may be impossible to save.
    if (settings.encoding == QStringLiteral("Western") || settings.encoding == QStringLiteral("Unicode"))
        fuzzsupport::Require(saved, "a Western or Unicode OFX file can always be written");
    // Every run uses the same path, so the file is removed once it has been checked.
    QFile::remove(path);
}
