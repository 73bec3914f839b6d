/*
 * Lists the names offered as conversion targets and as encodings. Each call returns a new list,
 * and the encoding names are the same constants the writer compares against.
 */
#include "output/ofxoptions.h"

namespace ofxoptions {

QStringList TargetNames()
{
    return {
        QStringLiteral("Regular OFX"),
        QStringLiteral("QB Online"),
        QStringLiteral("YNAB"),
        QStringLiteral("iBank"),
        QStringLiteral("Ariett"),
        QStringLiteral("MS Money 99"),
        QStringLiteral("GoDaddy Outright"),
        QStringLiteral("PeachTree"),
        QStringLiteral("Domínio Contábil"),
        QStringLiteral("Xero"),
        QStringLiteral("Simply Accounting"),
    };
}

QStringList EncodingNames() { return {kWestern, kUnicode, kHebrew, kJapanese}; }

}  // namespace ofxoptions
