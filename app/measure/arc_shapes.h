#pragma once
// The arc through three points (its length, opening angle and the circle's
// diameter), the free curve (its length), and the horizontal and vertical
// cross-hair lines, which move only across their direction and measure
// nothing.

#include <optional>

#include "measure/shape.h"

class OxArc : public OxShape {
 public:
  OxArc();
  OxShape* clone() const override { return new OxArc(*this); }
  bool contains(const QPointF& p) override;
  double angle() const override;
  double diameter() const override;
  double length() const override;
  QRectF boundingRect() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
  // None while there are fewer than three points or the three lie on one
  // line: such an arc is a straight segment and has no circle, so its
  // diameter, angle and length are -1.
  std::optional<QPointF> arcCenter() const;
  // Start and end angle in degrees, counter-clockwise with y up; start in
  // [0, 360), end below 720.
  bool angleRange(double* start, double* end) const;
  static double directionAngle(const QPointF& point, const QPointF& centre);

 protected:
  QList<LabelLine> labelLines() const override;
};

// The start and end angle of the arc from a through b to c around `centre`.
void arcAngleRange(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& centre, double* start,
                   double* end);

class OxCurve : public OxShape {
 public:
  OxCurve();
  OxShape* clone() const override { return new OxCurve(*this); }
  bool contains(const QPointF& p) override;
  bool handleContains(const QPointF&, const ShapeEnv&) override { return false; }
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  double length() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class OxCrossLine : public OxShape {
 public:
  OxCrossLine(int type, bool horizontal);
  bool contains(const QPointF& p) override;
  bool handleContains(const QPointF&, const ShapeEnv&) override { return false; }
  void moveBy(const QPointF& delta, const ShapeEnv& env) override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 private:
  const bool m_horizontal;
};

class OxCrossHLine : public OxCrossLine {
 public:
  OxCrossHLine() : OxCrossLine(kShapeCrossHLine, true) {}
  OxShape* clone() const override { return new OxCrossHLine(*this); }
};

class OxCrossVLine : public OxCrossLine {
 public:
  OxCrossVLine() : OxCrossLine(kShapeCrossVLine, false) {}
  OxShape* clone() const override { return new OxCrossVLine(*this); }
};
