#pragma once
// The image canvas inside every view: the picture at the view's zoom, scrolled
// around its centre, with the measurement shapes drawn over it.

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "measure/canvas_geometry.h"
#include "measure/measure_types.h"

class OxMeasureManager;

class OxWidget : public QWidget {
  Q_OBJECT
 public:
  explicit OxWidget(QWidget* parent = nullptr, bool live = false);
  ~OxWidget() override;

  QPointF mapToImage(QPointF widgetPoint) const;
  void setImage(const QImage& img);
  void updateFrame(const void* data, int width, int height);
  void resetImage(int width, int height);
  void setOverlayText(const QString& text);
  void setScale(double scale);
  bool saveImage(const QString& path, const bool* withLayer);

  // This canvas's own image size, zoom and scroll.
  const CanvasGeometry& geometry() const { return m_geometry; }
  double scale() const { return m_geometry.scale; }
  OxMeasureManager* measureManager() const { return m_manager; }
  QPoint scrollOffset() const { return m_geometry.scrollOffset; }
  void setScrollX(int x) { m_geometry.scrollOffset.setX(x); }
  void setScrollY(int y) { m_geometry.scrollOffset.setY(y); }
  QPointF viewCentre() const { return QPointF(m_geometry.scrollOffset + m_geometry.centre); }
  QSize imageSize() const { return m_geometry.imageSize; }
  const QImage& image() const { return m_image; }
  QString overlayText() const { return m_overlayText; }
  QPoint centre() const { return m_geometry.centre; }
  bool isLive() const { return m_live; }
  QRgb pixelAt(int x, int y) const;

 signals:
  void postCustomMsg(eMMsg msg, int value);
  void postProMsg(int* data, int row, bool gray);
  void postProMsg(int* data, int row);

 public slots:
  void onRecvMeasureMsg(eMMsg msg, int v1, int v2);
  void onRecvProfileMsg(QPointF startPt, QPointF endPt);

 protected:
  // The manager a canvas hands its mouse to and lets paint the shapes; it
  // reads this canvas's geometry.
  void setMeasureManager(OxMeasureManager* manager);

  CanvasGeometry m_geometry;
  OxMeasureManager* m_manager = nullptr;
  QImage m_image;
  QString m_overlayText;
  bool m_live = false;
};

class OxPresentWidget : public OxWidget {
  Q_OBJECT
 public:
  explicit OxPresentWidget(bool live, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPointF imagePoint(const QMouseEvent* event) const;
};
