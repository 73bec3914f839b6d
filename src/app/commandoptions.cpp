/*
 * Turns the parameters of a conversion into checked TConversionOptions before any statement is
 * read. ParseConversionOptions walks the parameters once: plain parameters (and everything after
 * "--") become inputs, flags set their booleans, and valued options land in their member through
 * the textOptions table, or through their own handling for --format and --year. Unless --help was
 * given, finishRequest then settles the output, normalises each value against its list with
 * checkValues, and rejects clashing files with checkFiles. The first error found stops the parse
 * and is returned in TCommandLineParse.error, with the options filled so far.
 */
#include "app/commandoptions.h"

#include "app/mainsettings.h"
#include "output/ofxaccounttype.h"
#include "output/ofxparser.h"
#include "support/currencylist.h"
#include "support/sharedops.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Inclusive bounds of --year; 1899 and 10000 are refused.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;

// The options that take a value, by every name they answer to, and where
// the value goes.
using TValueSlot = QString TConversionOptions::*;

// Built once, on the first call. Several names can point at one member (-o and --output), and a
// later value replaces an earlier one, so "-o a.ofx --output b.ofx" writes b.ofx.
const QHash<QString, TValueSlot>& textOptions()
{
    static const QHash<QString, TValueSlot> options {
        {QStringLiteral("-o"), &TConversionOptions::output},
        {QStringLiteral("--output"), &TConversionOptions::output},
        {QStringLiteral("--output-dir"), &TConversionOptions::outputDir},
        {QStringLiteral("--target"), &TConversionOptions::target},
        {QStringLiteral("--account-type"), &TConversionOptions::accountType},
        {QStringLiteral("--account-id"), &TConversionOptions::accountId},
        {QStringLiteral("--bank-id"), &TConversionOptions::bankId},
        {QStringLiteral("--currency"), &TConversionOptions::currency},
        {QStringLiteral("--encoding"), &TConversionOptions::encoding},
        {QStringLiteral("--date-order"), &TConversionOptions::dateOrder},
        {QStringLiteral("--password-file"), &TConversionOptions::passwordFile},
        {QStringLiteral("--ocr"), &TConversionOptions::ocrMode},
        {QStringLiteral("--ocr-lang"), &TConversionOptions::ocrLanguages},
    };
    return options;
}

const QString kFormatOption = QStringLiteral("--format");
const QString kYearOption = QStringLiteral("--year");

bool isOptionLike(const QString& param)
{
    // A lone "-" is an input, not an option. "-5" counts as an option, so a value beginning with
    // "-" must be given in the "--name=value" form.
    return param.size() > 1 && param.startsWith(u'-');
}

// The older form's last parameter: a file whose extension names an output
// format (".ofx", ".qif", ".csv").
bool isLegacyOutput(const QString& param)
{
    // True only when OutputFormatOfFile recognises the parameter's extension.
    return OutputFormatOfFile(param).has_value();
}

// The list's entry equal to value in any letter case; sets error when none is.
QString entryOf(const QStringList& entries, const QString& value, const QString& option, QString& error)
{
    // Gives back the list's own spelling, so "m/d/y" becomes the listed entry whatever case the
    // user typed; the value is trimmed only for the comparison.
    for (const QString& entry : entries) {
        if (entry.compare(value.trimmed(), Qt::CaseInsensitive) == 0)
            return entry;
    }
    // The message quotes the value untrimmed. On failure the empty string is returned, so the
    // caller stores an empty value alongside the error.
    error = QStringLiteral("%1: \"%2\" is not one of: %3").arg(option, value, entries.join(QStringLiteral(", ")));
    return {};
}

QStringList targetNames()
{
    // Built afresh on each call, from the same source the writer's target list comes from.
    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    return targets;
}

// Puts every value into the form the rest of the program uses, or says
// which one is wrong.
QString checkValues(TConversionOptions& o)
{
    // Each check after the first runs only while error is still empty, so just the first wrong
    // value is reported.
    QString error;
    if (!o.target.isEmpty())
        o.target = entryOf(targetNames(), o.target, QStringLiteral("--target"), error);
    if (error.isEmpty() && !o.accountType.isEmpty()) {
        // Any OFX account type, in the box's spelling where it has one.
        QString refusal;
        // CheckAccountType decides validity. The list lookup below only picks the box's spelling:
        // its error goes into a throwaway string, and a valid type the box does not list is kept
        // trimmed and in upper case.
        if (!ofxaccounttype::CheckAccountType(o.accountType, &refusal)) {
            error = QStringLiteral("--account-type: ") + refusal;
        } else {
            QString unknown;
            const QString listed = entryOf(OFXAccountTypes(), o.accountType, QString(), unknown);
            o.accountType = listed.isEmpty() ? o.accountType.trimmed().toUpper() : listed;
        }
    }
    if (error.isEmpty() && !o.encoding.isEmpty())
        o.encoding = entryOf(OFXEncodings(), o.encoding, QStringLiteral("--encoding"), error);
    if (error.isEmpty() && !o.dateOrder.isEmpty())
        o.dateOrder = entryOf(InputDateFormats(), o.dateOrder, QStringLiteral("--date-order"), error);
    if (error.isEmpty() && !o.ocrMode.isEmpty()) {
        static const QStringList modes {QStringLiteral("auto"), QStringLiteral("always"), QStringLiteral("never")};
        o.ocrMode = entryOf(modes, o.ocrMode, QStringLiteral("--ocr"), error);
    }
    if (error.isEmpty() && !o.currency.isEmpty()) {
        // A code is accepted when TCurrencyList gives it a non-empty description; it is stored
        // trimmed and in upper case, so " usd" becomes "USD".
        if (TCurrencyList::GetDescription(o.currency.trimmed()).isEmpty())
            error = QStringLiteral("--currency: \"%1\" is no currency code (USD, EUR, GBP...)").arg(o.currency);
        o.currency = o.currency.trimmed().toUpper();
    }
    return error;
}

// An input given twice would count its transactions twice; an output that
// is also an input would replace a statement; two inputs of one name would
// write one output folder's file twice.
QString checkFiles(const TConversionOptions& o)
{
    // Keyed by SameFileKey, so two spellings of one file count as the same input; the value kept
    // is the spelling first given, for the message.
    QHash<QString, QString> inputs;
    QHash<QString, QString> outputs;
    for (const QString& input : o.inputs) {
        const QString key = SameFileKey(input);
        if (inputs.contains(key))
            return QStringLiteral("%1 is given twice (as %2 and %1)").arg(input, inputs.value(key));
        inputs.insert(key, input);
        // The extension is the same for every input of one run, so computing names with the OFX
        // one finds the same clashes as the chosen format would: "a/may.pdf" and "b/may.pdf" both
        // map to may plus that extension in DIR.
        if (!o.outputDir.isEmpty()) {
            const QString output = OutputForInput(o.outputDir, input, TOutputFormat::Ofx);
            if (outputs.contains(output))
                return QStringLiteral("%1 and %2 would both be written to %3: convert them in separate calls "
                                      "or into separate folders")
                    .arg(outputs.value(output), input, QFileInfo(output).fileName());
            outputs.insert(output, input);
        }
    }
    // Checked after the loop, because the output is compared against every input key.
    if (!o.output.isEmpty() && inputs.contains(SameFileKey(o.output)))
        return QStringLiteral("the output %1 is one of the statements: it would be replaced").arg(o.output);
    return {};
}

QString finishRequest(TConversionOptions& o)
{
    // The order matters: the conflict is checked first, and the older form takes its output out of
    // inputs before the empty-inputs and file checks run.
    if (!o.output.isEmpty() && !o.outputDir.isEmpty())
        return QStringLiteral("-o and --output-dir cannot be used together");
    if (o.output.isEmpty() && o.outputDir.isEmpty()) {
        // The older form: the last of two or more files is the output.
        if (o.inputs.size() < 2 || !isLegacyOutput(o.inputs.last()))
            return QStringLiteral("say where to write: -o OUT or --output-dir DIR");
        // "a.pdf b.pdf out.qif" leaves inputs a.pdf and b.pdf, with out.qif as the output.
        o.output = o.inputs.takeLast();
    }
    // Reached when -o or --output-dir was given with no statement after it.
    if (o.inputs.isEmpty())
        return QStringLiteral("no statement given");
    if (const QString error = checkValues(o); !error.isEmpty())
        return error;
    return checkFiles(o);
}

}  // namespace

bool IsConversionRequest(const QStringList& params)
{
    // Any option-like parameter counts, "--" included, even when that option is unknown; the parse
    // reports unknown options later.
    for (const QString& param : params) {
        if (isOptionLike(param))
            return true;
    }
    return params.size() >= 2 && isLegacyOutput(params.last());
}

TCommandLineParse ParseConversionOptions(const QStringList& params)
{
    TCommandLineParse parse;
    TConversionOptions& o = parse.options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QString& param = params.at(i);
        // Once "--" has been seen, every later parameter is an input, even "-x".
        if (optionsEnded || !isOptionLike(param)) {
            o.inputs.append(param);
            continue;
        }
        if (param == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (param == QStringLiteral("--help") || param == QStringLiteral("-h")) {
            o.help = true;
            continue;
        }
        if (param == QStringLiteral("--strict")) {
            o.strict = true;
            continue;
        }
        if (param == QStringLiteral("--no-ocr")) {
            o.ocrMode = QStringLiteral("never");
            continue;
        }
        // "--name=value" or "--name value".
        QString name = param;
        std::optional<QString> value;
        // Only "--" names split at "="; "-o=x" is looked up whole and is an unknown option.
        if (const qsizetype equals = param.indexOf(u'='); param.startsWith(QStringLiteral("--")) && equals > 0) {
            name = param.left(equals);
            value = param.mid(equals + 1);
        }
        const bool known = textOptions().contains(name) || name == kFormatOption || name == kYearOption;
        if (!known) {
            parse.error = QStringLiteral("unknown option %1").arg(name);
            return parse;
        }
        if (!value) {
            // The value is the next parameter only when one exists and does not look like an
            // option; "-o --strict" is a missing value.
            if (i + 1 >= params.size() || isOptionLike(params.at(i + 1))) {
                parse.error = QStringLiteral("%1 needs a value").arg(name);
                return parse;
            }
            value = params.at(++i);
        }
        // A blank value is refused in both forms, so "--currency=" and "--currency ' '" both fail.
        if (value->trimmed().isEmpty()) {
            parse.error = QStringLiteral("%1 needs a value").arg(name);
            return parse;
        }
        if (name == kFormatOption) {
            // The name is trimmed before matching; a name OutputFormatFromName does not know
            // leaves format empty and sets the error.
            o.format = OutputFormatFromName(value->trimmed());
            if (!o.format)
                parse.error = QStringLiteral("--format: \"%1\" is not one of: ofx, qif, csv").arg(*value);
        } else if (name == kYearOption) {
            bool ok = false;
            const int year = value->trimmed().toInt(&ok);
            if (!ok || year < kFirstYear || year > kLastYear)
                parse.error = QStringLiteral("--year: \"%1\" is no year from %2 to %3").arg(*value).arg(kFirstYear).arg(kLastYear);
            // Stored even when out of range; the error set above ends the parse at the check
            // below, so the value is never used.
            o.year = year;
        } else {
            // Writes through the member pointer the table maps the name to.
            o.*textOptions().value(name) = *value;
        }
        if (!parse.error.isEmpty())
            return parse;
    }
    // --help skips every check, so "brisvel --help" with no inputs and no output is no usage
    // error.
    if (!o.help)
        parse.error = finishRequest(o);
    return parse;
}

QString OutputForInput(const QString& dir, const QString& input, TOutputFormat format)
{
    // Only the input's file name is used, with its extension changed, so inputs from different
    // folders land side by side in dir.
    const QString name = ChangeFileExt(QFileInfo(input).fileName(), OutputFormatExtension(format));
    return QDir(dir).filePath(name);
}

QString ConversionUsage()
{
    // The %1, %2 and %3 placeholders are filled from the live target, account type and encoding
    // lists, so the text follows those lists.
    return QStringLiteral(
        "Usage:\n"
        "  brisvel                             open the window\n"
        "  brisvel STATEMENT.pdf...            open the window with the statements loaded\n"
        "  brisvel [options] -o OUT STATEMENT.pdf...\n"
        "                                      convert every statement into one file\n"
        "  brisvel [options] --output-dir DIR STATEMENT.pdf...\n"
        "                                      convert each statement into DIR/<its name>.<format>\n"
        "  brisvel A.pdf [B.pdf ...] OUT.ofx   convert every statement into one file (.ofx, .qif or .csv)\n"
        "  brisvel --dump-text FILE.pdf        print the text elements read from a PDF\n"
        "  brisvel --version                   print the version\n"
        "  brisvel --help                      print this text\n"
        "\n"
        "Options of a conversion (each overrides the saved setting for this run):\n"
        "  -o, --output FILE        the one output file\n"
        "  --output-dir DIR         one output file per statement, in an existing folder\n"
        "  --format ofx|qif|csv     output format (default: the extension of -o, else the saved one)\n"
        "  --target NAME            OFX target program, any letter case:\n"
        "                           %1\n"
        "  --account-type TYPE      %2\n"
        "  --account-id TEXT        account number written to the file\n"
        "  --bank-id TEXT           bank ID (routing number) written to the file\n"
        "  --currency CODE          currency code, such as USD, EUR, GBP\n"
        "  --encoding NAME          OFX encoding: %3\n"
        "  --date-order ORDER       M/D/Y, D/M/Y or Y/M/D: how statement dates are read\n"
        "                           and how QIF dates are written\n"
        "  --year YEAR              the year of dates printed without one\n"
        "  --password-file FILE     the password of protected PDFs, on the file's first line\n"
        "  --strict                 fail (status 3) when a statement's printed balances do not add up\n"
        "  --ocr auto|always|never  read pages by OCR: those without usable text (auto), every page,\n"
        "                           or none (a scanned statement then gives nothing)\n"
        "  --no-ocr                 the same as --ocr never\n"
        "  --ocr-lang LANGS         OCR languages, such as deu+eng (default: the window's language\n"
        "                           and English); each needs its package tesseract-ocr-LANG\n"
        "\n"
        "Each statement read gets a line on stderr saying whether its printed balances\n"
        "prove it: balance proven, balance repaired, does not add up, no balances printed.\n"
        "\n"
        "Exit status: 0 every statement gave transactions and every output was written;\n"
        "1 an output could not be written; 2 a usage error; 4 some statement gave no\n"
        "transactions (each is named on stderr with the reason), the others were written;\n"
        "3 with --strict, a statement does not add up (every output was written).\n")
        .arg(targetNames().join(QStringLiteral(", ")), OFXAccountTypes().join(QStringLiteral(", ")),
             OFXEncodings().join(QStringLiteral(", ")));
}
