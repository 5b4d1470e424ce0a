#pragma once
// The canvas of the live view: the camera's picture with the three region
// frames over it, which the mouse moves and resizes before the measurement
// manager sees the mouse.

#include "aux_rect.h"
#include "canvas.h"

class OxLiveCanvas : public OxPresentWidget {
  Q_OBJECT
 public:
  explicit OxLiveCanvas(QWidget* parent = nullptr);

  // The frame of a type (1 white balance, 2 black balance, 3 exposure); null otherwise.
  OxAuxRect* auxRect(int type) const;
  OxAuxRect* hoveredRect() const { return m_hovered; }
  bool dragging() const { return m_dragging; }
  void setAuxRect(int type, const QRect& r);
  void setAuxRectHidden(int type, bool hidden);
  // A line shown across the middle of the view (not part of the picture):
  // the camera of this view is closed. Empty shows nothing.
  void setNotice(const QString& text);
  QString notice() const { return m_notice; }

 signals:
  void auxRectChanged(QRect rect, eAuxRectType type);
  void auxRectChangedFini(QRect rect, eAuxRectType type);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString m_notice;
  OxAuxRect* makeRect(const char* titleKey, const QColor& colour, int type);
  void hover(const QPointF& p);

  // Hit order: black balance first where frames overlap.
  OxAuxRect* m_blackBalanceRect = nullptr;
  OxAuxRect* m_whiteBalanceRect = nullptr;
  OxAuxRect* m_autoExposureRect = nullptr;
  OxAuxRect* m_hovered = nullptr;
  bool m_dragging = false;
};
