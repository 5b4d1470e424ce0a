#pragma once
// What every test of the whole main window starts from: the libraries'
// tables and the English texts, then a window on a settings store of its own
// that holds only the language.
#include <memory>

#include "host/settings_store.h"
#include "shell/dpi.h"
#include "shell/lang.h"
#include "shell/main_window.h"

inline bool loadWindowTables(SdkFuncTable& table, LangTable& lang) {
  g_langCount = 21;
  g_zoomCount = 13;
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
