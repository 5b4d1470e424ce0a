#pragma once
// Shapes built on parallels and perpendiculars to a first line: the distance
// between two parallel lines, between the centre lines of two pairs of
// parallels, from a point to a line, and a segment held perpendicular to a
// base segment. Their setPoint keeps the constraint: a later line's last
// point snaps onto its parallel (or perpendicular), and a dragged point of a
// complete shape slides along its own line.

#include "measure/shape.h"

class OxParallel : public OxShape {
 public:
  OxParallel();
  OxShape* clone() const override { return new OxParallel(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  void updateConstruction() override;
  double distance() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class OxTwoParallels : public OxShape {
 public:
  OxTwoParallels();
  OxShape* clone() const override { return new OxTwoParallels(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  void updateDecoration() override;
  void updateConstruction() override;
  double distance() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class OxVertical : public OxShape {
 public:
  OxVertical();
  OxShape* clone() const override { return new OxVertical(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  void updateConstruction() override;
  double distance() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};

class Ox4PtVertical : public OxShape {
 public:
  Ox4PtVertical();
  OxShape* clone() const override { return new Ox4PtVertical(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  void updateConstruction() override;
  double length() const override;
  double secondLength() const override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

 protected:
  QList<LabelLine> labelLines() const override;
};
