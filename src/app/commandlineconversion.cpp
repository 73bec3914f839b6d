#include "app/commandlineconversion.h"

#include "app/commandline.h"
#include "app/convertersession.h"
#include "app/mainsettings.h"
#include "app/ofxconversion.h"
#include "app/proofsummary.h"
#include "ofx/ofxaccounttype.h"
#include "ofx/ofxparser.h"
#include "settings/storages.h"
#include "support/sharedops.h"
#include "textvalues/datetime.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

const QString kAppName = QStringLiteral("Brisvel");
// A setting no conversion can honour: nothing was read or written.
constexpr int kExitRefused = 2;
// The exit status of --strict when a statement's balances do not add up.
constexpr int kExitDoesNotAddUp = 3;

TWriterSettings writerSettingsFrom(const TMainSettings& s, const QStringList& targets)
{
    TWriterSettings w;
    w.encoding = s.encoding;
    // No balance is stored between runs: the ledger balance stays unsupplied
    // unless the statement prints its closing balance.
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

}  // namespace

int RunCommandLineConversion(const QStringList& arguments)
{
    // --strict: a statement whose balances do not add up fails the run.
    QStringList params = arguments;
    const bool strict = params.removeAll(QStringLiteral("--strict")) > 0;
    bool addsUp = true;

    InitStorages(kAppName);
    if (IsFirstRun(AppStorage()))
        MarkInstalled(AppStorage());
    const TMainSettings settings = ReadMainSettings(AppStorage());
    const QString profilesFolder = MakeSubFolder(QStringLiteral("CSV Mappings"), CompanyStorage().StorageFolder());

    const TCommandLineRequest request = SortCommandLine(params, profilesFolder);
    if (!request.convert)
        return 0;
    // An account type that names no kind of statement would give a file
    // without transactions; refused before any statement is read.
    QString refusal;
    if (!ofxaccounttype::CheckAccountType(settings.defaultAccountType, &refusal)) {
        QTextStream(stderr) << "brisvel: " << refusal << Qt::endl;
        return kExitRefused;
    }

    TConverterSession session;
    const TParseOptions options {YearOf(Today()), settings.inputDateFormat};
    for (const QString& input : request.inputs) {
        // Each load replaces the list: the last readable statement wins.
        if (QFileInfo(input).isFile() && session.LoadFile(input, options) == TLoadResult::Loaded) {
            QTextStream(stderr) << ProofSummaryLine(input, session.transactions(), session.balanceProof(),
                                       session.statementBalances())
                                << Qt::endl;
            addsUp = addsUp && session.balanceProof().verdict != TProofVerdict::DoesNotAddUp;
        }
    }

    // The output must say what its header promises, so the writer gets the
    // same saved choices the window would hand it.
    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    TWriterSettings writer = writerSettingsFrom(settings, targets);
    if (const std::optional<double> closing = session.PrintedClosingBalance()) {
        writer.supplyBalance = true;
        writer.balance = *closing;
        writer.balanceDate = session.PrintedClosingDate();
    }
    ApplyWriterSettings(writer);
    const TSaveChoices choices {settings.encoding, settings.defaultAccountType, SelectEntry(targets, settings.ofxVersion)};
    const TDotDecimalSeparator dotSeparator;
    QString error;
    if (!SaveOFXDocument(request.output, session.transactions(), choices, &error)) {
        AppMessageBox(QStringLiteral("Cannot save to this file"), mb::ICONERROR);
        QTextStream(stderr) << "brisvel: " << request.output << ": " << error << Qt::endl;
        return 1;
    }
    return strict && !addsUp ? kExitDoesNotAddUp : 0;
}
