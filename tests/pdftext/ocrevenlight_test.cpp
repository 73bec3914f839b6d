// A page photographed under a lamp, read whole: its paper falls from white
// at the upper left to grey at the lower right. One threshold for the
// whole page met the amounts in the shade half way: the engine read
// "-31,20" as "Bie", "175,93" as "49,75" and "-50,00" as "750,00". Each
// part of the page is brought to white paper by the light around it before
// reading, and the column reads as printed.
//
// scan_photo_shade.pdf is page 1 of a statement made with the statement
// tools (the Spanish sample's layout with other transactions), scanned by
// scan.py --dpi 300 --skew=0.82,0.65 --blur 0.84 --jpeg 50 --dust 400
// --seed 811 --photo 1. Its JPEG is kept as the scan wrote it: the misreads
// hang on those very pixels.

#include "pdftexttestsupport.h"

namespace {

class OcrEvenLightTest : public TTextRulesTest {};

TEST_F(OcrEvenLightTest, AmountsInTheShadeOfAPhotographedPageReadAsPrinted)
{
    const QStringList values = OcrValuesOfOnePageScan(QStringLiteral("scan_photo_shade.pdf"));
    const QString all = values.join(u'|');
    for (const char* printed : {"-31,20", "2.191,98", "175,93", "1.315,44", "-50,00", "1.238,72"})
        EXPECT_TRUE(values.contains(QString::fromLatin1(printed))) << printed << " not in " << all.toStdString();
    for (const char* misread : {"Bie", "49,75", "750,00"})
        EXPECT_FALSE(values.contains(QString::fromLatin1(misread))) << misread;
}

}  // namespace
