#pragma once
// A concrete view around the canvas, with a settable viewport and modified
// flag, so the shell's tab logic and the view base run on a real view.
#include <QHBoxLayout>

#include "views/canvas.h"
#include "views/view.h"

class TestView : public OxView {
 public:
  explicit TestView(QWidget* parent = nullptr, eViewType type = kViewStill) : OxView(parent), m_type(type) {
    m_canvas = new OxPresentWidget(type == kViewLive, this);
    canvasRow()->insertWidget(0, m_canvas);
    connect(m_canvas, &OxWidget::postCustomMsg, this, &OxView::customMeasureMsg);
  }
  void resetImage(int w, int h) override { m_canvas->resetImage(w, h); }
  OxMeasureManager* measureManager() override { return m_canvas->measureManager(); }
  void updateFrame(const void* data, int w, int h) override { m_canvas->updateFrame(data, w, h); }
  eViewType viewType() const override { return m_type; }
  bool isModified() const override { return modified; }
  double scale() const override { return m_canvas->scale(); }
  void setScale(const double& s) override { m_canvas->setScale(s); }
  QSize imageSize() const override { return m_canvas->imageSize(); }
  QSize viewportSize() const override { return viewport.isValid() ? viewport : m_canvas->size(); }
  void setScrollX(const int& x) override { m_canvas->setScrollX(x); }
  void setScrollY(const int& y) override { m_canvas->setScrollY(y); }
  QPoint scrollOffset() const override { return m_canvas->scrollOffset(); }
  // A save asked for on close succeeds: the view is no longer modified.
  void closeView(bool save) override {
    if (closeLog) *closeLog << objectName() + (save ? ":save" : ":nosave");
    if (save) modified = false;
  }
  OxPresentWidget* canvas() const { return m_canvas; }

  bool modified = false;
  QSize viewport;
  QStringList* closeLog = nullptr;

 private:
  OxPresentWidget* m_canvas;
  eViewType m_type;
};
