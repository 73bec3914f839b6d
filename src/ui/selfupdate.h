#pragma once
// The update window: offers a newer version with its description and a link
// to the download page; "Update Now" runs the download-and-start operation
// while the window shows its progress, "Later" declines or cancels a running
// download. Translated through the section "TfmSelfUpdate".

#include "i18n/translatable.h"
#include "update/updateenvironment.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TfmSelfUpdate : public QDialog, public ITranslatable {
    Q_OBJECT
public:
    explicit TfmSelfUpdate(QWidget* parent = nullptr);
    ~TfmSelfUpdate() override;

    // Fills and shows the window modally; how it was closed.
    static TUpdateWindowResult ShowUpdate(const QString& aVersion, const QString& Description,
                                          const TUpdateProceedProc& aProceedProc, const QString& ProductURLLabel,
                                          const QString& ProductURL, QWidget* parent = nullptr);

    // Puts the offer into the controls (ShowUpdate does this before showing).
    void Fill(const QString& aVersion, const QString& Description, const TUpdateProceedProc& aProceedProc,
              const QString& ProductURLLabel, const QString& ProductURL);

    // How the window was closed, or is about to be.
    TUpdateWindowResult ModalResult() const { return m_modalResult; }

    // The callbacks handed to the proceed operation.
    void ProgressProc(int position);
    bool CancelProc();
    void FailureProc();

    void btUpdateNowClick();
    void btLaterClick();

    // ITranslatable
    void Translate(quint16 iKey, const QString& value) override;
    QString GetTranslateSectionName() const override { return QStringLiteral("TfmSelfUpdate"); }
    void PostTranslate() override;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showVersion();
    void showLink(bool hovered);

    QLabel* laVersion;
    QLabel* laDetails;
    QPlainTextEdit* meDescription;
    QLabel* laProductURL;
    QProgressBar* pbProgress;
    QPushButton* btUpdateNow;
    QPushButton* btLater;

    QString m_versionFormat = QStringLiteral("New version %s is available!");
    QString m_version;
    QString m_linkLabel;
    QString m_linkTarget;
    TUpdateProceedProc m_proceed;
    bool m_downloading = false;
    bool m_cancelPressed = false;
    bool m_failed = false;
    TUpdateWindowResult m_modalResult = TUpdateWindowResult::Cancel;
};
