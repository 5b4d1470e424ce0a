/*
 * Runs focus fusion on a worker thread fed by a short queue. pushFrame clones a frame into the
 * queue, workerLoop takes it out, and processFrame fuses it, stores the outcome and reports it,
 * while copyResult can read it from another thread. queueMutex and resultMutex guard separate
 * data, and neither is held during fusion or a callback. A standard or OpenCV exception on the
 * worker clears running, which ends the loop and makes pushFrame drop frames.
 */
#include "imagepro/edf_processor.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>

#include "imagepro/buffer_mat.h"

COxEdfProcessor::COxEdfProcessor(int mode, ResultCallback onResult, EventCallback onEvent, void* ctx, int kind)
    : bufferKind(kind), resultCallback(onResult), eventCallback(onEvent), context(ctx) {
  createEdfFuser(&pipeline, mode);
}

COxEdfProcessor::~COxEdfProcessor() { stop(); }

void COxEdfProcessor::start() {
  if (worker.joinable()) return;
  // Set before the thread exists, or the loop could see false and end at once.
  running = true;
  worker = std::thread(&COxEdfProcessor::workerLoop, this);
}

void COxEdfProcessor::stop() {
  running = false;
  queueWake.notify_all();
  // The worker uses the pipeline without a lock, so it must be gone before the release. The
  // callbacks run on that worker and must not call stop: a thread cannot join itself.
  if (worker.joinable()) worker.join();
  pipeline.release();
  {
    std::lock_guard<std::mutex> g(resultMutex);
    result.release();
  }
  std::lock_guard<std::mutex> g(queueMutex);
  queue.clear();
}

void COxEdfProcessor::pushFrame(const uint8_t* data, int width, int height, int, int stride) {
  if (!running) return;
  const cv::Mat wrapped = bufferToMat(bufferKind, data, width, height, stride, true);
  if (wrapped.empty()) return;
  cv::Mat copy = wrapped.clone();
  std::lock_guard<std::mutex> g(queueMutex);
  // At most three frames wait; a fourth pushes out the oldest, so a slow fusion skips frames
  // instead of falling behind.
  if (queue.size() > 2) queue.pop_front();
  queue.push_back(std::move(copy));
  queueWake.notify_one();
}

size_t COxEdfProcessor::queuedFrames() const {
  std::lock_guard<std::mutex> g(queueMutex);
  return queue.size();
}

int COxEdfProcessor::copyResult(void* dst, int rowBytes) { return copyResult(dst, rowBytes, INT_MAX); }

int COxEdfProcessor::copyResult(void* dst, int rowBytes, int maxRows) {
  std::lock_guard<std::mutex> g(resultMutex);
  if (!dst || rowBytes <= 0 || result.empty() || result.rows > maxRows) return 0;
  // A 100-pixel row of three bytes has 300: a rowBytes of 304 leaves 4 bytes untouched, and 200
  // crops the row.
  const size_t n = std::min(size_t(rowBytes), size_t(result.cols) * result.elemSize());
  auto* out = static_cast<uint8_t*>(dst);
  for (int r = 0; r < result.rows; ++r) std::memcpy(out + size_t(r) * size_t(rowBytes), result.ptr(r), n);
  return result.rows;
}

void COxEdfProcessor::workerLoop() {
  while (running) {
    cv::Mat frame;
    {
      std::unique_lock<std::mutex> g(queueMutex);
      if (queue.empty()) {
        // stop notifies without taking the lock, so a wake-up can be missed; the time limit bounds
        // that delay.
        queueWake.wait_for(g, std::chrono::milliseconds(20));
        continue;
      }
      frame = std::move(queue.front());
      queue.pop_front();
    }
    try {
      // cv::Exception derives from std::exception, so its handler must come first to tell lack of
      // memory apart.
      processFrame(frame);
    } catch (const cv::Exception& e) {
      running = false;
      if (eventCallback) eventCallback(context, e.code == cv::Error::StsNoMem ? 2 : 1);
    } catch (const std::bad_alloc&) {
      running = false;
      if (eventCallback) eventCallback(context, 2);
    } catch (const std::exception&) {
      running = false;
      if (eventCallback) eventCallback(context, 1);
    }
  }
}

void COxEdfProcessor::processFrame(const cv::Mat& frame) {
  if (frame.empty()) return;
  if (!pipeline.fuser) throw std::logic_error("no focus fuser for this mode");
  cv::Mat shown;
  bool first;
  {
    std::lock_guard<std::mutex> g(resultMutex);
    first = result.empty();
    // Fusion combines images pixel by pixel: a new resolution ends it.
    if (!first && (result.size() != frame.size() || result.type() != frame.type()))
      throw std::runtime_error("the frame size changed during focus fusion");
  }
  if (first) {
    pipeline.fuser->reset(frame);
    shown = matToBuffer(bufferKind, frame, true);
  } else {
    cv::Mat work = frame, out;
    pipeline.step(work, out);
    shown = matToBuffer(bufferKind, out, true);
  }
  {
    std::lock_guard<std::mutex> g(resultMutex);
    result = shown;
  }
  // resultMutex is released by now, so the callback may call copyResult without a deadlock.
  if (resultCallback) resultCallback(context, 0, shown.data, int(shown.step), shown.cols, shown.rows, shown.type());
}
