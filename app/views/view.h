#pragma once
// Base of every image view held as a tab: the frame around a canvas with its
// scroll bars, zoom steps and fitting, and saving through a dialog.

#include <QImage>
#include <QWidget>

#include "measure/measure_types.h"

class OxMeasureManager;
class QHBoxLayout;
class QScrollBar;

enum eViewType : int { kViewLive = 0, kViewStill = 1, kViewProcessed = 2 };
Q_DECLARE_METATYPE(eViewType)

// Folder, file-type filter and layer mode that the next save starts from.
struct SaveChoices {
  QString folder;
  QString filter;
  bool withLayer = true;
};

class OxView : public QWidget {
  Q_OBJECT
 public:
  explicit OxView(QWidget* parent = nullptr);

  // The choices the view saves through (folder, filter, layer mode), the
  // context's; set when the shell shows the view. Without them a save starts
  // from nothing.
  SaveChoices* saveChoices() const { return m_saveChoices; }
  void setSaveChoices(SaveChoices* choices) { m_saveChoices = choices; }

  virtual void resetImage(int w, int h);
  virtual OxMeasureManager* measureManager();
  virtual QPointF viewCentre() const;
  virtual double visibleWidth() const;
  virtual QString sizeText() const;
  virtual QString resolutionText() const;
  virtual bool isModified() const;
  virtual bool isLive() const;
  virtual void setProcessing(const bool& processing);
  virtual double scale() const;
  virtual void updateFrame(const void* data, int w, int h) = 0;
  virtual eViewType viewType() const = 0;
  virtual QImage image() const;
  virtual bool supportsLayer() const;
  virtual void closeView(bool save);
  virtual void setOverlayText(const QString& text);
  virtual QString overlayText() const;
  virtual QString getSaveFileName();
  virtual void setScale(const double& scale);
  virtual QSize viewportSize() const;
  virtual QSize imageSize() const;
  virtual QSize contentSize() const;
  virtual bool writeImage(const QString& path, const bool& withLayer);
  virtual void setScrollY(const int& y);
  virtual void setScrollX(const int& x);
  virtual QPoint scrollOffset() const;

  void zoomToFit();
  int scaleIndex() const;
  void setZoomPercent(const int& percent);
  void updateScrollBars(const double& scale);
  QString saveImage(bool quick, bool withLayer);

  bool fitted() const { return m_fitted; }
  bool processing() const { return m_processing; }

 signals:
  void customMeasureMsg(eMMsg msg, int value);
  void profileMsg(int* data, int row, bool gray);
  void close(eViewType type);
  void scaleIndexChanged(int index);
  void canvChanged();
  void canUndoChanged(bool changed);
  // The image was written to this file, by whichever command saved it.
  void imageSaved(const QString& path);

 public slots:
  void onVerScrollBarChanged(int y);
  void onHorScrollBarChanged(int x);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QHBoxLayout* canvasRow() const { return m_canvasRow; }
  QScrollBar* verticalBar() const { return m_vScrollBar; }
  QScrollBar* horizontalBar() const { return m_hScrollBar; }

 private:
  void showSaveFailure(const QString& path);
  static bool updateBar(QScrollBar* bar, int imageLength, int viewLength, int value);

  SaveChoices* m_saveChoices = nullptr;
  bool m_fitted = false;
  bool m_processing = false;
  QHBoxLayout* m_canvasRow = nullptr;
  QScrollBar* m_vScrollBar = nullptr;
  QScrollBar* m_hScrollBar = nullptr;
};
