// The engine on bitmaps that hold nothing to read: a blank page, noise, a
// bitmap whose size is a lie, and data that is not installed. Each gives no
// words and no crash. Reading real print is tested through the extraction
// (tests/pdftext/ocrextraction_test.cpp).

#include "ocr/ocrengine.h"
#include "ocr/ocrlanguages.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TGreyBitmap bitmap(int width, int height, std::uint8_t grey)
{
    TGreyBitmap b;
    b.width = width;
    b.height = height;
    b.dpi = 300;
    b.pixels.assign(static_cast<std::size_t>(width) * height, grey);
    return b;
}

class OcrEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_engine.Start(QStringLiteral("eng"), OcrDataFolder(), error)) << error.toStdString();
    }
    TOcrEngine m_engine;
};

TEST_F(OcrEngineTest, PagesWithoutPrintGiveNoWords)
{
    EXPECT_TRUE(m_engine.Read(bitmap(600, 400, 255)).words.empty());  // blank paper
    EXPECT_TRUE(m_engine.Read(bitmap(600, 400, 0)).words.empty());    // all black

    TGreyBitmap noise = bitmap(400, 400, 255);
    std::mt19937 random(7);
    for (std::uint8_t& pixel : noise.pixels)
        pixel = static_cast<std::uint8_t>(random() & 0xFF);
    // Noise may read as specks of words; it must come back, whole.
    const TOcrPage read = m_engine.Read(noise);
    EXPECT_FALSE(read.cancelled);
    EXPECT_EQ(read.width, 400);

    TGreyBitmap lying = bitmap(600, 400, 255);
    lying.pixels.resize(10);
    EXPECT_TRUE(m_engine.Read(lying).words.empty());
    EXPECT_TRUE(m_engine.Read(TGreyBitmap()).words.empty());
}

TEST(OcrEngineStart, MissingDataIsAMessageNamingThePackage)
{
    TOcrEngine engine;
    QString error;
    EXPECT_FALSE(engine.Start(QStringLiteral("eng+xyz"), OcrDataFolder(), error));
    EXPECT_TRUE(error.contains(QStringLiteral("tesseract-ocr-xyz"))) << error.toStdString();
    EXPECT_FALSE(engine.IsStarted());
    EXPECT_TRUE(engine.Read(bitmap(100, 100, 255)).words.empty());
}

}  // namespace
