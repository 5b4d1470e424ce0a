/*
 * Opens the per-user settings store on the heap and hands the caller sole ownership.
 */
#include "common/settings_store.h"

#include "common/buildinfo.h"
#include "common/settings_format.h"

std::unique_ptr<QSettings> openSettingsStore() {
  return std::make_unique<QSettings>(settingsFileFormat(), QSettings::UserScope, getOrganizationName(),
                                     getApplicationName());
}
