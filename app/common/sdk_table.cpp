#include "common/sdk_table.h"

#include <QCoreApplication>
#include <QLibrary>

#include "common/buildinfo.h"
#include "host/library_path.h"

SdkFuncTable* g_sdkTable = nullptr;

const SdkEntryInfo kSdkEntries[] = {
#define SDK_ENTRY_INFO(slot, id, lib, name, bare, ret, params) {slot, lib, name, bare},
    SDK_ENTRIES(SDK_ENTRY_INFO)
#undef SDK_ENTRY_INFO
};
const int kSdkEntryCount = int(sizeof kSdkEntries / sizeof kSdkEntries[0]);

namespace {

using PrefixFn = const char* (*)();

// Loads one library from the folder and returns its prefix; null when the
// library is missing or lacks "DllPrefix".
QLibrary* loadWithPrefix(const QString& folder, const char* baseName, QByteArray& prefix) {
  auto* library = new QLibrary(hostLibraryPath(folder, QString::fromLatin1(baseName)));
  if (!library->load()) return library;
  auto dllPrefix = reinterpret_cast<PrefixFn>(library->resolve("DllPrefix"));
  if (!dllPrefix) return library;
  const char* text = dllPrefix();
  prefix = QByteArray(text ? text : "");
  return library;
}

void bindEntries(SdkFuncTable& table, SdkLib lib, QLibrary& library, const QByteArray& prefix) {
  for (int i = 0; i < kSdkEntryCount; ++i) {
    const SdkEntryInfo& e = kSdkEntries[i];
    if (e.library != lib) continue;
    const QByteArray name = e.bareName ? QByteArray(e.name) : prefix + e.name;
    table.entries[e.slot] = library.resolve(name.constData());
  }
}

}  // namespace

bool loadSdkLibrariesFrom(SdkFuncTable& table, const QString& folder) {
  g_sdkTable = &table;
  QByteArray prefix;
  // The QLibrary objects are never deleted: both libraries stay loaded until
  // the process ends, because callbacks into them may still be pending.
  table.cameraLibrary = loadWithPrefix(folder, getSdkLibraryName(), prefix);
  if (!table.cameraLibrary->isLoaded() || prefix.isNull()) return false;
  bindEntries(table, kSdkLibCamera, *table.cameraLibrary, prefix);

  QByteArray secondPrefix;
  table.secondLibrary = loadWithPrefix(folder, getSecondLibraryName(), secondPrefix);
  if (!table.secondLibrary->isLoaded() || secondPrefix.isNull()) return false;
  bindEntries(table, kSdkLibSecond, *table.secondLibrary, secondPrefix);
  return true;
}

bool loadSdkLibraries(SdkFuncTable& table) {
  return loadSdkLibrariesFrom(table, QCoreApplication::applicationDirPath() + "/");
}
