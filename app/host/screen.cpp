#include "screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int hostScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  const qreal dpi = screen->logicalDotsPerInchX();
  return dpi >= 1 && dpi < 10000 ? int(std::lround(dpi)) : 96;
}
