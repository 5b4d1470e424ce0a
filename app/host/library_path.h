#pragma once
#include <QString>

// The file name under which a library named by its base name ("Vantrel") lies
// in a folder. Linux file names are case-sensitive and our libraries are
// lower-case (libvantrel.so); QLibrary adds the "lib" prefix and ".so".
QString hostLibraryPath(const QString& folder, const QString& baseName);
