#pragma once
// What a camera asks of the application when it writes files or times a
// time-lapse: automatic paths, the time-lapse parameters and the writing of a
// snapped live frame with the live view's overlay and shapes. The shell
// answers through the context; the camera knows nothing more of it.

#include <QImage>
#include <QString>

class OxCaptureServices {
 public:
  virtual ~OxCaptureServices() = default;
  // Next automatic path, medium 0 image or 1 video; empty (the user has been
  // told) when none can be made.
  virtual QString getSaveFilePath(int medium) = 0;
  virtual QString getAutoCapFilePath() = 0;
  // Seconds between time-lapse images, 0 for every frame.
  virtual double getAutoCapInterval() = 0;
  // Images of a run, 0 for no limit.
  virtual int getAutoCapNumber() = 0;
  // Total time of a timed capture in seconds and its light lead time; -1 for none.
  virtual int getAutoCapTotalTime() = 0;
  virtual int getAutoCapLight() = 0;
  // True while the live view is the current view, the one a quick save serves.
  virtual bool liveViewIsCurrent() = 0;
  // Writes a snapped live frame to the path with the live view's overlay text
  // and its shapes (burnt in or as the measurement layer); resolutionScale is
  // the still resolution's ratio to the preview's, 1 when they are the same.
  virtual bool writeLiveCapture(const QImage& image, const QString& path, double resolutionScale) = 0;
};
