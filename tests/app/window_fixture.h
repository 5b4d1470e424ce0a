#pragma once
// What every test of the whole main window starts from: the libraries'
// tables and the English texts, then a window on a settings store of its own
// that holds only the language.
#include <memory>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "shell/main_window.h"
#include "support/tree_paths.h"

inline bool loadWindowTables(SdkFuncTable& table, LangTable& lang) {
  if (!loadSdkLibrariesFrom(table, QString(MIROVEX_BIN_DIR) + "/")) return false;
  initLangTable(lang);
  return true;
}

inline std::unique_ptr<MainWindow> freshMainWindow() {
  auto store = openSettingsStore();
  store->clear();
  store->setValue("SettingLang", "en");
  store->sync();
  return std::make_unique<MainWindow>();
}
