/*
 * Runs one update check. For the duration of a single DoUpdate call it installs a showUpdate hook
 * in the shared UpdateEnvironment, which opens TfmSelfUpdate over the parent. The hook is removed
 * afterwards, and the result code is turned into a message box.
 */
#include "ui/updatecheck.h"

#include "i18n/texttable.h"
#include "i18n/translatoraccess.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "ui/selfupdate.h"
#include "update/selfupdater.h"

#include <QPointer>
#include <QWidget>

namespace {

// The outcomes' keys in the update window's language-file section.
constexpr quint16 kUpToDateKey = 31006;
constexpr quint16 kNotAvailableKey = 31007;

// Looks the text up in the update window's section, falling back to the English text.
QString updateText(quint16 key, const QString& english)
{
    return SectionText(Translator(), QStringLiteral("TfmSelfUpdate"), key, english);
}

}  // namespace

void RunUpdateCheck(QWidget* parent, bool reporting)
{
    // The window is offered for this check only, centred on parent; a
    // window already installed (tests) is left as it is.
    TUpdateEnvironment& environment = UpdateEnvironment();
    const bool ownWindow = !environment.showUpdate;
    if (ownWindow) {
        // A QPointer, so if the parent is destroyed during the check, data() yields null and the
        // window opens without a parent.
        environment.showUpdate = [owner = QPointer<QWidget>(parent)](
                                     const QString& aVersion, const QString& Description,
                                     TUpdateProceedProc aProceedProc, const QString& ProductURLLabel,
                                     const QString& ProductURL) {
            return TfmSelfUpdate::ShowUpdate(aVersion, Description, aProceedProc, ProductURLLabel, ProductURL,
                                             owner.data());
        };
    }
    const TMyApp& app = MyApp();
    TSelfUpdater updater;
    // Blocks until the check, and any offered update, has finished; the setup is given "setup" and
    // this executable's path.
    const quint16 result =
        updater.DoUpdate(app.Version, app.VersionURL, app.DownloadURL, {QStringLiteral("setup"), ExecutablePath()},
                         app.SetupFileName, app.DownloadWebURL);
    // Removes only the hook installed here, so a later check cannot reach this parent.
    if (ownWindow)
        UpdateEnvironment().showUpdate = {};
    // Up to date is reported only when asked, a failure always; any other result stays silent.
    if (result == updateresult::UpToDate && reporting)
        AppMessageBox(updateText(kUpToDateKey, QStringLiteral("The application is up to date")),
                      mb::ICONINFORMATION);
    else if (result == updateresult::Failed)
        AppMessageBox(updateText(kNotAvailableKey, QStringLiteral("Updates are not available at this moment")),
                      mb::ICONINFORMATION);
}
