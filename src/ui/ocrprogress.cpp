/*
 * Shows a window-modal progress dialog while OCR reads pages and carries Cancel back to the
 * reader. Attach puts this object's callback and a shared cancel flag into the reader's settings.
 * The first progress call creates the dialog, and each later call updates it. The object must
 * outlive any use of those settings, because the callback points back at it.
 */
#include "ui/ocrprogress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

TOcrProgress::TOcrProgress(QWidget* parent, const QString& label, const QString& cancelText)
    : m_parent(parent)
    , m_label(label)
    , m_cancelText(cancelText)
{
}

TOcrProgress::~TOcrProgress()
{
    delete m_dialog;
}

TOcrSettings TOcrProgress::Attach(TOcrSettings settings, const QString& fileName)
{
    m_fileName = fileName;
    settings.cancel = m_cancel;
    settings.progress = [this](int done, int total) { show(done, total); };
    return settings;
}

void TOcrProgress::show(int done, int total)
{
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setCancelButtonText(m_cancelText);
        // The lambda keeps its own copy of the shared flag, so it never reaches into this object.
        QObject::connect(m_dialog, &QProgressDialog::canceled, [cancel = m_cancel] { cancel->store(true); });
    }
    // A total of 0 still gives a range of 0 to 1, because a range of 0 to 0 makes QProgressDialog
    // show a busy bar.
    m_dialog->setRange(0, std::max(total, 1));
    m_dialog->setValue(std::clamp(done, 0, std::max(total, 1)));
    m_dialog->setLabelText(QString(m_label)
                               .replace(QStringLiteral("%1"), QFileInfo(m_fileName).fileName())
                               .replace(QStringLiteral("%2"), QString::number(done))
                               .replace(QStringLiteral("%3"), QString::number(total)));
    m_dialog->show();
    // The pages are read on other threads; here the window paints and
    // Cancel is heard between pages.
    QCoreApplication::processEvents();
}
