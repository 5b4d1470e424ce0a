#pragma once
// The live-stitching canvas: a large 8-bit RGB image, a coverage mask, the
// bounding box of the placed frames and a queue of frames waiting to be
// blended in by a thread of its own. The stitching worker places frames
// (bounds, gating, growth, queueing); the blending thread refines each queued
// frame's position by optical flow and blends it in with a pyramid blend;
// the GUI thread renders scaled parts of the canvas.
//
// Coordinates: processor coordinates are relative to the first frame;
// adding the origin gives unshifted coordinates; adding the growth shift
// (offX, offY) gives canvas coordinates.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include <opencv2/core.hpp>

class CMosaic {
 public:
  using Notify = void (*)(void* owner, int code);

  // Canvas and mask together may take at most this many bytes (4 per pixel):
  // an 8 x 8 frame canvas of a 20-megapixel camera already needs 2.6 GB, and
  // growth adds four frame sizes at a time. Growth past it fails as out of
  // memory, which ends stitching with a message and keeps the mosaic.
  static constexpr int64_t kMaxCanvasBytes = int64_t(3) << 30;
  // The canvas size to start with for a frame size and a wanted canvas size:
  // the wanted one, made smaller (never below the frame) to fit the budget.
  static cv::Size fitCanvas(int frameW, int frameH, int canvasW, int canvasH);
  // A smaller budget for growth (the tests use one).
  void setCanvasBudget(int64_t bytes) { budget = bytes; }

  CMosaic(int kind, int frameW, int frameH, cv::Point origin, int backgroundMode, int canvasW, int canvasH,
          Notify notify, void* owner);
  ~CMosaic();
  CMosaic(const CMosaic&) = delete;
  CMosaic& operator=(const CMosaic&) = delete;

  // Worker thread: processor coordinates in, canvas coordinates out; answers
  // whether the frame is due for blending.
  bool updateBounds(int& x, int& y, bool& far, bool& outside);
  void toLocal(double& x, double& y) const;
  bool enqueue(const cv::Mat& frame, int x, int y);
  // Extends the canvas by at most one step in each direction; x and y move
  // with the content when it grows to the left or the top. Throws
  // std::bad_alloc past the budget or when memory runs out.
  void grow(int& x, int& y);

  void contentRect(int& x, int& y, int& width, int& height) const;
  // Scales a canvas rectangle (the whole canvas when srcWidth is 0) into a
  // 24-bit buffer with rows padded to 4 bytes; false during growth.
  bool render(uint8_t* dst, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth, int srcHeight);

  cv::Size canvasSize() const;
  // The canvas's pixels, row step and size; valid until the next growth.
  const uint8_t* pixels(int& stride, cv::Size& size) const;
  cv::Point shift() const;
  // Frames waiting for the blending thread.
  size_t queued() const;
  // True once the blending thread has nothing queued nor in hand.
  bool idle() const;

  std::atomic<bool> sharpEnough{true};

  // Exposed for the tests of the blend rules; the blending thread calls them.
  static void fillBackground(cv::Mat& image, int mode);
  void composite(cv::Mat& region, cv::Mat& regionMask, const cv::Mat& image, cv::Mat& result);
  void seamLevels(const cv::Mat& regionMask, int diff, int& band, int& levels, bool& touches) const;
  static int brightnessOffset(const cv::Mat& region, const cv::Mat& image, const cv::Mat& regionMask);
  static cv::Rect flowWindow(const cv::Mat& grey);
  int maxLevelCount() const { return maxLevels; }

 private:
  struct Entry {
    cv::Mat image;
    int x, y;
  };

  void blendLoop();
  bool blendFrame(const cv::Mat& image, int x, int y, cv::Point base);
  bool transferRegion(cv::Mat& image, cv::Mat& regionMask, int x, int y, bool read, cv::Point base);
  bool refinePosition(const cv::Mat& region, const cv::Mat& image, const cv::Mat& regionMask, int& x, int& y,
                      bool& moved);
  bool isOutside(int x, int y, cv::Point base) const;

  const int kind;
  const int frameW, frameH;
  const int originX, originY;
  const int backgroundMode;
  int accX = 0, accY = 0;
  const int thrX, thrY;
  int prevX, prevY;
  int lastDx = -1, lastDy = -1;
  int offX = 0, offY = 0;
  int maxX, minX, maxY, minY;
  int canvasW, canvasH;
  cv::Mat canvas;
  cv::Mat mask;
  mutable std::mutex lock;
  std::condition_variable wake;
  std::atomic<bool> running{true};
  std::thread blendThread;
  int anchorX = -1, anchorY = -1;
  Notify notify;
  void* owner;
  int maxLevels;
  std::deque<Entry> queue;
  bool inHand = false;  // the blending thread holds a frame (under lock)
  std::atomic<bool> recheck{false};
  std::atomic<bool> busy{false};
  int64_t budget = kMaxCanvasBytes;
};
