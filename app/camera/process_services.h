#pragma once
// What a camera asks of the application while it runs a live process
// (stitching or extended depth of field): a tab for the result, the results
// and events handed to that tab, and the end of the run. The shell answers;
// the camera knows no view.

#include <QSize>

class COxProcessor;
class OxCamera;

// One processed frame as the stitching processor reports it.
struct StitchResult {
  const void* outData = nullptr;  // only tested for null
  int outW = 0, outH = 0;         // the mosaic canvas
  int curW = 0, curH = 0;         // the frame
  int posX = 0, posY = 0;         // the frame's place on the canvas
  int quality = 0;
  float sharpness = 0;
  int bupdate = 0;  // the canvas changed
  int bsize = 0;    // the canvas changed size
};

enum eProcessKind : int { kProcessStitch = 0, kProcessEdf = 1 };

class OxProcessServices {
 public:
  virtual ~OxProcessServices() = default;
  // Opens the processing tab of a run on `camera`'s live frames: stitching
  // onto a canvas of `size` drawn from `processor`'s mosaic, or extended
  // depth of field of frames of `size`. False when no tab was opened.
  virtual bool openProcessView(OxCamera* camera, eProcessKind kind, QSize size, COxProcessor* processor) = 0;
  // The kind of the tab whose run is going on, -1 without one.
  virtual int processViewKind() = 0;
  // A stitching result, for the current tab when it is the stitching tab of
  // the run; the mosaic growing (true) or done growing.
  virtual void showStitchImage(const StitchResult& result) = 0;
  virtual void setStitchExpanding(bool expanding) = 0;
  // A fused result of packed 3 x w byte rows, for the current tab when it is
  // the run's extended-depth-of-field tab.
  virtual void showEdfFrame(const void* data, int w, int h) = 0;
  // Ends the run on its tab, which keeps the result.
  virtual void endProcess() = 0;
  // Stops the processing bar's run and enables or disables its actions.
  virtual void setAdvBarEnabled(bool on) = 0;
};
