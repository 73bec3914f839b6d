#include "ui/firstnotice.h"

#include "support/hinthelper.h"
#include "support/myapp.h"
#include "support/sharedops.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TConverterFirstNotice::TConverterFirstNotice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConverterFirstNotice"));
    setWindowTitle(AppCaption());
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
    text->setHtml(FirstNoticeText(Today()).replace(QStringLiteral("\r\n"), QStringLiteral("<br>\n")));

    auto* guide = new QPushButton(QStringLiteral("Open guide"), this);
    guide->setObjectName(QStringLiteral("btOpenGuide"));
    connect(guide, &QPushButton::clicked, this, [] { OpenGuideClick(); });
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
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
