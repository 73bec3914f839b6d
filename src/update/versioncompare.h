#pragma once
// Comparing version texts such as "3.0.6.7" or "3.0.6.7-beta": the
// dot-separated numbers count one by one, so 10.0 is newer than 9.0. A text
// after the first "-" (the tag from "origin.txt") is ignored.

#include <QString>

// A version is one or more dot-separated runs of decimal digits (leading
// zeros allowed, any length), optionally followed by "-" and any text.
// Blanks around the whole text are ignored.
bool IsValidVersion(const QString& version);

// <0, 0 or >0 as a is older than, equal to or newer than b. Missing trailing
// numbers count as 0 (3.1 equals 3.1.0). Only meaningful for valid versions.
int CompareVersions(const QString& a, const QString& b);

// True only when fetched is a valid version and newer than running. An
// empty, junk or older fetched version is not newer; a running version that
// is not valid counts as 0.
bool IsNewerVersion(const QString& fetched, const QString& running);
