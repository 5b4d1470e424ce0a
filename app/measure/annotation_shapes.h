#pragma once
// Shapes that annotate rather than measure: a text in a box spanned by two
// points, a horizontal scale bar of a fixed pixel length around its centre
// point, and the line stretched over a feature of known size while a
// calibration runs.

#include "measure/shape.h"

class OxText : public OxShape {
 public:
  OxText();
  OxShape* clone() const override { return new OxText(*this); }
  bool contains(const QPointF& p) override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QRegion hitRegion(int margin) const override;
  QString text() const override { return m_text; }
  void setText(const QString& text) override { m_text = text; }
  void draw(QPainter* painter, const ShapeEnv& env) override;

 private:
  QString m_text;
};

class OxScaleBar : public OxShape {
 public:
  OxScaleBar();
  OxShape* clone() const override { return new OxScaleBar(*this); }
  bool contains(const QPointF& p) override;
  bool handleContains(const QPointF&, const ShapeEnv&) override { return false; }
  void setPoint(int i, const QPointF& p) override;
  QRectF boundingRect() const override;
  QList<QRectF> updateHandles(const ShapeEnv& env) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  double length() const override { return barLength; }
  void updateDecoration() override;
  void draw(QPainter* painter, const ShapeEnv& env) override;

  // The bar's length in image pixels, fixed when the bar is made.
  double barLength = 0;
};

class OxCalibrationShape : public OxShape {
 public:
  OxCalibrationShape();
  OxShape* clone() const override { return new OxCalibrationShape(*this); }
  bool contains(const QPointF& p) override;
  void setPoint(int i, const QPointF& p) override;
  QPointF labelAnchor() const override;
  QRegion hitRegion(int margin) const override;
  double length() const override;
  void updateDecoration() override;
  void draw(QPainter* painter, const ShapeEnv& env) override;
};
