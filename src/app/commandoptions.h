#pragma once
// The options of a conversion on the command line, read from the
// parameters and checked before anything is read or written:
//
//   brisvel [options] -o OUT STATEMENT.pdf...          one output for all
//   brisvel [options] --output-dir DIR STATEMENT.pdf... one output each
//   brisvel A.pdf [B.pdf ...] OUT.ofx                   the older form (also OUT.qif, OUT.csv)
//
// A value that is not in its list, an unknown option, a missing value or
// a contradiction (-o with --output-dir, no input) is a usage error.

#include "app/outputformat.h"

#include <QString>
#include <QStringList>
#include <optional>

struct TConversionOptions {
    QStringList inputs;
    QString output;     // -o / --output, or the older form's last parameter
    QString outputDir;  // --output-dir
    std::optional<TOutputFormat> format;
    // Each overrides the saved setting for this run when not empty; the
    // texts are the entries of their lists as the window spells them.
    QString target;
    QString accountType;
    QString accountId;
    QString bankId;
    QString currency;
    QString encoding;
    QString dateOrder;
    std::optional<int> year;
    QString passwordFile;
    // --strict: a statement whose printed balances do not add up fails the run.
    bool strict = false;
    // --ocr auto|always|never (--no-ocr is never), lower case once checked;
    // empty: auto.
    QString ocrMode;
    // --ocr-lang: the OCR languages ("deu+eng"); empty: the saved setting,
    // else the window's language and English.
    QString ocrLanguages;
    bool help = false;
};

struct TCommandLineParse {
    TConversionOptions options;
    QString error;  // a usage error, in English; empty when the line is sound
};

// True when the parameters ask for a conversion without a window: an
// option among them (anything beginning with "-"), or the older form (two
// or more parameters, the last one's extension ".ofx", ".qif" or ".csv").
bool IsConversionRequest(const QStringList& params);

TCommandLineParse ParseConversionOptions(const QStringList& params);

// The usage text --help prints and a usage error follows with.
QString ConversionUsage();

// The output of one input written with --output-dir: the input's name with
// the format's extension, in dir.
QString OutputForInput(const QString& dir, const QString& input, TOutputFormat format);
