#include "app/commandlineconversion.h"

#include "app/accountstatements.h"
#include "app/commandline.h"
#include "app/commandoptions.h"
#include "app/convertersession.h"
#include "app/mainsettings.h"
#include "app/ocrchoice.h"
#include "app/outputformat.h"
#include "app/proofsummary.h"
#include "output/ofxaccounttype.h"
#include "output/ofxparser.h"
#include "pdftext/pdf2extractor.h"
#include "settings/storages.h"
#include "support/sharedops.h"
#include "textvalues/datetime.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kAppName = QStringLiteral("Brisvel");

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The saved settings with the options of this run over them.
TMainSettings effectiveSettings(TMainSettings s, const TConversionOptions& o)
{
    auto over = [](QString& setting, const QString& option) {
        if (!option.isEmpty())
            setting = option;
    };
    over(s.ofxVersion, o.target);
    over(s.defaultAccountType, o.accountType);
    over(s.defaultAccountNumber, o.accountId);
    over(s.defaultBankID, o.bankId);
    over(s.defaultCurrency, o.currency);
    over(s.encoding, o.encoding);
    over(s.inputDateFormat, o.dateOrder);
    return s;
}

TWriterSettings writerSettingsFrom(const TMainSettings& s, const QStringList& targets)
{
    TWriterSettings w;
    w.encoding = s.encoding;
    // No balance is stored between runs: the ledger balance is the printed
    // one (TConversionRun::save) or none.
    w.supplyBalance = false;
    w.payeeMemoDuplicate = s.payeeMemoDuplicate;
    w.currency = s.defaultCurrency;
    w.bankID = s.defaultBankID;
    w.accountID = s.defaultAccountNumber;
    w.accountType = s.defaultAccountType;
    w.target = SelectIndex(targets, s.ofxVersion);
    w.branchID = s.branchNumber;
    w.deterministicReference = s.deterministicReference;
    return w;
}

// The explicit --format, else what the output's name says, else the saved one.
TOutputFormat chosenFormat(const TConversionOptions& o, const TMainSettings& s)
{
    if (o.format)
        return *o.format;
    if (!o.output.isEmpty()) {
        if (const auto named = OutputFormatOfFile(o.output))
            return *named;
    }
    return OutputFormatFromName(s.outputFormat).value_or(TOutputFormat::Ofx);
}

// The first line of the file, without its line end. Sets error (and gives
// nullopt) when the file is missing, unreadable or holds no password.
std::optional<QString> readPassword(const QString& fileName, QString& error)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("--password-file %1: the file cannot be read").arg(fileName);
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty()) {
        error = QStringLiteral("--password-file %1: the first line is empty").arg(fileName);
        return std::nullopt;
    }
    return QString::fromUtf8(line);
}

// The progress line OCR writes on a terminal ends before the next message.
bool& progressShown()
{
    static bool shown = false;
    return shown;
}

void endProgressLine()
{
    if (std::exchange(progressShown(), false))
        err() << "\r\033[K" << Qt::flush;
}

class TConversionRun {
public:
    TConversionRun(const TConversionOptions& o, const TMainSettings& s, const QStringList& targets)
        : m_options(o)
        , m_parse {o.year.value_or(YearOf(Today())), s.inputDateFormat}
    {
        m_choices.format = chosenFormat(o, s);
        m_choices.ofx = {s.encoding, s.defaultAccountType, SelectEntry(targets, s.ofxVersion)};
        m_choices.dateOrder = s.inputDateFormat;
    }

    int intoOneFile()
    {
        TConverterSession session;
        for (const QString& input : m_options.inputs)
            add(session, input);
        if (session.transactions().isEmpty()) {
            err() << "brisvel: " << m_options.output << ": not written, no statement gave transactions" << Qt::endl;
            return kExitInputFailed;
        }
        save(m_options.output, session);
        return status();
    }

    int intoFolder()
    {
        if (!QFileInfo(m_options.outputDir).isDir()) {
            err() << "brisvel: " << m_options.outputDir << ": no such folder; create it first" << Qt::endl;
            return kExitOutputFailed;
        }
        for (const QString& input : m_options.inputs) {
            // One session per statement: memory stays that of the largest.
            TConverterSession session;
            if (add(session, input))
                save(OutputForInput(m_options.outputDir, input, m_choices.format), session);
        }
        return status();
    }

    // The statement being read, for the progress line.
    const QString& current() const { return m_current; }

private:

    bool add(TConverterSession& session, const QString& input)
    {
        const qsizetype proofsBefore = session.statementProofs().size();
        m_current = input;
        const TStatementLoad load = session.AddStatement(input, m_parse);
        endProgressLine();
        if (load.problem == TInputProblem::None) {
            // A PDF of several accounts gives a proof for each.
            for (qsizetype i = proofsBefore; load.added > 0 && i < session.statementProofs().size(); ++i)
                sayProof(session.statementProofs().at(i));
            return true;
        }
        m_inputFailed = true;
        err() << "brisvel: " << input << ": " << InputProblemText(load.problem);
        if (load.problem == TInputProblem::PasswordNeeded)
            err() << " (give it with --password-file)";
        err() << Qt::endl;
        return false;
    }

    // One line per statement, in English whatever the interface language.
    void sayProof(const TStatementProof& p)
    {
        err() << AccountProofLine(p) << Qt::endl;
        m_doesNotAddUp = m_doesNotAddUp || p.proof.verdict == TProofVerdict::DoesNotAddUp;
    }

    void save(const QString& output, const TConverterSession& session)
    {
        // Nobody supplies a balance here: each account's ledger balance is
        // the closing balance its statements' proof gives, or none.
        TOFXParser::ClearBalance();
        // The options of this run win over what the statements print.
        const TAccountOverrides overrides {m_options.accountId, m_options.currency, m_options.bankId, std::nullopt, 0};
        const QList<TAccountStatement> accounts =
            BuildAccountStatements(session.transactions(), session.statementProofs(), overrides);
        QString error;
        bool saved = false;
        {
            const TDotDecimalSeparator dot;  // while writing only: statements are read in the user's own
            saved = SaveTransactions(output, accounts, m_choices, &error);
        }
        if (saved)
            return;
        m_outputFailed = true;
        AppMessageBox(QStringLiteral("Cannot save to this file"), mb::ICONERROR);
        err() << "brisvel: " << output << ": " << error << Qt::endl;
    }

    int status() const
    {
        if (m_outputFailed)
            return kExitOutputFailed;
        if (m_inputFailed)
            return kExitInputFailed;
        return m_options.strict && m_doesNotAddUp ? kExitDoesNotAddUp : kExitConverted;
    }

    const TConversionOptions& m_options;
    QString m_current;
    const TParseOptions m_parse;
    TOutputChoices m_choices;
    bool m_inputFailed = false;
    bool m_outputFailed = false;
    bool m_doesNotAddUp = false;
};

}  // namespace

QString NoDisplayMessage()
{
    return QStringLiteral("brisvel: no display is available, so the window cannot open.\n"
                          "To convert without a window: brisvel -o OUT.ofx STATEMENT.pdf...\n"
                          "(brisvel --help tells more)");
}

int RunCommandLineConversion(const QStringList& params)
{
    InitStorages(kAppName);
    const QString profilesFolder = MakeSubFolder(QStringLiteral("CSV Mappings"), CompanyStorage().StorageFolder());
    // The older form may name a mapping profile first: it is no statement.
    QStringList conversionParams = params;
    if (!SortCommandLine(params, profilesFolder).profile.isEmpty())
        conversionParams.removeFirst();

    const TCommandLineParse parse = ParseConversionOptions(conversionParams);
    if (parse.options.help) {
        QTextStream(stdout) << ConversionUsage();
        return kExitConverted;
    }
    if (!parse.error.isEmpty()) {
        err() << "brisvel: " << parse.error << "\n\n" << ConversionUsage() << Qt::flush;
        return kExitUsage;
    }
    const TConversionOptions& options = parse.options;
    std::optional<QString> password;
    if (!options.passwordFile.isEmpty()) {
        QString error;
        password = readPassword(options.passwordFile, error);
        if (!password) {
            err() << "brisvel: " << error << Qt::endl;
            return kExitUsage;
        }
    }

    if (IsFirstRun(AppStorage()))
        MarkInstalled(AppStorage());
    const TMainSettings settings = effectiveSettings(ReadMainSettings(AppStorage()), options);
    // An account type that names no kind of statement would give a file
    // without transactions; refused before any statement is read.
    QString refusal;
    if (!ofxaccounttype::CheckAccountType(settings.defaultAccountType, &refusal)) {
        err() << "brisvel: " << refusal << Qt::endl;
        return kExitUsage;
    }

    // The output must say what its header promises, so the writer gets the
    // same choices the window would hand it.
    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    ApplyWriterSettings(writerSettingsFrom(settings, targets));
    // Without a window nobody can be asked: the password file answers, or
    // the protected statement is reported.
    const TScopedPasswordPrompt prompt([&password](const QString&) { return password; });

    const TOcrChoice ocr = ChooseOcr(options.ocrMode, options.ocrLanguages, settings.ocrLanguages, settings.language);
    TOcrSettings ocrSettings = ocr.settings;
    if (!ocr.error.isEmpty()) {
        if (!options.ocrLanguages.trimmed().isEmpty()) {
            err() << "brisvel: --ocr-lang: " << ocr.error << Qt::endl;
            return kExitUsage;
        }
        // The saved languages went missing: the default serves this run.
        if (!settings.ocrLanguages.trimmed().isEmpty()) {
            err() << "brisvel: " << ocr.error << "; using the default languages" << Qt::endl;
            ocrSettings = ChooseOcr(options.ocrMode, QString(), QString(), settings.language).settings;
        }
    }

    TConversionRun run(options, settings, targets);
    // OCR takes seconds a page: a terminal shows how far it is.
    if (isatty(fileno(stderr)) != 0) {
        ocrSettings.progress = [&run](int done, int total) {
            progressShown() = true;
            err() << "\r\033[K" << QFileInfo(run.current()).fileName()
                  << QStringLiteral(": reading page %1 of %2 by OCR").arg(done).arg(total) << Qt::flush;
        };
    }
    const TScopedOcrSettings scopedOcr(ocrSettings);
    return options.outputDir.isEmpty() ? run.intoOneFile() : run.intoFolder();
}
