#pragma once
// Angles: at a vertex between two arms (three points), and between two
// directed lines that need not meet inside the drawing (four points). Both
// read in degrees, 0 to 180, and draw a dashed arc where the arms meet.

#include "measure/shape.h"

class OxAngle : public OxShape {
 public:
  OxAngle();
  OxShape* clone() const override { return new OxAngle(*this); }
  bool contains(const QPointF& p) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  // -1 while incomplete and when an arm has no length.
  double angle() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
  // Direction of the vector from the vertex to the point, 0 <= result < 360,
  // counter-clockwise with y up.
  static double directionAngle(const QPointF& point, const QPointF& vertex);

 protected:
  QList<LabelLine> labelLines() const override;
};

class Ox4PtAngle : public OxShape {
 public:
  Ox4PtAngle();
  OxShape* clone() const override { return new Ox4PtAngle(*this); }
  bool contains(const QPointF& p) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  double angle() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
  // Where the two infinite lines meet; the origin for parallel lines (and,
  // as the origin means none, for lines meeting there).
  QPointF intersection() const;
  // The two barbs of the small head at `to`.
  static QPair<QPointF, QPointF> arrowHead(const QPointF& from, const QPointF& to);
  // Direction of the vector from the centre to the point, 0 < result <= 360.
  static double directionAngle(const QPointF& point, const QPointF& centre);

 protected:
  QList<LabelLine> labelLines() const override;

 private:
  void drawAngleArc(QPainter* painter, const QPointF& i, const QPointF& s, const QPointF& r, const QPointF* ray,
                    const QPointF& offset) const;
  void drawArms(QPainter* painter, const QPointF& offset) const;
};
