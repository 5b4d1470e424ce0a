#pragma once
// The live view: one tab showing one camera's picture frame by frame, with
// the region frames that the camera panels place and the user drags. It takes
// the frames of its own camera only, whichever view is current.

#include <QPointer>

#include "camera/camera_types.h"
#include "canvas_view.h"

class OxCamera;
class OxLiveCanvas;

class OxVideoView : public OxCanvasView {
  Q_OBJECT
 public:
  explicit OxVideoView(QWidget* parent = nullptr);

  bool isLive() const override { return true; }
  eViewType viewType() const override { return kViewLive; }
  void closeView(bool save) override;
  // Writes the frame on show with its overlay and shapes; the view stays live.
  bool writeImage(const QString& path, const bool& withLayer) override;

  // Shows this camera's frames and hands it the regions the user drags.
  void showCamera(OxCamera* camera);
  OxCamera* camera() const;

  void setImage(const QImage& image);
  void setAuxRect(int type, const QRect& r);
  void setAuxRectHidden(int type, const bool& hidden);
  OxLiveCanvas* canvas() const { return m_canvas; }

 signals:
  void auxRectChanged(QRect rect, eAuxRectType type);
  void auxRectChangedFini(QRect rect, eAuxRectType type);

 private:
  OxLiveCanvas* m_canvas = nullptr;
  QPointer<OxCamera> m_camera;
};
