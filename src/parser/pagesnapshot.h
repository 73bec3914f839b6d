#pragma once
// The runs of pages as the extractor made them, to read a statement a
// second way without opening the file again (an encrypted file would ask
// for its password twice, a scan would be read by OCR twice).

#include "parser/statementparser.h"

#include <QString>

#include <vector>

class TPageSnapshot {
public:
    static TPageSnapshot Take(const TPageList& pages);

    // New pages with runs typed afresh, in the order they were extracted.
    TPageList Restore() const;

private:
    struct TSnapshotRun {
        QString value;
        int top;
        int left;
        int height;
        int width;
        int year;
        float ocrConfidence;
    };
    struct TSnapshotPage {
        int number;
        int width;
        int height;
        QString filename;
        std::vector<TSnapshotRun> runs;
    };
    std::vector<TSnapshotPage> m_pages;
};
