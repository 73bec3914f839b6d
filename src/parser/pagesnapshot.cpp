/*
 * Takes a copy of each page's number, size and filename, and of each run's value, position, size,
 * year and OCR confidence. Restore builds new pages and runs from these copies, independent of the
 * pages they were taken from, and can be called again for a fresh set. Null pages are skipped by
 * Take, so they do not reappear.
 */
#include "parser/pagesnapshot.h"

#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

TPageSnapshot TPageSnapshot::Take(const TPageList& pages)
{
    TPageSnapshot snapshot;
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        TSnapshotPage copy {page->Number, page->Width, page->Height, page->Filename, {}};
        copy.runs.reserve(page->Texts.size());
        for (const std::unique_ptr<TTextElement>& run : page->Texts)
            copy.runs.push_back({run->Value(), run->Top, run->Left, run->Height, run->Width, run->Year(),
                                  run->OcrConfidence});
        snapshot.m_pages.push_back(std::move(copy));
    }
    return snapshot;
}

TPageList TPageSnapshot::Restore() const
{
    TPageList pages;
    for (const TSnapshotPage& copy : m_pages) {
        auto page = std::make_unique<TPage>();
        page->Number = copy.number;
        page->Width = copy.width;
        page->Height = copy.height;
        page->Filename = copy.filename;
        for (const TSnapshotRun& run : copy.runs) {
            // Each run is rebuilt from its value and geometry, then given the copied year and
            // confidence, and added to its page in the original order.
            auto element = std::make_unique<TTextElement>(run.value, run.top, run.left, run.height, run.width);
            element->SetYear(run.year);
            element->OcrConfidence = run.ocrConfidence;
            page->Add(std::move(element));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}
