#pragma once
// Checks an OFX file with ofxdump (Debian package "ofx"), the reference
// reader of the format: it parses the file against the OFX DTD and prints
// what an importer would see.
//
// A file passes when ofxdump ran, exited with 0 and printed no line holding
// "ERROR" (its own errors and those of the SGML parser; a bare "&" or a
// missing end tag shows up there). Its informational "ignored character
// error" lines about bytes above 127 are not errors.

#include <QString>
#include <QStringList>

struct OfxDumpResult {
    bool ran = false;          // ofxdump was found and finished
    int exitCode = -1;
    QStringList errors;        // the lines holding "ERROR"
    QString output;            // everything it printed, for failure messages
    int transactions = 0;      // transaction records it read
    QStringList fitids;        // their FITIDs, in file order
    QStringList names;         // their NAME values, in file order

    bool ok() const { return ran && exitCode == 0 && errors.isEmpty(); }
    // A short account of a failure.
    QString describe() const;
};

// Runs ofxdump on the file and collects what it reports.
OfxDumpResult runOfxDump(const QString& path);
