/*
 * Keeps a canvas's view of its image and maps canvas points back to image pixels by undoing
 * centre, zoom and scroll.
 */
#include "measure/canvas_geometry.h"

#include <QtGlobal>
#include <cmath>

namespace {
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

void CanvasGeometry::setImageSize(QSize size) {
  imageSize = size;
  // Integer halves: width 5 gives 2, width 4 gives 1.
  centre = QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
  scrollOffset = QPoint(0, 0);
}

QPointF CanvasGeometry::mapToImage(QPointF p, QPoint c) const {
  double x = (p.x() - c.x()) / scale + scrollOffset.x() + centre.x();
  double y = (p.y() - c.y()) / scale + scrollOffset.y() + centre.y();
  x = qBound(0.0, x, double(imageSize.width()));
  y = qBound(0.0, y, double(imageSize.height()));
  return QPointF(roundHalfUp(x), roundHalfUp(y));
}
