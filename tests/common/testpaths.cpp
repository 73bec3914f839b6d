/*
 * Turns the build-time folder macros into strings; dataFile appends a name to the data folder,
 * which ends in a slash.
 */
#include "common/testpaths.h"

namespace testpaths {

QString dataDir() { return QStringLiteral(BRISVEL_TEST_DATA_DIR "/"); }
QString dataFile(const QString& name) { return dataDir() + name; }
QString binaryDir() { return QStringLiteral(BRISVEL_BINARY_DIR); }

}  // namespace testpaths
