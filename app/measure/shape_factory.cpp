#include "measure/shape_factory.h"

#include "measure/angle_shapes.h"
#include "measure/annotation_shapes.h"
#include "measure/arc_shapes.h"
#include "measure/area_shapes.h"
#include "measure/circle_shapes.h"
#include "measure/line_shapes.h"
#include "measure/parallel_shapes.h"

OxShape* createShape(int type) {
  switch (type) {
    case kShapeRect:
      return new OxRect;
    case kShapeEllipse:
      return new OxEllipse;
    case kShapePolygon:
      return new OxPolygon;
    case kShapeHLine:
      return new OxHLine;
    case kShapeVLine:
      return new OxVLine;
    case kShapeArbLine:
      return new OxArbLine;
    case kShapeArrow:
      return new OxArrow;
    case kShapePoint:
      return new OxPoint;
    case kShapeAngle:
      return new OxAngle;
    case kShape4PtAngle:
      return new Ox4PtAngle;
    case kShapeParallel:
      return new OxParallel;
    case kShapeTwoParallels:
      return new OxTwoParallels;
    case kShapeVertical:
      return new OxVertical;
    case kShape4PtVertical:
      return new Ox4PtVertical;
    case kShapeCircle:
      return new OxCircle;
    case kShape2PtCircle:
      return new Ox2PtCircle;
    case kShape3PtCircle:
      return new Ox3PtCircle;
    case kShapeCurve:
      return new OxCurve;
    case kShapeAnnulus:
      return new OxAnnulus;
    case kShapeTwoCircles:
      return new OxTwoCircles;
    case kShape3PtTwoCircles:
      return new Ox3PtTwoCircles;
    case kShapeArc:
      return new OxArc;
    case kShapeText:
      return new OxText;
    case kShapeScaleBar:
      return new OxScaleBar;
    case kShapeCalibration:
      return new OxCalibrationShape;
    case kShapeCrossHLine:
      return new OxCrossHLine;
    case kShapeCrossVLine:
      return new OxCrossVLine;
    default:
      return nullptr;
  }
}
