#include "measure/shape_burn.h"

#include <QPainter>

#include "imagepro/image_text.h"

void burnShapes(const QList<OxShape*>& shapes, QImage* image, ShapeEnv env) {
  if (shapes.isEmpty() || !image || image->isNull()) return;
  makePaintable(image);
  env.scale = 0;
  env.drawOffset = QPointF();
  env.imageWidth = image->width();
  env.imageHeight = image->height();
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (OxShape* s : shapes) {
    if (!s) continue;
    s->selected = false;
    if (s->type == kShapeCalibration) continue;
    s->paint(&painter, env);
  }
}
