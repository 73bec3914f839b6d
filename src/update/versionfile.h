#pragma once
// The update service's version file: lines "version=<text>" and
// "description=<text>" (names in any case, CR LF or LF line ends, other
// lines ignored). The content is untrusted.

#include <QByteArray>
#include <QString>

struct TVersionFile {
    QString version;      // empty when the file has no "version" line
    QString description;  // empty when the file has no "description" line
};

// Decodes the bytes as UTF-8 (invalid sequences replaced) and takes the
// first line of each name; values keep everything after the first "=",
// trimmed.
TVersionFile ParseVersionFile(const QByteArray& content);
