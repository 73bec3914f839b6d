#pragma once
// A path as users paste it into the file-name box: copied from a file
// manager (a file:// address, perhaps several lines), from a terminal
// (quoted, "~" for the home folder) or with the line end of a text.

#include <QString>

// The path the text names: the first non-empty line, trimmed, without one
// pair of surrounding quotes; a file:// address becomes its local path and a
// leading "~/" the home folder. Any other text comes back trimmed; whether a
// file exists there is not checked.
QString PathFromPastedText(const QString& text);
