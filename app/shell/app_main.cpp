/*
 * Sets up the application from the outside in: names and the high-DPI attribute first, then the
 * QApplication, the library table, the language table and the screen DPI, and last the window that
 * relies on them. The window lives in an inner block, so it is destroyed while the application
 * object and both tables still exist.
 */
#include "app_main.h"

#include <QApplication>
#include <QDesktopWidget>
#include <memory>

#include "common/buildinfo.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "host/screen.h"
#include "main_window.h"

namespace {

// Registration by name lets values of these types travel as arguments of queued signals.
void registerMetaTypes() {
  qRegisterMetaType<QFileInfo>("QFileInfo");
  qRegisterMetaType<eErrors>("eErrors");
  qRegisterMetaType<eWarnings>("eWarnings");
  qRegisterMetaType<eViewType>("eViewType");
  qRegisterMetaType<eMMsg>("eMMsg");
  qRegisterMetaType<eActType>("eActType");
  qRegisterMetaType<eAdvMode>("eAdvMode");
}

}  // namespace

int applicationMain(int argc, char** argv) {
  QCoreApplication::setOrganizationName(getOrganizationName());
  QCoreApplication::setOrganizationDomain(getOrganizationDomain());
  QCoreApplication::setApplicationName(getApplicationName());
  QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
  auto app = std::make_unique<QApplication>(argc, argv);
  registerMetaTypes();

  SdkFuncTable table;
  if (!loadSdkLibraries(table)) {
    app.reset();
    return -1;
  }
  LangTable langTable;
  initLangTable(langTable);
  applyScreenDpi(hostScreenDpi());

  int code = 0;
  {
    MainWindow window;
    const QRect desktop = QApplication::desktop()->geometry();
    // On a 1920 by 1080 desktop this gives 460, 140, the corner that centres a 1000 by 800 window.
    window.move((desktop.width() - 1000) / 2, (desktop.height() - 800) / 2);
    window.setWindowState(Qt::WindowMaximized);
    app->installEventFilter(&window);
    window.show();
    code = app->exec();
    app->removeEventFilter(&window);
  }
  // langTable ends with this function, so the global pointer is cleared once the window is gone.
  g_langTable = nullptr;
  return code;
}
