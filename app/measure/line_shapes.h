#pragma once
// Lines between two points (horizontal, vertical, at any angle), the arrow
// with its fixed-size head at the second point, and the point marker.

#include "measure/shape.h"

class OxLineShape : public OxShape {
 public:
  using OxShape::OxShape;
  bool contains(const QPointF& p) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  double length() const override;
  QPointF startPoint() const override { return point(0); }
  QPointF endPoint() const override { return point(1); }
  void draw(QPainter* painter, const ShapeEnv& env) override;
  bool complete() const { return points.size() == 2; }

 protected:
  QList<LabelLine> labelLines() const override;
};

// A horizontal or vertical line: its second point keeps the first's row
// (column), and a dragged end slides along the line.
class OxAxisLine : public OxLineShape {
 public:
  OxAxisLine(int type, bool horizontal);
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;

 private:
  const bool m_horizontal;
};

class OxHLine : public OxAxisLine {
 public:
  OxHLine() : OxAxisLine(kShapeHLine, true) {}
  OxShape* clone() const override { return new OxHLine(*this); }
};

class OxVLine : public OxAxisLine {
 public:
  OxVLine() : OxAxisLine(kShapeVLine, false) {}
  OxShape* clone() const override { return new OxVLine(*this); }
};

class OxArbLine : public OxLineShape {
 public:
  OxArbLine();
  OxShape* clone() const override { return new OxArbLine(*this); }
};

class OxArrow : public OxLineShape {
 public:
  OxArrow();
  OxShape* clone() const override { return new OxArrow(*this); }
  void setPoint(int i, const QPointF& p) override;
  QRegion hitRegion(int margin) const override;
  void updateDecoration() override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
};

class OxPoint : public OxShape {
 public:
  OxPoint();
  OxShape* clone() const override { return new OxPoint(*this); }
  bool contains(const QPointF& p) override;
  bool handleContains(const QPointF&, const ShapeEnv&) override { return false; }
  QRectF boundingRect() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  QPointF position() const override { return point(0); }
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};
