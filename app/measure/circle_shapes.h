#pragma once
// Circles: by centre and rim point, by the ends of a diameter, through three
// points; and the shapes of two circles: a ring around one centre, two
// circles by centre and rim, two circles through three points each. Three
// points on one line make no circle: such a circle has diameter 0 and is
// not drawn.

#include "measure/shape.h"

// The three single circles: one handle stands for the whole circle (a press
// there moves it), the others are its defining points.
class OxCircleShape : public OxShape {
 public:
  OxCircleShape(int type, int needed, int centreHandle);
  bool contains(const QPointF& p) override;
  bool handleContains(const QPointF& p, const ShapeEnv& env) override;
  QRectF boundingRect() const override;
  QRegion hitRegion(int margin) const override;
  double perimeter() const override;
  double area() const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
  bool complete() const { return points.size() == m_needed; }
  // The centre, and the rim point the dashed diameter runs through.
  virtual QPointF circleCentre() const = 0;
  virtual QPointF rimPoint() const = 0;

 protected:
  QList<LabelLine> labelLines() const override;

 private:
  const int m_needed;
  const int m_centreHandle;
};

class OxCircle : public OxCircleShape {
 public:
  OxCircle();
  OxShape* clone() const override { return new OxCircle(*this); }
  double diameter() const override;
  QPointF labelAnchor() const override;
  QPointF circleCentre() const override { return point(0); }
  QPointF rimPoint() const override { return point(1); }
};

class Ox2PtCircle : public OxCircleShape {
 public:
  Ox2PtCircle();
  OxShape* clone() const override { return new Ox2PtCircle(*this); }
  double diameter() const override;
  QPointF labelAnchor() const override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QPointF circleCentre() const override;
  QPointF rimPoint() const override { return point(1); }
};

class Ox3PtCircle : public OxCircleShape {
 public:
  Ox3PtCircle();
  OxShape* clone() const override { return new Ox3PtCircle(*this); }
  double diameter() const override;
  QPointF labelAnchor() const override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QPointF circleCentre() const override { return circleCenter(); }
  QPointF rimPoint() const override { return point(2); }
  void draw(QPainter* painter, const ShapeEnv& env) override;
  // The origin with fewer than three points; the first point when the three
  // lie on one line.
  QPointF circleCenter() const;
};

class OxAnnulus : public OxShape {
 public:
  OxAnnulus();
  OxShape* clone() const override { return new OxAnnulus(*this); }
  bool contains(const QPointF& p) override;
  double diameter() const override;
  double secondDiameter() const override;
  double area() const override;
  double distance() const override;
  QRectF boundingRect() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

// Two circles that measure the distance of their centres; the values named
// diameter are the two radii. Complete with `needed` points.
class OxCirclePair : public OxShape {
 public:
  OxCirclePair(int type, int needed);

 protected:
  QList<LabelLine> labelLines() const override;

 private:
  const int m_needed;
};

class OxTwoCircles : public OxCirclePair {
 public:
  OxTwoCircles();
  OxShape* clone() const override { return new OxTwoCircles(*this); }
  bool contains(const QPointF& p) override;
  double diameter() const override;
  double secondDiameter() const override;
  double distance() const override;
  QRectF boundingRect() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
};

// Two circles through three points each; their centres are the
// construction points, handles 6 and 7 of the complete shape, and dragging
// one moves that circle whole (moveCircle).
class Ox3PtTwoCircles : public OxCirclePair {
 public:
  Ox3PtTwoCircles();
  OxShape* clone() const override { return new Ox3PtTwoCircles(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  void updateConstruction() override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  double diameter() const override;
  double secondDiameter() const override;
  double distance() const override;
  QRectF boundingRect() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
  // Moves circle k (0 or 1) so that its centre goes to p, as far as its
  // points stay inside the env's image.
  void moveCircle(int k, const QPointF& p, const ShapeEnv& env);
};
