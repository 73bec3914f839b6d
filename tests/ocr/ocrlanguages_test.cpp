// Which language data OCR reads with: names asked for, the default from the
// window's language, and data that is not installed.

#include "ocr/ocrlanguages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A data folder holding English and German only.
class OcrLanguagesTest : public ::testing::Test {
protected:
    // The files are left empty, so only their names mark eng and deu as installed. osd is present
    // but is never asked for below.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : {"eng", "deu", "osd"}) {
            QFile file(QDir(m_folder.path()).filePath(QString::fromLatin1(name) + QStringLiteral(".traineddata")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// A request string, with the language list it should resolve to and a part of the message it
// should give.
struct RequestCase {
    const char* request;
    const char* languages;  // empty when refused
    const char* message;    // a part of the message; empty when none
};

TEST_F(OcrLanguagesTest, LanguagesAskedForMustAllBeInstalled)
{
    // Names are lowercased, commas and blanks separate them as '+' does, and duplicates are
    // dropped. One missing language refuses the whole request, and the message lists every missing
    // name with its package. A path-like name is simply not installed.
    const RequestCase cases[] = {
        {"deu+eng", "deu+eng", ""},
        {"DEU, eng", "deu+eng", ""},
        {"eng eng", "eng", ""},
        {"deu+pol", "", "OCR language data not installed: pol (install tesseract-ocr-pol)"},
        {"fra+spa", "", "fra, spa (install tesseract-ocr-fra tesseract-ocr-spa)"},
        {"../../etc/passwd", "", "not installed: ../../etc/passwd"},
        {"", "", "no OCR language given"},
    };
    for (const RequestCase& c : cases) {
        const TOcrLanguageChoice choice = ResolveOcrLanguages(QString::fromLatin1(c.request), folder());
        EXPECT_EQ(choice.languages, QString::fromLatin1(c.languages)) << c.request;
        // An empty expected message means no message may be given.
        if (*c.message == 0)
            EXPECT_TRUE(choice.message.isEmpty()) << c.request << ": " << choice.message.toStdString();
        else
            EXPECT_TRUE(choice.message.contains(QString::fromLatin1(c.message))) << c.request << ": "
                                                                                   << choice.message.toStdString();
    }
}

// The window language maps to its OCR name, with English added after it unless the two are the
// same.
TEST_F(OcrLanguagesTest, DefaultIsTheWindowsLanguageAndEnglishAsInstalled)
{
    EXPECT_EQ(DefaultOcrLanguages(QStringLiteral("de"), folder()).languages, QStringLiteral("deu+eng"));
    EXPECT_EQ(DefaultOcrLanguages(QStringLiteral("en-ca"), folder()).languages, QStringLiteral("eng"));
    // Polish data is missing: English alone, without a complaint.
    const TOcrLanguageChoice polish = DefaultOcrLanguages(QStringLiteral("pl"), folder());
    EXPECT_EQ(polish.languages, QStringLiteral("eng"));
    EXPECT_TRUE(polish.message.isEmpty());
    // Nothing installed at all: the message names English's package.
    QTemporaryDir empty;
    // Nothing is installed in this folder, so even English is missing and the choice is empty.
    const TOcrLanguageChoice none = DefaultOcrLanguages(QStringLiteral("de"), empty.path());
    EXPECT_TRUE(none.languages.isEmpty());
    EXPECT_TRUE(none.message.contains(QStringLiteral("tesseract-ocr-eng")));
}

TEST(OcrLanguageNames, WindowLanguagesAndPackages)
{
    // A region suffix is dropped, whether written with '-' or '_', and an unknown language maps to
    // an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "eng"}, {"en-ca", "eng"}, {"de", "deu"}, {"es", "spa"}, {"fr", "fra"}, {"it", "ita"},
        {"pl", "pol"}, {"pt", "por"}, {"ru", "rus"}, {"uk", "ukr"}, {"nl", "nld"}, {"pt_BR", "por"}, {"xx", ""},
    };
    for (const auto& [ui, ocr] : cases)
        EXPECT_EQ(OcrLanguageForUi(QString::fromLatin1(ui)), QString::fromLatin1(ocr)) << ui;
    // A package name replaces the underscore with a dash: "chi_sim" becomes
    // "tesseract-ocr-chi-sim".
    EXPECT_EQ(OcrLanguagePackage(QStringLiteral("chi_sim")), QStringLiteral("tesseract-ocr-chi-sim"));
}

}  // namespace
