#pragma once
// One OCR engine instance: reads greyscale page bitmaps into words. An
// instance belongs to one thread at a time; read pages in parallel with one
// instance per thread. The engine's own worker threads are switched off for
// the whole process when the first instance starts: with them on, two
// pages read side by side fight over the cores and each takes several
// times as long as alone.
//
// Failures are values: Start says why it could not start, Read gives no
// words for a bitmap it cannot read. Nothing here throws.

#include "ocr/ocrtypes.h"

#include <QString>

#include <atomic>
#include <memory>

class TOcrEngine {
public:
    TOcrEngine();
    ~TOcrEngine();
    TOcrEngine(const TOcrEngine&) = delete;
    TOcrEngine& operator=(const TOcrEngine&) = delete;

    // Loads the languages ("deu+eng") from dataFolder. False, with error
    // set, when the data cannot be loaded.
    bool Start(const QString& languages, const QString& dataFolder, QString& error);
    bool IsStarted() const;

    // Reads one page: straightens a skewed scan, turns a page lying on its
    // side or upside down upright (when its data for orientation is
    // installed), and reads its words. cancel, when given, is polled while
    // the page is read; a cancelled page gives no words.
    TOcrPage Read(const TGreyBitmap& bitmap, const std::atomic<bool>* cancel = nullptr);

private:
    struct TImpl;
    std::unique_ptr<TImpl> m_impl;
};
