#pragma once
// Owner of the text runs that the parser makes or takes off a page while it
// reads one file: column titles, empty placeholders, and runs removed from a
// page after a join. Lines and headers of several tables may refer to such a
// run (a kept header hands its runs on to the next table), so every one of
// them lives until the arena is destroyed, which the parser does after the
// emission pass. Main thread only.

#include <QString>

#include <memory>
#include <vector>

class TTextElement;
class TPage;

class TElementArena {
public:
    TElementArena();
    ~TElementArena();
    TElementArena(const TElementArena&) = delete;
    TElementArena& operator=(const TElementArena&) = delete;

    // A new run with the given text and geometry (points); owned here.
    TTextElement* Create(const QString& value, int top, int left, int height, int width);

    // Takes run index out of the page's list and keeps it alive here, so
    // that lines and headers that still point at it stay valid. Returns it,
    // or nullptr when index is out of range (the page is then unchanged).
    TTextElement* TakeFromPage(TPage& page, int index);

    // Number of runs held.
    int size() const;

private:
    std::vector<std::unique_ptr<TTextElement>> m_elements;
};
