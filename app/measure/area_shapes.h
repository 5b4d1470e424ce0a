#pragma once
// The shapes that enclose an area: rectangle and ellipse (two opposite
// corners of their box, in any order) and polygon (its vertices in drawing
// order, closed from the last back to the first).

#include "measure/shape.h"

// Rectangle and ellipse: complete with exactly two points, with eight
// handles on the corners and edge middles of their box.
class OxBoxShape : public OxShape {
 public:
  using OxShape::OxShape;
  bool contains(const QPointF& p) override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QPointF labelAnchor() const override;
  bool complete() const { return points.size() == 2; }
  // Moves the coordinates handle i stands for to p (the eight handles in
  // the order of updateHandles); any other index moves nothing.
  void dragHandle(int i, const QPointF& p);

 protected:
  // The box grown by the margin in whole pixels, and the same shrunk by
  // twice the margin.
  QRect outerFrame(int margin) const;
};

class OxRect : public OxBoxShape {
 public:
  OxRect();
  OxShape* clone() const override { return new OxRect(*this); }
  QRegion hitRegion(int margin) const override;
  double length() const override;
  double width() const override;
  QPointF startPoint() const override { return point(0); }
  QPointF endPoint() const override { return point(1); }
  double perimeter() const override;
  double area() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class OxEllipse : public OxBoxShape {
 public:
  OxEllipse();
  OxShape* clone() const override { return new OxEllipse(*this); }
  QRegion hitRegion(int margin) const override;
  double axisA() const override;
  double axisB() const override;
  double perimeter() const override;
  double area() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class OxPolygon : public OxShape {
 public:
  OxPolygon();
  OxShape* clone() const override { return new OxPolygon(*this); }
  bool contains(const QPointF& p) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  double perimeter() const override;
  double area() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

// The perimeter of an ellipse with full axes a >= b.
double ellipsePerimeter(double axisA, double axisB);
