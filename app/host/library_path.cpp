#include "library_path.h"

QString hostLibraryPath(const QString& folder, const QString& baseName) { return folder + baseName.toLower(); }
