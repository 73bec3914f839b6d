// Keyword lists: Match in its three modes and MatchList with and without an
// exclusion list. Input lines: the keyword list, the text, the extra
// phrase, then the list entries; entries starting with "!" (the mark
// dropped) are also put in the exclusion list.

#include "fuzzsupport.h"

#include "textvalues/matchhelper.h"

namespace {

QString lineAt(const QStringList& lines, qsizetype i) { return i < lines.size() ? lines[i] : QString(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = fuzzsupport::Lines(data, size);
    const QString keywords = lineAt(lines, 0);
    const QString text = lineAt(lines, 1);
    const QString extra = lineAt(lines, 2);
    QStringList entries;
    QStringList excluded;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'!')) {
            entries << lines[i].mid(1);
            excluded << lines[i].mid(1);
        } else {
            entries << lines[i];
        }
    }

    TMatchHelper::Phrases(keywords);
    TMatchHelper::NormalizeText(text);
    for (const bool exact : {true, false}) {
        for (const bool startsWith : {true, false}) {
            TMatchHelper::Match(text, keywords, exact, startsWith);
            TMatchHelper::Match(text, keywords, exact, startsWith, extra);

            const int plain = TMatchHelper::MatchList(entries, keywords, exact, startsWith, extra);
            fuzzsupport::Require(plain >= -1 && plain < entries.size(), "MatchList gives an index of the list or -1");

            QStringList dryExclusions = excluded;
            const int dry = TMatchHelper::MatchList(entries, keywords, exact, startsWith, extra, &dryExclusions, true);
            fuzzsupport::Require(dry >= -1 && dry < entries.size(), "MatchList gives an index of the list or -1");
            fuzzsupport::Require(dryExclusions == excluded, "a dry MatchList leaves the exclusion list alone");

            QStringList exclusions = excluded;
            const int wet = TMatchHelper::MatchList(entries, keywords, exact, startsWith, extra, &exclusions, false);
            fuzzsupport::Require(wet == dry, "dry and real MatchList find the same entry");
            fuzzsupport::Require(exclusions.size() - excluded.size() <= (wet >= 0 ? 1 : 0),
                "MatchList adds at most the entry it found to the exclusion list");
        }
    }
    return 0;
}
