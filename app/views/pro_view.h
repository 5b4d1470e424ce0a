#pragma once
// Views of a live process's result: the base of processed-result views, and
// the extended-depth-of-field view, whose canvas shows the fused result with
// a small live preview in one corner that the user can drag to another.

#include <QHBoxLayout>
#include <QImage>
#include <QRect>

#include "aux_rect.h"
#include "canvas.h"
#include "view.h"

class OxProView : public OxView {
  Q_OBJECT
 public:
  explicit OxProView(QWidget* parent = nullptr);

  void updateFrame(const void*, int, int) override {}
  eViewType viewType() const override { return kViewProcessed; }
  void closeView(bool save) override;

  // What every kind answers from the canvas it shows: modified while undo
  // is possible or the result was never saved.
  OxMeasureManager* measureManager() override { return m_canvas->measureManager(); }
  QPointF viewCentre() const override { return m_canvas->viewCentre(); }
  double scale() const override { return m_canvas->scale(); }
  QSize imageSize() const override { return m_canvas->imageSize(); }
  QPoint scrollOffset() const override { return m_canvas->scrollOffset(); }
  QSize viewportSize() const override { return m_canvas->size(); }
  QString resolutionText() const override;
  bool isModified() const override;
  bool writeImage(const QString& path, const bool& withLayer) override;
  // Whether the result has been written to a file.
  bool saved() const { return m_saved; }

 protected:
  // Places the kind's canvas in the view and relays its measurement
  // messages and undo state; called once by the kind's constructor.
  void adoptCanvas(OxWidget* canvas);

 private:
  OxWidget* m_canvas = nullptr;
  bool m_saved = false;
};

// The live preview in a corner of the result.
class OxAdditionWidget : public QWidget {
  Q_OBJECT
 public:
  OxAdditionWidget(QWidget* parent, int position);
  void setFrame(const void* data, int w, int h);
  int position() const { return m_position; }
  const QImage& image() const { return m_image; }

 signals:
  void regionWillChange(QRect rect);
  void regionDidChange(ePOS position);

 protected:
  void enterEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_position;
  QImage m_image;
  QSize m_imageSize{-1, -1};
};

class OxEdfWidget : public OxPresentWidget {
  Q_OBJECT
 public:
  OxEdfWidget(QWidget* parent, int position);
  void updatePreview(const void* data, int w, int h);
  void setProcessing(const bool& processing);
  // Copies a result of packed 3 x w byte rows into the image; another size
  // than the image's is dropped.
  bool showFrame(const void* data, int w, int h);
  OxAdditionWidget* preview() const { return m_preview; }
  QRect highlightRect() const { return m_highlight; }

 public slots:
  void onAdditionRegionWillChange(QRect rect);
  void onAdditionRegionDidChange(ePOS position);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QHBoxLayout* m_previewLayout = nullptr;
  QRect m_highlight;
  OxAdditionWidget* m_preview = nullptr;
};

class OxEdfView : public OxProView {
  Q_OBJECT
 public:
  OxEdfView(QWidget* parent, int position);

  void showFrame(const void* data, int w, int h);
  OxEdfWidget* canvas() const { return m_canvas; }

  void resetImage(int w, int h) override { m_canvas->resetImage(w, h); }
  void setScale(const double& s) override { m_canvas->setScale(s); }
  void setScrollX(const int& x) override;
  void setScrollY(const int& y) override;
  void updateFrame(const void* data, int w, int h) override { m_canvas->updatePreview(data, w, h); }
  void setProcessing(const bool& processing) override;

 private:
  OxEdfWidget* m_canvas = nullptr;
};
