#pragma once
// A view around one presentation canvas: the view operations that only pass
// on to the canvas, shared by the live and the still-image views.

#include "view.h"

class OxPresentWidget;

class OxCanvasView : public OxView {
  Q_OBJECT
 public:
  explicit OxCanvasView(QWidget* parent = nullptr);

  void resetImage(int w, int h) override;
  OxMeasureManager* measureManager() override;
  QPointF viewCentre() const override;
  double scale() const override;
  void updateFrame(const void* data, int w, int h) override;
  void setOverlayText(const QString& text) override;
  QString overlayText() const override;
  void setScale(const double& scale) override;
  QSize imageSize() const override;
  QPoint scrollOffset() const override;
  QSize viewportSize() const override;
  void setScrollX(const int& x) override;
  void setScrollY(const int& y) override;

 protected:
  // Places the canvas in the view and relays its messages; called once by
  // the concrete view's constructor.
  void adoptCanvas(OxPresentWidget* canvas);
  OxPresentWidget* presentCanvas() const { return m_present; }

 private:
  OxPresentWidget* m_present = nullptr;
};
