#include "common/settings_store.h"

#include "common/buildinfo.h"

std::unique_ptr<QSettings> openSettingsStore() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, getOrganizationName(),
                                     getApplicationName());
}
