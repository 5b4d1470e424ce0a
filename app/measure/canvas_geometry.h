#pragma once
// Where one canvas shows its image: the image's size, the zoom and the
// scroll. Each canvas owns one; the shapes and region frames on a canvas read
// that canvas's geometry, so views of different sizes never disturb each
// other.

#include <QPoint>
#include <QPointF>
#include <QSize>

struct CanvasGeometry {
  QSize imageSize{-1, -1};
  // The image pixel drawn at the canvas's centre before scrolling.
  QPoint centre{0, 0};
  // Image pixels the picture is scrolled by, from its centred place.
  QPoint scrollOffset{0, 0};
  double scale = 1.0;

  // Takes a new image size: the centre follows it and the scroll resets.
  void setImageSize(QSize size);
  // Added to every coordinate a shape draws, as the painter's origin is then
  // the image's centre.
  QPointF drawOffset() const { return QPointF(-centre.x(), -centre.y()); }
  // The image pixel under a canvas point, given the canvas's own centre
  // point; clamped to [0, width] x [0, height] and rounded half up.
  QPointF mapToImage(QPointF canvasPoint, QPoint canvasCentre) const;
};
