// The OCR settings of a run from the command line's options, the saved
// languages and the window's language.

#include "app/ocrchoice.h"

#include <gtest/gtest.h>

namespace {

TEST(OcrChoice, ModeAndLanguagesFromWhatWasAsked)
{
    struct Case {
        const char* mode;
        const char* requested;
        const char* saved;
        const char* ui;
        TOcrMode expectedMode;
        const char* languages;  // "" with an error, or nothing chosen
        bool error;
    };
    const Case cases[] = {
        {"", "", "", "de", TOcrMode::Auto, "deu+eng", false},
        {"auto", "", "", "en", TOcrMode::Auto, "eng", false},
        {"always", "", "", "fr", TOcrMode::Always, "fra+eng", false},
        {"never", "xyz", "", "en", TOcrMode::Never, "", false},  // nothing is read: nothing to refuse
        {"", "eng+deu", "fra", "en", TOcrMode::Auto, "eng+deu", false},
        {"", "", "fra", "de", TOcrMode::Auto, "fra", false},
        {"", "xyz", "", "en", TOcrMode::Auto, "", true},
        {"", "", "deu+xyz", "en", TOcrMode::Auto, "", true},
    };
    for (const Case& c : cases) {
        const TOcrChoice choice = ChooseOcr(QString::fromLatin1(c.mode), QString::fromLatin1(c.requested),
                                            QString::fromLatin1(c.saved), QString::fromLatin1(c.ui));
        EXPECT_EQ(choice.settings.mode, c.expectedMode) << c.mode << "/" << c.requested;
        EXPECT_EQ(choice.settings.languages, QString::fromLatin1(c.languages)) << c.mode << "/" << c.requested;
        EXPECT_EQ(!choice.error.isEmpty(), c.error) << c.mode << "/" << c.requested;
        if (c.error)
            EXPECT_TRUE(choice.error.contains(QStringLiteral("tesseract-ocr-xyz"))) << choice.error.toStdString();
    }
}

}  // namespace
