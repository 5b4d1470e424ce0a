#pragma once
// A region-of-interest frame drawn on the live picture: the white-balance,
// black-balance and automatic-exposure regions. The user drags its inside to
// move it and its eight handles to resize it.

#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRect>

#include "camera/camera_types.h"

struct CanvasGeometry;
class OxPresentWidget;
class QPainter;

// Handle codes, laid out like a keypad.
enum ePOS : int {
  kPosNone = -1,
  kPosInside = 0,
  kPosTopLeft = 1,
  kPosTop = 2,
  kPosTopRight = 3,
  kPosLeft = 4,
  kPosRight = 5,
  kPosBottomLeft = 6,
  kPosBottom = 7,
  kPosBottomRight = 8
};

class OxAuxRect : public QObject {
  Q_OBJECT
 public:
  OxAuxRect(const QString& title, const QColor& colour, int type, OxPresentWidget* owner);

  static int hitTest(const QPointF& p, const QRect& r);
  bool contains(const QPointF& p);
  int hitCodeAt(const QPointF& p) const;
  void setPressPoint(const QPointF& p) { m_pressPoint = p; }
  void dragTo(const QPointF& p);
  void finishDrag();
  void paint(QPainter* painter, const QPoint& centre) const;
  void paintHandles(QPainter* painter, const QRect& displayRect, const QPoint& centre) const;

  int type() const { return m_type; }
  QString title() const { return m_title; }
  int hitCode() const { return m_hitCode; }
  bool isHidden() const { return m_hidden; }
  void setHidden(bool hidden) { m_hidden = hidden; }
  QRect rect() const { return m_rect; }
  void setRect(const QRect& r) { m_rect = r; }

 signals:
  void sizeChanged(QRect newRect, eAuxRectType type);
  void sizeChangedFini(QRect newRect, eAuxRectType type);

 private:
  // The geometry of the owner's canvas; an empty one without an owner.
  const CanvasGeometry& canvas() const;
  bool acceptable(const QRect& r) const;

  int m_type;
  QString m_title;
  int m_hitCode = kPosNone;
  bool m_hidden = true;
  QRect m_rect;
  QPointF m_pressPoint{0, 0};
  QPen m_pen;
  OxPresentWidget* m_owner;
};
