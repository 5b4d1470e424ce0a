#pragma once
// The tab of a live stitching run. While the run lasts the canvas holds no
// picture of its own: after each processed frame it has the processor's
// mosaic render just the visible part at screen size and draws the live frame
// over it, outlined in the colour of its registration quality, with a
// sharpness bar. When the run ends the stitched content becomes the canvas's
// image and the view is an ordinary result that can be measured and saved.

#include <QColor>
#include <QFont>
#include <QImage>

#include "camera/process_services.h"
#include "canvas.h"
#include "pro_view.h"

class COxProcessor;

class OxStitchWidget : public OxWidget {
  Q_OBJECT
 public:
  explicit OxStitchWidget(QWidget* parent = nullptr);

  void setProcessor(COxProcessor* processor) { m_processor = processor; }
  COxProcessor* processor() const { return m_processor; }
  void showStitchImage(const StitchResult& r);
  void updateFrame(const void* data, int w, int h);
  void setCanvasSize(int w, int h);
  void setScale(const double& scale);
  void setScrollX(int x);
  void setScrollY(int y);
  void setTrackMode(const bool& on);
  void setExpanding(bool on);
  void finishStitch();

  bool stitching() const { return m_stitching; }
  bool trackMode() const { return m_trackMode; }
  QColor frameColour() const { return m_frameColour; }
  float sharpness() const { return m_sharpness; }
  QRect visibleWindow() const { return m_window; }
  const QImage& windowImage() const { return m_windowImage; }
  bool expanding() const { return m_expanding; }

 signals:
  void canvasSizeChanged(double scale);
  void trackModeChanged(bool track);
  void changeVerScrollValue(int value);
  void changeHorScrollValue(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void computeWindow(const StitchResult& r);
  void renderWindow(const StitchResult& r);
  void paintFrame(QPainter& painter);
  // Repaints now, or renders again with the next result while stitching.
  void refresh();

  QImage m_frameImage;
  QPoint m_framePos{0, 0};
  QSize m_frameSize{-1, -1};
  QImage m_windowImage;
  QRect m_window;
  bool m_trackMode = false;
  bool m_needsRender = false;
  bool m_stitching = false;
  QColor m_frameColour{0, 255, 0};
  float m_sharpness = 0;
  COxProcessor* m_processor = nullptr;
  bool m_expanding = false;
  QFont m_labelFont;
};

class OxStitchView : public OxProView {
  Q_OBJECT
 public:
  explicit OxStitchView(QWidget* parent = nullptr);

  void setProcessor(COxProcessor* processor) { m_canvas->setProcessor(processor); }
  void showStitchImage(const StitchResult& r) { m_canvas->showStitchImage(r); }
  OxStitchWidget* canvas() const { return m_canvas; }
  QImage image() const override { return m_canvas->image(); }

  void resetImage(int w, int h) override { m_canvas->setCanvasSize(w, h); }
  void setScale(const double& s) override { m_canvas->setScale(s); }
  void setScrollX(const int& x) override { m_canvas->setScrollX(x); }
  void setScrollY(const int& y) override { m_canvas->setScrollY(y); }
  void updateFrame(const void* data, int w, int h) override { m_canvas->updateFrame(data, w, h); }
  void setProcessing(const bool& processing) override;
  QSize contentSize() const override;

 public slots:
  void onTrackModeChanged(bool track);
  void onCanvasSizeChanged(double scale);

 private:
  OxStitchWidget* m_canvas = nullptr;
};
