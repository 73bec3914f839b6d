/*
 * Builds the update offer window and runs its whole exchange on the calling thread. ShowUpdate
 * creates the window, Fill stores the offer and the proceed operation, and exec waits until done()
 * is called. "Update Now" calls the proceed operation synchronously and gives it three callbacks.
 * These callbacks pump the event loop, so the window repaints and a click on "Later" can set the
 * cancel flag while the operation is still below it on the stack. Every way of closing the window
 * records a TUpdateWindowResult, which the caller reads through ModalResult after exec returns.
 */
#include "ui/selfupdate.h"

#include "i18n/translatoraccess.h"
#include "support/sharedops.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The dialog result codes besides Accepted and Rejected.
constexpr int kAbortCode = 3;

constexpr QSize kSmallestSize(388, 291);

}  // namespace

TfmSelfUpdate::TfmSelfUpdate(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmSelfUpdate"));
    setWindowTitle(QStringLiteral("Auto Update"));
    // A fixed size from the start; PostTranslate may enlarge it once translated texts are known.
    setFixedSize(kSmallestSize);

    laVersion = new QLabel(this);
    laVersion->setObjectName(QStringLiteral("laVersion"));
    QFont large = laVersion->font();
    // The version line is 1.4 times the default point size, for example 9 pt becomes 12.6 pt.
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    laVersion->setFont(large);
    laVersion->setWordWrap(true);
    // Plain text, so a version string with characters such as '<' or '&' shows literally.
    laVersion->setTextFormat(Qt::PlainText);

    laDetails = new QLabel(QStringLiteral("Additional details:"), this);
    laDetails->setObjectName(QStringLiteral("laDetails"));
    laDetails->setTextFormat(Qt::PlainText);

    meDescription = new QPlainTextEdit(this);
    meDescription->setObjectName(QStringLiteral("meDescription"));
    meDescription->setReadOnly(true);
    meDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    laProductURL = new QLabel(this);
    laProductURL->setObjectName(QStringLiteral("laProductURL"));
    laProductURL->setCursor(Qt::PointingHandCursor);
    laProductURL->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The href itself is ignored; a click always opens m_linkTarget.
    connect(laProductURL, &QLabel::linkActivated, this, [this](const QString&) { ShellOpen(m_linkTarget); });
    // linkHovered sends an empty link when the mouse leaves, so the link turns bold on entering
    // and normal again on leaving.
    connect(laProductURL, &QLabel::linkHovered, this, [this](const QString& link) { showLink(!link.isEmpty()); });

    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setVisible(false);

    btUpdateNow = new QPushButton(QStringLiteral("Update Now"), this);
    btUpdateNow->setObjectName(QStringLiteral("btUpdateNow"));
    btUpdateNow->setDefault(true);
    // Installing may ask the system for the administrator's consent.
    btUpdateNow->setIcon(style()->standardIcon(QStyle::SP_VistaShield));
    connect(btUpdateNow, &QPushButton::clicked, this, &TfmSelfUpdate::btUpdateNowClick);
    btLater = new QPushButton(QStringLiteral("Later"), this);
    btLater->setObjectName(QStringLiteral("btLater"));
    connect(btLater, &QPushButton::clicked, this, &TfmSelfUpdate::btLaterClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btUpdateNow);
    buttons->addWidget(btLater);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laVersion);
    layout->addWidget(laDetails);
    layout->addWidget(meDescription, 1);
    layout->addWidget(laProductURL);
    layout->addWidget(pbProgress);
    layout->addLayout(buttons);

    // Before Fill, m_version is empty, so the line reads "New version  is available!".
    showVersion();
    // Applies the current language; this is undone by RemoveForm in the destructor.
    Translator().Translate(this);
}

TfmSelfUpdate::~TfmSelfUpdate() { Translator().RemoveForm(this); }

TUpdateWindowResult TfmSelfUpdate::ShowUpdate(const QString& aVersion, const QString& Description,
                                              const TUpdateProceedProc& aProceedProc, const QString& ProductURLLabel,
                                              const QString& ProductURL, QWidget* parent)
{
    TfmSelfUpdate window(parent);
    window.Fill(aVersion, Description, aProceedProc, ProductURLLabel, ProductURL);
    window.exec();
    // Returns m_modalResult rather than the exec code, because the close paths set it directly,
    // including Abort for the custom code.
    return window.ModalResult();
}

void TfmSelfUpdate::Fill(const QString& aVersion, const QString& Description, const TUpdateProceedProc& aProceedProc,
                         const QString& ProductURLLabel, const QString& ProductURL)
{
    m_version = aVersion;
    m_proceed = aProceedProc;
    m_linkLabel = ProductURLLabel;
    m_linkTarget = ProductURL;
    meDescription->setPlainText(Description);
    // Repeats the fill because the format may already have been replaced by a translation.
    showVersion();
    showLink(false);
}

void TfmSelfUpdate::showVersion()
{
    // The format comes from a language file: only its first "%s" is filled.
    QString text = m_versionFormat;
    // Example: the format "New version %s is available!" with m_version "2.1" gives "New version
    // 2.1 is available!". A format without "%s" is shown as it is.
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, m_version);
    laVersion->setText(text);
}

void TfmSelfUpdate::showLink(bool hovered)
{
    // Target and label are HTML-escaped so that a '"' or '&' cannot break the attribute or the
    // markup; %3 adds bold inside the same style attribute.
    laProductURL->setText(QStringLiteral("<a style=\"color:#0000ff; text-decoration:underline;%3\" href=\"%1\">%2</a>")
                              .arg(m_linkTarget.toHtmlEscaped(), m_linkLabel.toHtmlEscaped(),
                                   hovered ? QStringLiteral(" font-weight:bold") : QString()));
}

void TfmSelfUpdate::ProgressProc(int position)
{
    if (!pbProgress->isVisible())
        pbProgress->setVisible(true);
    // Out-of-range reports are clamped, for example 130 becomes 100 and -5 becomes 0.
    const int clamped = qBound(0, position, 100);
    if (pbProgress->value() != clamped)
        pbProgress->setValue(clamped);
    // The proceed operation runs on this thread, so this call is what lets paints and the "Later"
    // click get through during the download.
    QApplication::processEvents();
}

bool TfmSelfUpdate::CancelProc()
{
    QApplication::processEvents();
    return m_cancelPressed;
}

void TfmSelfUpdate::FailureProc()
{
    QApplication::processEvents();
    m_modalResult = TUpdateWindowResult::Abort;
    m_failed = true;
}

void TfmSelfUpdate::btUpdateNowClick()
{
    // Blocks re-entry: processEvents inside the operation could deliver a second click on this
    // button.
    if (m_downloading || !m_proceed)
        return;
    btUpdateNow->setEnabled(false);
    m_downloading = true;
    m_failed = false;
    // Blocks until the operation returns; a true result means the update was started.
    const bool started = m_proceed([this](int position) { ProgressProc(position); }, [this] { return CancelProc(); },
                                   [this] { FailureProc(); });
    m_downloading = false;
    if (started) {
        m_modalResult = TUpdateWindowResult::OK;
        done(QDialog::Accepted);
        return;
    }
    // A failed or cancelled download closes the window; the caller says so.
    m_modalResult = TUpdateWindowResult::Abort;
    done(kAbortCode);
}

void TfmSelfUpdate::btLaterClick()
{
    // proceed is still running below this call, so the window cannot close yet. Once proceed
    // returns false, btUpdateNowClick records Abort and closes the window.
    if (m_downloading) {
        // The running download notices at its next report and ends.
        m_cancelPressed = true;
        m_modalResult = TUpdateWindowResult::Cancel;
        return;
    }
    m_modalResult = TUpdateWindowResult::Cancel;
    done(QDialog::Rejected);
}

// Escape is routed through "Later", so during a download it cancels instead of closing.
void TfmSelfUpdate::reject() { btLaterClick(); }

void TfmSelfUpdate::closeEvent(QCloseEvent* event)
{
    if (m_downloading) {
        btLaterClick();
        // The title-bar close is ignored while downloading; it only requests cancellation.
        event->ignore();
        return;
    }
    m_modalResult = TUpdateWindowResult::Cancel;
    QDialog::closeEvent(event);
}

void TfmSelfUpdate::Translate(quint16 iKey, const QString& value)
{
    // Keys of the "TfmSelfUpdate" section; a key not listed here is ignored.
    switch (iKey) {
    case 31001:
        setWindowTitle(value);
        break;
    case 31002:
        // Only stored here; showVersion in PostTranslate displays it.
        m_versionFormat = value;
        break;
    case 31003:
        laDetails->setText(value);
        break;
    case 31004:
        btUpdateNow->setText(value);
        break;
    case 31005:
        btLater->setText(value);
        break;
    default:
        break;
    }
}

void TfmSelfUpdate::PostTranslate()
{
    showVersion();
    // At least its first size; as large as the texts of the language need.
    setFixedSize(kSmallestSize.expandedTo(layout()->totalMinimumSize()));
}
