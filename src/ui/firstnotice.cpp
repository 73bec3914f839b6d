/*
 * Builds the first-start notice dialog. The English lines and the two button captions go into a
 * text table under fixed keys. The table then reads this dialog's section of the language file.
 * The resulting texts fill an HTML browser that sits above a row of two buttons. Show creates the
 * dialog on the stack and runs it modally, so it lives only for that call. The guide button calls
 * the static OpenGuideClick, which uses no state of the dialog.
 */
#include "ui/firstnotice.h"

#include "i18n/texttable.h"
#include "i18n/translatoraccess.h"
#include "support/hinthelper.h"
#include "support/myapp.h"
#include "support/sharedops.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The notice's keys in its language-file section: its lines, then the
// two buttons.
constexpr quint16 kFirstLineKey = 34001;
constexpr quint16 kOpenGuideKey = 34011;
constexpr quint16 kOkKey = 34012;

}  // namespace

TConverterFirstNotice::TConverterFirstNotice(QWidget* parent) : QDialog(parent)
{
    const QStringList& english = FirstNoticeLines();
    TTextTable texts;
    for (qsizetype i = 0; i < english.size(); ++i)
        texts.Add(quint16(kFirstLineKey + i), english.at(i));
    texts.Add(kOpenGuideKey, QStringLiteral("Open guide"));
    texts.Add(kOkKey, QStringLiteral("Ok"));
    texts.ReadSection(Translator(), QStringLiteral("TConverterFirstNotice"));
    QStringList lines;
    for (qsizetype i = 0; i < english.size(); ++i)
        lines.append(texts.Text(quint16(kFirstLineKey + i)));

    setObjectName(QStringLiteral("TConverterFirstNotice"));
    setWindowTitle(AppCaption());
    // Sized from the parent: a 1000 by 700 window gives a 700 by 560 notice.
    if (parent)
        resize(parent->width() * 7 / 10, parent->height() * 8 / 10);
    else
        resize(300, 200);

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("noticeText"));
    text->setOpenExternalLinks(true);
    text->setFrameShape(QFrame::NoFrame);
    text->document()->setDocumentMargin(20);
    text->viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
    // The lines are meant as separate lines; HTML alone would run them
    // together.
    text->setHtml(FirstNoticeText(Today(), lines).replace(QStringLiteral("\r\n"), QStringLiteral("<br>\n")));

    auto* guide = new QPushButton(texts.Text(kOpenGuideKey), this);
    guide->setObjectName(QStringLiteral("btOpenGuide"));
    // The lambda drops the clicked flag and calls the static handler, which needs no member of the
    // dialog.
    connect(guide, &QPushButton::clicked, this, [] { OpenGuideClick(); });
    auto* ok = new QPushButton(texts.Text(kOkKey), this);
    ok->setObjectName(QStringLiteral("btOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 8, 20, 8);
    buttons->addWidget(guide);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
}

void TConverterFirstNotice::Show(QWidget* parent)
{
    TConverterFirstNotice notice(parent);
    notice.exec();
}

void TConverterFirstNotice::OpenGuideClick()
{
    ShellOpen(MyApp().ManualURL);
}
