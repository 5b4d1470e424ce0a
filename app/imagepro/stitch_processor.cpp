#include "imagepro/stitch_processor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>

#include <opencv2/imgproc.hpp>

#include "imagepro/buffer_mat.h"

namespace {

int roundAway(double v) { return int(std::round(v)); }

cv::Mat greyOf(const cv::Mat& image) {
  cv::Mat grey;
  if (image.channels() > 1)
    cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
  else
    grey = image.clone();
  return grey;
}

// v becomes round(v * v / 255).
const cv::Mat& squareTable() {
  static const cv::Mat table = [] {
    cv::Mat t(1, 256, CV_64F);
    for (int i = 0; i < 256; ++i) t.at<double>(0, i) = std::round(i * i / 255.0);
    cv::Mat out;
    t.convertTo(out, CV_8U);
    return out;
  }();
  return table;
}

}  // namespace

COxProcessor::COxProcessor(int frameWidth, int frameHeight, int canvasWidth, int canvasHeight, int backgroundMode,
                           ImageCallback image, EventCallback event, void* userData, int kind)
    : mosaic(kind, frameWidth, frameHeight,
             cv::Point(CMosaic::fitCanvas(frameWidth, frameHeight, canvasWidth, canvasHeight).width / 2,
                       CMosaic::fitCanvas(frameWidth, frameHeight, canvasWidth, canvasHeight).height / 2),
             backgroundMode, CMosaic::fitCanvas(frameWidth, frameHeight, canvasWidth, canvasHeight).width,
             CMosaic::fitCanvas(frameWidth, frameHeight, canvasWidth, canvasHeight).height,
             &COxProcessor::onMosaicEvent, this),
      frameKind(kind),
      matcher(cv::DescriptorMatcher::create("BruteForce-Hamming")),
      imageCallback(image),
      eventCallback(event),
      user(userData),
      orb(cv::ORB::create(5000, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20)),
      squareLut(squareTable()) {
  const int winSize = int(std::round(std::sqrt(std::sqrt(double(frameWidth) * frameHeight)) * 0.5) * 10);
  winW = winH = winSize;
  searchW = searchH = 3 * winSize;
  tileW = tileH = winSize < 120 ? 200 : winSize < 300 ? 300 : 400;
}

COxProcessor::~COxProcessor() {
  running = false;
  queueWake.notify_all();
  if (worker.joinable()) worker.join();
  firstPlaced = false;
}

void COxProcessor::start() {
  if (worker.joinable()) return;
  running = true;
  worker = std::thread(&COxProcessor::workerLoop, this);
  state = 1;
}

void COxProcessor::stop() {
  running = false;
  queueWake.notify_all();
  if (worker.joinable()) worker.join();
}

void COxProcessor::pushFrame(const uint8_t* data, int width, int height, int, int stride) {
  if (!running) return;
  const cv::Mat wrapped = bufferToMat(frameKind, data, width, height, stride, true);
  if (wrapped.empty()) return;
  cv::Mat copy = wrapped.clone();
  std::lock_guard<std::mutex> g(queueMutex);
  if (queue.size() > 20) queue.pop_front();
  queue.push_back(std::move(copy));
  queueWake.notify_one();
}

size_t COxProcessor::queuedFrames() const {
  std::lock_guard<std::mutex> g(queueMutex);
  return queue.size();
}

void COxProcessor::raise(int event) {
  if (eventCallback) eventCallback(user, event);
}

void COxProcessor::onMosaicEvent(void* processor, int code) {
  if (code == 0) static_cast<COxProcessor*>(processor)->canvasUpdated = 1;
}

double COxProcessor::sharpness(const cv::Mat& image) {
  if (image.empty()) return 0;
  const cv::Mat grey = greyOf(image);
  cv::Mat gx, gy, ax, ay, g, sq, prod;
  cv::Sobel(grey, gx, CV_16S, 1, 0, 3, 1, 0, cv::BORDER_DEFAULT);
  cv::Sobel(grey, gy, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_DEFAULT);
  cv::convertScaleAbs(gx, ax);
  cv::convertScaleAbs(gy, ay);
  cv::max(ax, ay, g);
  cv::LUT(g, squareTable(), sq);
  cv::multiply(sq, sq, prod, 1, CV_64F);
  return std::sqrt(cv::mean(prod)[0]) / 255;
}

double COxProcessor::reducedSharpness(const cv::Mat& frame) {
  cv::Mat small;
  cv::resize(frame, small, cv::Size(frame.cols / 10, frame.rows / 10), 0, 0, cv::INTER_LINEAR);
  return sharpness(small);
}

void COxProcessor::processOne(const cv::Mat& frame) {
  curSharpness = reducedSharpness(frame);
  processFrame(frame);
}

bool COxProcessor::takeFrame(cv::Mat& frame) {
  std::unique_lock<std::mutex> g(queueMutex);
  if (queue.empty()) {
    queueWake.wait_for(g, std::chrono::milliseconds(20));
    return false;
  }
  const size_t n = std::min<size_t>(queue.size(), 6);
  size_t best = 0;
  double bestSharpness = -1;
  for (size_t i = 0; i < n; ++i) {
    const double s = reducedSharpness(queue[i]);
    if (s > bestSharpness) {
      bestSharpness = s;
      best = i;
    }
  }
  curSharpness = bestSharpness;
  frame = queue[best];
  queue.erase(queue.begin(), queue.begin() + long(best) + 1);
  return true;
}

void COxProcessor::workerLoop() {
  while (running) {
    cv::Mat frame;
    if (!takeFrame(frame)) continue;
    try {
      processFrame(frame);
    } catch (const cv::Exception& e) {
      running = false;
      raise(e.code == cv::Error::StsNoMem ? kEventNoMemory : kEventError);
    } catch (const std::bad_alloc&) {
      running = false;
      raise(kEventNoMemory);
    } catch (const std::exception&) {
      running = false;
      raise(kEventError);
    }
  }
}

void COxProcessor::processFrame(const cv::Mat& frame) {
  if (frame.empty()) return;
  cv::Mat gray;
  greyOf(frame).convertTo(gray, CV_32F, 1);
  if (reference.empty()) {
    reference = frame;
    referenceGray = gray;
    const cv::Rect centre((frame.cols - tileW) / 2, (frame.rows - tileH) / 2, tileW, tileH);
    refSharpness = sharpness(frame(centre & cv::Rect(0, 0, frame.cols, frame.rows)));
    placeFrame(frame, roundAway(refX + 0.05), roundAway(refY + 0.05), kQualityBlend, refSharpness);
    return;
  }
  const int before = state;
  double dx = 0, dy = 0;
  int quality = registerFrame(gray, referenceGray, dx, dy);
  const int x = roundAway(curX + 0.05), y = roundAway(curY + 0.05);
  if (far) {
    quality = kQualityLost;
    placeFrame(frame, x, y, quality, curSharpness);
  } else {
    placeFrame(frame, x, y, quality, curSharpness);
    if (quality == kQualityBlend && (std::abs(dx) > 0.3 * frame.cols || std::abs(dy) > 0.3 * frame.rows)) {
      // Refresh the reference when the frame has moved well away from it and
      // is at least nearly as sharp where the two overlap.
      const int w = int(frame.cols - std::abs(dx)), h = int(frame.rows - std::abs(dy));
      if (w > 0 && h > 0) {
        const cv::Rect inRef(std::max(int(dx), 0), std::max(int(dy), 0), w, h);
        const cv::Rect inFrame(dx > 0 ? 0 : int(std::abs(dx)), dy > 0 ? 0 : int(std::abs(dy)), w, h);
        const cv::Rect bounds(0, 0, frame.cols, frame.rows);
        if ((inRef & bounds) == inRef && (inFrame & bounds) == inFrame) {
          cv::Mat a, b;
          cv::resize(reference(inRef), a, cv::Size(w / 4, h / 4), 0, 0, cv::INTER_LINEAR);
          cv::resize(frame(inFrame), b, cv::Size(w / 4, h / 4), 0, 0, cv::INTER_LINEAR);
          const double e = sharpness(a), f = sharpness(b);
          if (curSharpness > 0.1 && f > 0.75 * e) {
            reference = frame;
            referenceGray = gray.clone();
            refSharpness = curSharpness;
            refX = curX;
            refY = curY;
          }
        }
      }
    }
  }
  if (before == 2 && state == 2 && quality == kQualityBlend) {
    state = 1;
    raise(kEventRegained);
  }
}

void COxProcessor::placeFrame(const cv::Mat& frame, int x, int y, int quality, double frameSharpness) {
  if (frame.empty()) return;
  bool outside = false;
  const bool due = mosaic.updateBounds(x, y, far, outside);
  if (due && quality == kQualityBlend) {
    double lx = x, ly = y;
    mosaic.toLocal(lx, ly);
    const int ox = int(lx - refX), oy = int(ly - refY);
    const int w = std::min(tileW, frame.cols - std::abs(ox)), h = std::min(tileH, frame.rows - std::abs(oy));
    bool sharp = true;
    if (w > 0 && h > 0 && !reference.empty()) {
      const cv::Rect inRef(std::max(ox, 0), std::max(oy, 0), w, h);
      const cv::Rect inFrame(ox > 0 ? 0 : std::abs(ox), oy > 0 ? 0 : std::abs(oy), w, h);
      const double o = sharpness(reference(inRef & cv::Rect(0, 0, reference.cols, reference.rows)));
      const double t = sharpness(frame(inFrame & cv::Rect(0, 0, frame.cols, frame.rows)));
      const bool wide = std::abs(ox) > 0.8 * frame.cols || std::abs(oy) > 0.8 * frame.rows;
      sharp = t > 0.95 * o || (wide && t > 0.9 * o);
    }
    mosaic.sharpEnough = sharp;
  }
  if (!firstPlaced) {
    firstPlaced = true;
    mosaic.enqueue(frame, x, y);
    stableCount = 0;
    reference = frame.clone();
    refSharpness = curSharpness;
    refX = curX;
    refY = curY;
  } else if (!far) {
    if (outside) {
      raise(kEventGrowing);
      canvasResized = 1;
      try {
        mosaic.grow(x, y);
        raise(kEventGrown);
      } catch (const cv::Exception& e) {
        raise(e.code == cv::Error::StsNoMem ? kEventNoMemory : kEventGrowFailed);
      } catch (const std::bad_alloc&) {
        raise(kEventNoMemory);
      } catch (const std::exception&) {
        raise(kEventGrowFailed);
      }
    }
    if (mosaic.sharpEnough && due && quality == kQualityBlend) mosaic.enqueue(frame, x, y);
  }
  if (imageCallback) {
    // Only this thread replaces the canvas (by growing it), so its pixels
    // stay where they are during the call; the blending thread may be
    // writing some of them, which is why views read through render().
    int stride = 0;
    cv::Size size;
    const uint8_t* pixels = mosaic.pixels(stride, size);
    imageCallback(user, pixels, stride, size.width, size.height, frame.cols, frame.rows, frame.type(), x, y, quality,
                  float(frameSharpness), canvasUpdated.exchange(0), canvasResized.exchange(0));
  } else {
    canvasUpdated = 0;
    canvasResized = 0;
  }
}
