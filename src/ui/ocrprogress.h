#pragma once
// The progress bar with Cancel shown while a scanned statement is read by
// OCR. It appears at the first page OCR reads (a statement with a text
// layer never shows it) and is gone with the object. Cancel stops the
// reading at the next page; the statement then adds nothing to the list.

#include "pdftext/ocrpages.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QProgressDialog;
class QWidget;

class TOcrProgress {
public:
    // label holds "%1" (the file's name), "%2" (the page) and "%3" (the
    // page count).
    TOcrProgress(QWidget* parent, const QString& label, const QString& cancelText);
    ~TOcrProgress();
    TOcrProgress(const TOcrProgress&) = delete;
    TOcrProgress& operator=(const TOcrProgress&) = delete;

    // settings with this bar's progress and Cancel, for reading fileName.
    TOcrSettings Attach(TOcrSettings settings, const QString& fileName);
    bool WasCancelled() const { return m_cancel->load(); }

private:
    void show(int done, int total);

    QWidget* m_parent;
    QString m_label;
    QString m_cancelText;
    QString m_fileName;
    QPointer<QProgressDialog> m_dialog;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
};
