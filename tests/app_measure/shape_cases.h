#pragma once
// What the shape tests share: point lists as a test column, and a shape of
// a type given its points one by one, as the manager places them.
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <memory>

#include "measure/shape.h"
#include "measure/shape_factory.h"

using Points = QList<QPointF>;
Q_DECLARE_METATYPE(Points)

inline std::unique_ptr<OxShape> makeShape(int type, const Points& points) {
  std::unique_ptr<OxShape> s(createShape(type));
  for (int i = 0; i < points.size(); ++i) s->setPoint(i, points[i]);
  return s;
}
