#pragma once
// Live extended depth of field: while the user focuses through a specimen,
// every live frame is aligned to the result so far and fused in. A worker
// thread of its own does the work; results and errors leave through plain
// callbacks on that thread, and the GUI copies the result out.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include <opencv2/core.hpp>

#include "imagepro/edf_fuser.h"

class COxEdfProcessor {
 public:
  // (context, event 0, data, stride, width, height, OpenCV type)
  using ResultCallback = void (*)(void* context, int event, const void* data, int stride, int width, int height,
                                  int type);
  // (context, 2 out of memory / 1 any other error)
  using EventCallback = void (*)(void* context, int code);

  COxEdfProcessor(int mode, ResultCallback resultCallback, EventCallback eventCallback, void* context, int bufferKind);
  ~COxEdfProcessor();
  COxEdfProcessor(const COxEdfProcessor&) = delete;
  COxEdfProcessor& operator=(const COxEdfProcessor&) = delete;

  void start();
  void stop();
  void pushFrame(const uint8_t* data, int width, int height, int bits, int stride);
  // Copies rowBytes of every row of the latest result, rows packed; the
  // destination holds rowBytes x rows bytes. Answers the rows copied.
  int copyResult(void* dst, int rowBytes);
  // The same into a destination of at most maxRows rows: a result with more
  // rows (its frame size changed since it was reported) copies nothing.
  int copyResult(void* dst, int rowBytes, int maxRows);

  // For the tests: frames waiting, and one frame through the worker's steps
  // on the caller's thread.
  size_t queuedFrames() const;
  void processFrame(const cv::Mat& frame);

 private:
  void workerLoop();

  const int bufferKind;
  mutable std::mutex queueMutex;
  std::mutex resultMutex;
  std::condition_variable queueWake;
  std::thread worker;
  std::deque<cv::Mat> queue;
  const ResultCallback resultCallback;
  const EventCallback eventCallback;
  void* const context;
  std::atomic<bool> running{false};
  cv::Mat result;
  CEdfPipeline pipeline;
};
