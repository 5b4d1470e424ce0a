#pragma once
// The image canvas inside every view: the picture at the view's zoom, scrolled
// around its centre, with the measurement shapes drawn over it.

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "measure/measure_types.h"

class OxMeasureManager;

// Size of the image being measured; shapes clamp to it.
extern double g_imageWidth;
extern double g_imageHeight;
// Offset added to every coordinate a shape draws.
extern double g_drawOffsetX;
extern double g_drawOffsetY;
extern int g_liveImageWidth;
extern int g_liveImageHeight;
extern double g_liveScale;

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
  void syncImageSize();
  bool saveImage(const QString& path, const bool* withLayer);

  double scale() const { return m_scale; }
  OxMeasureManager* measureManager() const { return m_manager; }
  QPoint scrollOffset() const { return m_scrollOffset; }
  void setScrollX(int x) { m_scrollOffset.setX(x); }
  void setScrollY(int y) { m_scrollOffset.setY(y); }
  QPointF viewCentre() const { return QPointF(m_scrollOffset + m_centre); }
  QSize imageSize() const { return m_imageSize; }
  const QImage& image() const { return m_image; }
  QString overlayText() const { return m_overlayText; }
  QPoint centre() const { return m_centre; }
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
  void adoptSize(QSize size);

  double m_scale = 1.0;
  OxMeasureManager* m_manager = nullptr;
  QImage m_image;
  QSize m_imageSize{-1, -1};
  QPoint m_scrollOffset{0, 0};
  QPoint m_centre{0, 0};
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

// Draws text in bold into the lower-right corner of an image.
void burnText(const QString& text, QImage* image);
