#include "measure/shape_factory.h"

#include "measure/area_shapes.h"
#include "measure/line_shapes.h"

OxShape* createShape(int type) {
  switch (type) {
    case kShapeRect: return new OxRect;
    case kShapeEllipse: return new OxEllipse;
    case kShapePolygon: return new OxPolygon;
    case kShapeHLine: return new OxHLine;
    case kShapeVLine: return new OxVLine;
    case kShapeArbLine: return new OxArbLine;
    case kShapeArrow: return new OxArrow;
    case kShapePoint: return new OxPoint;
    default: return nullptr;
  }
}
