#pragma once
// Reads the pages of an opened PDF ahead of the caller on background
// threads and hands them out in page order. Reading a page (running its
// content through the PDF library and gathering its text blocks) is most
// of a conversion's time, and needs nothing of the process-wide date and
// number rules, so pages can be read side by side while the caller turns
// the ones before into text elements.
//
// Each reading thread has a document of its own (the PDF library's objects
// belong to one thread at a time): the first takes over the caller's
// opened document, the others open the same file with the same password.
// A reader that cannot open the file leaves the work to the others.

#include "pdftext/ocrpages.h"
#include "pdftext/textblocks.h"

#include <QString>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TPdfDocument;

// One page as read: its size in points and its text blocks.
struct TReadPage {
    int number = 0;
    bool loaded = false;  // false when the page could not be loaded at all
    double width = 0;
    double height = 0;
    std::vector<TPdfTextBlock> blocks;
    // OCR: the page went to it (its blocks and size are then what OCR
    // read, when it read anything), how many words it read and how sure it
    // was of them on average, why it could not read, whether it was
    // cancelled first.
    bool ocr = false;
    int ocrWords = 0;
    double ocrConfidence = 0;
    QString ocrProblem;
    bool cancelled = false;
};

class TPageReadAhead {
public:
    // Starts reading pages 1 to pageCount of document, which is open and
    // is handed over (readers own it until the object is destroyed).
    // readers is the number of threads, at least 1. Pages without a usable
    // text layer are read by OCR as ocr says (ocrpages.h), each reader
    // with an engine of its own.
    TPageReadAhead(std::unique_ptr<TPdfDocument> document, const QString& fileName, const QString& password,
                   int pageCount, int readers, TOcrSettings ocr = {.mode = TOcrMode::Never});
    // Stops the readers and waits for them.
    ~TPageReadAhead();
    TPageReadAhead(const TPageReadAhead&) = delete;
    TPageReadAhead& operator=(const TPageReadAhead&) = delete;

    // The next page in order, waiting for it when it is not read yet;
    // nullopt after the last page, or at the page where reading ran out of
    // memory (the pages before it still come out).
    std::optional<TReadPage> Next();

    // How many readers a file of pageCount pages gets on this machine.
    static int ReadersFor(int pageCount);

private:
    void read(TPdfDocument* document);
    bool claim(int& number);

    const QString m_fileName;
    const QString m_password;
    const int m_readers;
    const TOcrSettings m_ocr;
    std::vector<std::thread> m_threads;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, TReadPage> m_ready;  // read, not yet handed out
    int m_nextToClaim = 1;
    int m_nextToHand = 1;
    int m_activeReaders = 0;
    int m_stopAt;  // no page from this number on is read or handed out
    bool m_closing = false;
};
