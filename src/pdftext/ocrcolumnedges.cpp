#include "pdftext/ocrcolumnedges.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <map>
#include <memory>

namespace {

// An edge that fewer runs share is no column's: two runs on one edge may be
// chance.
constexpr int kColumnRuns = 3;

bool movable(const TTextElement& run)
{
    return !run.Value().isEmpty() && !run.isAmount();
}

}  // namespace

int AlignOcrColumnEdges(TPage& page)
{
    std::map<int, int> runsAtEdge;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (movable(*run))
            ++runsAtEdge[run->Left];
    }
    // Every run is compared with the counts as read, so that the order of
    // the runs decides nothing.
    const std::map<int, int> counts = runsAtEdge;
    int moved = 0;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (!movable(*run))
            continue;
        const int own = counts.at(run->Left);
        int edge = run->Left;
        int best = own;
        for (auto it = counts.lower_bound(run->Left - kOcrEdgeJitter);
             it != counts.end() && it->first <= run->Left + kOcrEdgeJitter; ++it) {
            if (it->second > best) {
                best = it->second;
                edge = it->first;
            }
        }
        if (edge == run->Left || best < kColumnRuns)
            continue;
        const int right = run->Right();
        run->Left = edge;
        run->Width = right - edge + 1;
        ++moved;
    }
    return moved;
}
