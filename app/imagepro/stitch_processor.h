#pragma once
// Live stitching: every live frame is registered against a reference frame,
// the camera's position relative to the first frame is kept, and
// well-registered frames go to the mosaic canvas, which blends them into one
// large picture. A worker thread of its own does the work; results and
// events leave through plain callbacks on that thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "imagepro/mosaic.h"

class COxProcessor {
 public:
  // (user, canvas pixels, stride, canvas width, height, frame width, height,
  //  frame type, x, y, quality, sharpness, canvas updated, canvas resized)
  using ImageCallback = void (*)(void* user, const uint8_t* outData, int stride, int outW, int outH, int curW, int curH,
                                 int kind, int posX, int posY, int quality, float sharpness, int bupdate, int bsize);
  using EventCallback = void (*)(void* user, int event);

  // Quality codes of a processed frame.
  enum { kQualityBlend = 1, kQualityMoved = 2, kQualityLost = 3, kQualityRejected = 4 };
  // Events.
  enum {
    kEventError = 1,
    kEventNoMemory = 2,
    kEventGrowing = 3,
    kEventGrowFailed = 4,
    kEventGrown = 5,
    kEventLost = 7,
    kEventRegained = 8
  };
  static constexpr float kFailure = 4294967296.0f;  // an offset that could not be measured

  COxProcessor(int frameWidth, int frameHeight, int canvasWidth, int canvasHeight, int backgroundMode,
               ImageCallback imageCallback, EventCallback eventCallback, void* user, int frameKind);
  virtual ~COxProcessor();
  COxProcessor(const COxProcessor&) = delete;
  COxProcessor& operator=(const COxProcessor&) = delete;

  void start();
  void pushFrame(const uint8_t* data, int width, int height, int bitsPerPixel, int stride);
  void stop();
  void contentRect(int& x, int& y, int& width, int& height) const { mosaic.contentRect(x, y, width, height); }

  static double sharpness(const cv::Mat& image);
  // For the tests: the window and tile sizes derived from the frame size,
  // the queue, and the per-frame steps run on the caller's thread.
  int windowSize() const { return winW; }
  int tileSize() const { return tileW; }
  size_t queuedFrames() const;
  int trackingState() const { return state; }
  cv::Point2d position() const { return {curX, curY}; }
  void processFrame(const cv::Mat& frame);
  // One frame as the worker takes it: its sharpness measured on the frame
  // reduced ten times, then the per-frame steps.
  void processOne(const cv::Mat& frame);
  static double reducedSharpness(const cv::Mat& frame);
  int registerFrame(const cv::Mat& gray, const cv::Mat& referenceGray, double& dx, double& dy);
  double estimateOffset(const cv::Mat& gray, const cv::Mat& referenceGray, double& dx, double& dy, double& baseline);
  std::pair<float, float> featureOffset(const cv::Mat& templ, const cv::Mat& refTile);
  int fastThreshold(const cv::Mat& image) const;
  // Draws of the robust offset; a fixed seed makes a run reproducible.
  void seedDraws(unsigned seed) {
    drawSeed = seed;
    seeded = true;
  }

  CMosaic mosaic;

 private:
  void workerLoop();
  // Takes the sharpest of the first six queued frames; false when none.
  bool takeFrame(cv::Mat& frame);
  void placeFrame(const cv::Mat& frame, int x, int y, int quality, double sharpness);
  void raise(int event);
  static void onMosaicEvent(void* processor, int code);

  void coarseOffset(const cv::Mat& gray, const cv::Mat& referenceSmall, int& cx, int& cy);
  double overlapCorrelation(const cv::Mat& referenceSmall, const cv::Mat& small, int sx, int sy) const;
  void findTemplateWindows(const cv::Mat& energySum, int width, int height, int cx, int cy, cv::Point& templ,
                           cv::Point& search) const;
  std::pair<double, double> matchTemplateWindow(const cv::Mat& gray, const cv::Mat& referenceGray, double& dx,
                                                double& dy, bool& distinct);
  std::pair<float, float> robustOffset(const std::vector<cv::Point2f>& samplesA,
                                       const std::vector<cv::Point2f>& samplesB, const std::vector<cv::Point2f>& allA,
                                       const std::vector<cv::Point2f>& allB, int chain, double unmatchedRatio);

 public:
  static cv::Point2d weightedCentroid(const cv::Mat& map, cv::Point location, cv::Size window);

 private:
  const int reduction = 10;
  const int frameKind;
  mutable std::mutex queueMutex;
  std::condition_variable queueWake;
  std::thread worker;
  cv::Ptr<cv::DescriptorMatcher> matcher;
  const ImageCallback imageCallback;
  const EventCallback eventCallback;
  void* const user;
  std::deque<cv::Mat> queue;
  std::atomic<int> state{0};
  cv::Ptr<cv::ORB> orb;
  double curX = 0, curY = 0;
  double refX = 0, refY = 0;
  double altX = 0, altY = 0;
  int tmplX = 0, tmplY = 0, searchX = 0, searchY = 0;
  int altTmplX = 0, altTmplY = 0, altSearchX = 0, altSearchY = 0;
  cv::Mat reference;
  cv::Mat squareLut;
  cv::Mat referenceGray;
  std::atomic<bool> running{false};
  std::atomic<int> canvasResized{1};
  std::atomic<int> canvasUpdated{0};
  bool trackingGood = true;
  bool firstPlaced = false;
  bool peakDistinct = true;
  bool far = false;
  int tileW, tileH;
  int searchW, searchH;
  int stableCount = 0;
  int failCount = 0;
  int winW, winH;
  const int marginX = 20, marginY = 20;
  const int fastMax = 30, fastMin = 3;
  const int chainLong = 30;
  const int minKept = 20;
  const int iterations = 80;
  const int manyMatches = 250;
  const int minGood = 20;
  double refSharpness = 0;
  double curSharpness = 0;
  unsigned drawSeed = 0;
  bool seeded = false;
};
