// The main window in each built-in language: its texts come from the
// language, every caption gets the room it asks for at the default size,
// the list gets the room left over, and a language file of the user's own
// that lacks texts shows English for them.

#include "uitestwindow.h"

#include "app/commandline.h"
#include "app/convertersession.h"
#include "app/transactionview.h"
#include "common/testpaths.h"
#include "i18n/languagechoices.h"
#include "i18n/languagefile.h"
#include "i18n/translationkeys.h"
#include "i18n/translatoraccess.h"
#include "settings/storages.h"
#include "support/hinthelper.h"
#include "support/myapp.h"
#include "ui/aboutbox.h"
#include "ui/firstnotice.h"
#include "ui/mainwindowtexts.h"
#include "ui/selftranslate.h"
#include "ui/selfupdate.h"
#include "ui/transactionitem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct WindowLanguage {
    const char* code;
    const char* dates;   // the date-order box's label in that language
};

void PrintTo(const WindowLanguage& c, std::ostream* os) { *os << c.code; }

class MainWindowLanguages : public ::testing::TestWithParam<WindowLanguage> {
protected:
    void SetUp() override
    {
        InitMyApp();
        MyApp().InstallNoticeURL.clear();
        ASSERT_TRUE(settings.isValid());
        InitStorages(QStringLiteral("Brisvel"), settings.path());
        AppStorage().WriteString(QStringLiteral("installed"), QStringLiteral("1"));
        AppStorage().WriteString(QStringLiteral("language"), QString::fromLatin1(GetParam().code));
        AppStorage().Flush();
        TCommandLine::SetParams({testpaths::dataFile(QStringLiteral("pennant_uk_current_2024_01.pdf"))});
    }
    void TearDown() override
    {
        TCommandLine::SetParams({});
        // Later windows of this process start in English again.
        Translator().SetLanguage(QStringLiteral("default"));
    }

    QTemporaryDir settings;
};

// Every caption the user reads: the labels that keep one line, the
// buttons and the check boxes.
QList<QWidget*> captions(QWidget* window)
{
    QList<QWidget*> found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->wordWrap() && label->isVisibleTo(window) && !label->text().isEmpty())
            found.append(label);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty())
            found.append(button);
    }
    return found;
}

TEST_P(MainWindowLanguages, EveryCaptionIsTranslatedAndWhole)
{
    const WindowLanguage& c = GetParam();
    TTestWindow w(settings.path());
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(Translator().Language(), QString::fromLatin1(c.code));
    ASSERT_GT(w.rowCount(), 0);
    EXPECT_EQ(w.laInputDateFormat->text(), QString::fromUtf8(c.dates));

    // The default size holds everything: the window did not have to grow.
    EXPECT_EQ(w.size(), QSize(1100, 620));
    const QList<QWidget*> shown = captions(&w);
    EXPECT_GE(shown.size(), 17);
    for (QWidget* widget : shown) {
        const QString text = widget->property("text").toString();
        SCOPED_TRACE(widget->objectName().toStdString() + " \"" + text.toStdString() + "\"");
        EXPECT_GE(widget->width(), widget->sizeHint().width());
        EXPECT_GE(widget->height(), widget->sizeHint().height());
    }
    for (QGroupBox* group : w.findChildren<QGroupBox*>())
        EXPECT_GE(group->width(), group->minimumSizeHint().width()) << group->title().toStdString();
    // The settings fit their column: it scrolls up and down only.
    EXPECT_LE(w.pnOutput->width(), w.scOutput->viewport()->width());

    // The side columns take what their texts need, the list the rest.
    EXPECT_LE(w.pnLeft->width(), w.pnLeft->sizeHint().width() + 2);
    EXPECT_GT(w.lvImport->width(), w.width() / 2 - 100);

    // Payee and description are shown whole.
    const QFontMetrics metrics(w.lvImport->font());
    for (const int column : {int(TParsedTransactionView::colPayee), int(TParsedTransactionView::colDescription)}) {
        for (int row = 0; row < w.rowCount(); ++row) {
            const QString cell = w.rowAt(row)->text(column);
            EXPECT_GE(w.lvImport->columnWidth(column), metrics.horizontalAdvance(cell)) << cell.toStdString();
        }
    }

    // Amounts stand right-aligned whatever their column is called.
    for (const int column : {int(TParsedTransactionView::colAmount), int(TParsedTransactionView::colBalance)}) {
        EXPECT_TRUE(w.lvImport->headerItem()->textAlignment(column) & Qt::AlignRight);
        EXPECT_TRUE(w.rowAt(0)->textAlignment(column) & Qt::AlignRight);
    }
    EXPECT_FALSE(w.rowAt(0)->textAlignment(TParsedTransactionView::colPayee) & Qt::AlignRight);

    const bool english = QString::fromLatin1(c.code).startsWith(QStringLiteral("en"));
    // Qt's own texts (dialog buttons, the file dialog, menus of text boxes).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel") == QStringLiteral("Cancel"), english);

    // The About box and the first-run notice in the same language.
    TfmAbout about(QStringLiteral("Brisvel"), QStringLiteral("3.0.6.7"), QStringLiteral("https://example.com/brisvel/"),
                   2008, &w);
    TConverterFirstNotice notice(&w);
    // And the update and translation windows.
    TfmSelfUpdate update(&w);
    update.Fill(QStringLiteral("9.0.0.1"), QStringLiteral("Faster"), {}, QStringLiteral("Brisvel"),
                QStringLiteral("https://example.com/brisvel/"));
    TfmSelfTranslate editor(&w);
    for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&notice),
                            static_cast<QDialog*>(&update), static_cast<QDialog*>(&editor)}) {
        dialog->show();
        QApplication::processEvents();
        for (QWidget* widget : captions(dialog)) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " " + widget->objectName().toStdString());
            EXPECT_GE(widget->width(), widget->sizeHint().width());
            EXPECT_GE(widget->height(), widget->sizeHint().height());
        }
        dialog->close();
    }
    EXPECT_EQ(about.windowTitle() == QStringLiteral("About"), english);
    EXPECT_EQ(update.windowTitle() == QStringLiteral("Auto Update"), english);
    const QString noticeText = notice.findChild<QTextBrowser*>(QStringLiteral("noticeText"))->toPlainText();
    EXPECT_EQ(noticeText.startsWith(QStringLiteral("IMPORTANT!")), english) << noticeText.toStdString();
    EXPECT_EQ(noticeText.count(u'\n'), 11) << noticeText.toStdString();
    w.close();
}

INSTANTIATE_TEST_SUITE_P(TenLanguages, MainWindowLanguages, ::testing::Values(
    WindowLanguage{"en", "Dates:"},
    WindowLanguage{"en-ca", "Dates:"},
    WindowLanguage{"de", "Datumsformat:"},
    WindowLanguage{"es", "Fechas:"},
    WindowLanguage{"fr", "Dates :"},
    WindowLanguage{"it", "Date:"},
    WindowLanguage{"pl", "Daty:"},
    WindowLanguage{"pt", "Datas:"},
    WindowLanguage{"ru", "Даты:"},
    WindowLanguage{"uk", "Дати:"}),
    [](const ::testing::TestParamInfo<WindowLanguage>& info) {
        return QString::fromLatin1(info.param.code).remove(u'-').toStdString();
    });

TEST(MainWindowTexts, EnglishFileHoldsTheWindowsOwnTexts)
{
    const TTextTable texts = MainWindowTexts();
    const QList<quint16> listed = TranslationKeys(QStringLiteral("TfmMain"));
    TVeldornTranslator english(QStringLiteral("Brisvel"));
    english.SetLanguage(QStringLiteral("en"));
    const QStringList lines = english.GetTranslateStrings(QStringLiteral("TfmMain"));
    QMap<quint16, QString> file;
    for (const QString& line : lines) {
        const TLanguageEntry entry = ParseLanguageEntry(line);
        file.insert(entry.key, entry.value);
    }
    for (const quint16 key : texts.Keys()) {
        EXPECT_TRUE(listed.contains(key)) << key;
        EXPECT_EQ(file.value(key), texts.English(key)) << key;
    }
}

// A language file of the user's own, made before the window had these
// texts: what it lacks or leaves empty shows English, never a key number.
TEST(MainWindowTexts, UserFileWithoutTheNewTextsShowsEnglishForThem)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    TCommandLine::SetParams({});
    QTemporaryDir settings;
    InitStorages(QStringLiteral("Brisvel"), settings.path());
    AppStorage().WriteString(QStringLiteral("installed"), QStringLiteral("1"));
    AppStorage().Flush();
    QFile file(QDir(UserLanguageFolder()).filePath(QStringLiteral("xx.lng")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TfmMain]\r\n10003 = Laden\r\n10700 =\r\n10702 = \r\n10205 =\r\n");
    file.close();

    TTestWindow w(settings.path());
    ASSERT_TRUE(ChooseLanguage(Translator(), QStringLiteral("de")));
    ASSERT_TRUE(ChooseLanguage(Translator(), QStringLiteral("xx")));
    EXPECT_EQ(w.btReadFile->text(), QStringLiteral("Laden"));
    EXPECT_EQ(w.laInputDateFormat->text(), QStringLiteral("Dates:"));
    EXPECT_EQ(w.btSave->text(), QStringLiteral("Convert"));
    EXPECT_EQ(w.laYear->text(), QStringLiteral("Set year if missing:"));
    EXPECT_EQ(w.laHelpHint->text(), THintHelper::GetHint(QString()).Hint);
    // A text the window always had keeps the one shown before, as it did.
    EXPECT_EQ(w.ckChangeAmountSign->text(), QStringLiteral("Vorzeichen + / - umkehren"));
    for (QWidget* widget : captions(&w)) {
        const QString text = widget->property("text").toString();
        EXPECT_FALSE(text.isEmpty()) << widget->objectName().toStdString();
        bool number = false;
        text.toInt(&number);
        EXPECT_FALSE(number) << widget->objectName().toStdString();
    }
    Translator().SetLanguage(QStringLiteral("default"));
}

}  // namespace
