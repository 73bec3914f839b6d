#pragma once
// Where tests find their data and the built program.

#include <QString>

namespace testpaths {

// tests/data of the source tree, with a trailing "/".
QString dataDir();
// A file of tests/data.
QString dataFile(const QString& name);
// The folder the build writes the program into.
QString binaryDir();

}  // namespace testpaths
