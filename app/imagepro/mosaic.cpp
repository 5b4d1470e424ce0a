/*
 * Places frames on a growing canvas and blends them in on a background thread. updateBounds turns
 * a frame's position into canvas coordinates, grow enlarges the canvas for a position outside it,
 * and enqueue hands the frame to blendLoop. That thread copies the covered region out, refines the
 * position, blends without holding the lock and writes the result back. Growth to the left or top
 * moves the content, so a position in hand is paired with the growth offset it was taken under,
 * called base, and corrected at each access.
 */
#include "imagepro/mosaic.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <vector>

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "imagepro/buffer_mat.h"
#include "imagepro/pyramid_blender.h"

namespace {

int roundAway(double v) { return int(std::round(v)); }  // std::round rounds halves away from zero

// The result is a multiple of 10, which flowWindow relies on when it works at a tenth of the size.
// 1920 x 1080 gives a fourth root of 37.9, half of it rounds to 19, and the window is 190.
int winSizeFor(int w, int h) { return int(std::round(std::sqrt(std::sqrt(double(w) * h)) * 0.5) * 10); }

}  // namespace

cv::Size CMosaic::fitCanvas(int frameW, int frameH, int canvasW, int canvasH) {
  double w = canvasW, h = canvasH;
  const double budget = double(kMaxCanvasBytes) / 4;
  if (w * h > budget) {
    // Scaling both sides by the square root keeps the aspect ratio. The frame size is applied as a
    // minimum afterwards, so a very large frame can exceed the budget again; the constructor then
    // throws.
    const double f = std::sqrt(budget / (w * h));
    w *= f;
    h *= f;
  }
  return {std::max(int(w), frameW), std::max(int(h), frameH)};
}

CMosaic::CMosaic(int frameKind, int w, int h, cv::Point origin, int background, int cw, int ch, Notify n, void* o)
    : kind(frameKind),
      frameW(w),
      frameH(h),
      originX(origin.x),
      originY(origin.y),
      backgroundMode(background),
      thrX(w / 2),
      thrY(h / 2),
      prevX(origin.x),
      prevY(origin.y),
      maxX(origin.x + w),
      minX(origin.x),
      maxY(origin.y + h),
      minY(origin.y),
      canvasW(cw),
      canvasH(ch),
      notify(n),
      owner(o) {
  const int side = std::max(1, std::min(w, h));
  // A shorter side of 1024 gives 10 - 4 = 6 levels; from 2048 on the cap of 7 holds.
  maxLevels = std::min(int(std::log2(double(side)) - 4), 7);
  if (int64_t(cw) * ch * 4 > kMaxCanvasBytes) throw std::bad_alloc();
  mask = cv::Mat::zeros(ch, cw, CV_8U);
  canvas.create(ch, cw, CV_8UC3);
  fillBackground(canvas, backgroundMode);
  // Started last, because blendLoop uses the canvas, the mask and the other members at once.
  blendThread = std::thread(&CMosaic::blendLoop, this);
}

CMosaic::~CMosaic() {
  running = false;
  wake.notify_all();
  // Waits for the frame being blended to finish; frames still queued are dropped.
  if (blendThread.joinable()) blendThread.join();
}

void CMosaic::fillBackground(cv::Mat& image, int mode) {
  // The padding after a row's last pixel belongs to the buffer, not to the
  // matrix, so only the pixels are painted.
  image.setTo(cv::Scalar::all(255));
  if (mode != 0) return;
  const int rows = image.rows, cols = image.cols;
  // Bands are laid from the bottom edge up, so the cut one is at the top: 300 rows give 172..300,
  // 44..172 and 0..44. Odd bands start one square further right.
  for (int band = 0, bottom = rows; bottom > 0; ++band, bottom -= 128) {
    const int top = std::max(0, bottom - 128);
    for (int x = (band & 1) ? 128 : 0; x < cols; x += 256)
      image(cv::Rect(x, top, std::min(128, cols - x), bottom - top)).setTo(cv::Scalar::all(204));
  }
}

cv::Size CMosaic::canvasSize() const {
  std::lock_guard<std::mutex> g(lock);
  return {canvasW, canvasH};
}

const uint8_t* CMosaic::pixels(int& stride, cv::Size& size) const {
  std::lock_guard<std::mutex> g(lock);
  // The lock covers only this call. grow replaces the canvas buffer, so the pointer and stride
  // must not be kept across a growth.
  stride = int(canvas.step);
  size = {canvasW, canvasH};
  return canvas.data;
}

cv::Point CMosaic::shift() const {
  std::lock_guard<std::mutex> g(lock);
  return {offX, offY};
}

size_t CMosaic::queued() const {
  std::lock_guard<std::mutex> g(lock);
  return queue.size();
}

bool CMosaic::idle() const {
  std::lock_guard<std::mutex> g(lock);
  // A frame being blended has already left the queue, so an empty queue alone does not mean the
  // work is done.
  return queue.empty() && !inHand;
}

// Takes x and y relative to the origin and returns them as canvas coordinates. The result says
// whether a blend is due. outside is only ever set to true here, so the caller must clear it
// first.
bool CMosaic::updateBounds(int& x, int& y, bool& far, bool& outside) {
  x += originX;
  y += originY;
  minX = std::min(minX, x);
  maxX = std::max(maxX, x + frameW);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y + frameH);
  const int dx = x - prevX, dy = y - prevY;
  prevX = x;
  prevY = y;
  // Travel is summed without sign, so going back and forth counts: for a frame 640 wide the
  // threshold is 320, and moves of +200 and -150 reach it.
  accX += std::abs(dx);
  accY += std::abs(dy);
  bool due = false;
  if (accX >= thrX) {
    accX = 0;
    if (accY >= thrY) accY = 0;
    due = true;
  } else if (accY >= thrY) {
    accY = 0;
    due = true;
  } else {
    // Below both thresholds a blend is still due on the first call without movement after a move,
    // after a failed blend, or while sharpEnough is false.
    const bool cameToRest = dx == 0 && dy == 0 && !(lastDx == 0 && lastDy == 0);
    due = cameToRest || recheck || !sharpEnough;
  }
  lastDx = dx;
  lastDy = dy;
  // -1, -1 means no anchor yet. It is put just over a tenth of a frame away, so that enqueue's
  // distance test lets the first frame through.
  if (anchorX == -1 && anchorY == -1) {
    std::lock_guard<std::mutex> g(lock);
    anchorX = x + frameW / 10 + 1;
    anchorY = y + frameH / 10 + 1;
  }
  x += offX;
  y += offY;
  int ax, ay;
  {
    std::lock_guard<std::mutex> g(lock);
    ax = anchorX;
    ay = anchorY;
  }
  far = float(std::abs(double(ax - x)) / frameW) > 1.0f || float(std::abs(double(ay - y)) / frameH) > 1.0f;
  if (x < 0 || x + frameW > canvasW || y < 0 || y + frameH > canvasH) outside = true;
  return due;
}

void CMosaic::toLocal(double& x, double& y) const {
  x -= offX + originX;
  y -= offY + originY;
}

bool CMosaic::enqueue(const cv::Mat& frame, int x, int y) {
  std::lock_guard<std::mutex> g(lock);
  // The oldest frame gives way, so at most 11 are waiting.
  if (queue.size() > 10) queue.pop_front();
  // A frame of 640 x 480 is taken when it lies more than 64 columns or 48 rows from the last one
  // queued, or when a failed blend asked for another try.
  if (recheck || std::abs(x - anchorX) > frameW / 10 || std::abs(y - anchorY) > frameH / 10) {
    recheck = false;
    queue.push_back({frame, x, y});
    anchorX = x;
    anchorY = y;
    wake.notify_one();
    return true;
  }
  return false;
}

void CMosaic::grow(int& x, int& y) {
  // While the flag is up, render and transferRegion give up at once instead of waiting for the
  // lock. The destructor clears it on each way out, including bad_alloc.
  struct Busy {
    std::atomic<bool>& flag;
    explicit Busy(std::atomic<bool>& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } busyWhileGrowing(busy);
  int shiftX = 0, shiftY = 0, addW = 0, addH = 0;
  // Each axis grows on one side per call. With frames 640 wide and a canvas of 2000, x = -10 gives
  // a width of 4560, moves the content right by 2560 and turns x into 2550.
  if (x < 0) {
    shiftX = addW = 4 * frameW;
  } else if (x + frameW > canvasW) {
    addW = 4 * frameW;
  }
  if (y < 0) {
    shiftY = addH = 4 * frameH;
  } else if (y + frameH > canvasH) {
    addH = 4 * frameH;
  }
  if (addW == 0 && addH == 0) return;
  const int newW = canvasW + addW, newH = canvasH + addH;
  if (int64_t(newW) * newH * 4 > budget) throw std::bad_alloc();
  // The whole growth holds the lock: the blending thread must not write a
  // region between the copy and the swap, nor with positions of the old
  // canvas into the new one.
  std::lock_guard<std::mutex> g(lock);
  cv::Mat newMask = cv::Mat::zeros(newH, newW, CV_8U);
  mask.copyTo(newMask(cv::Rect(shiftX, shiftY, canvasW, canvasH)));
  cv::Mat newCanvas(newH, newW, CV_8UC3);
  fillBackground(newCanvas, backgroundMode);
  canvas.copyTo(newCanvas(cv::Rect(shiftX, shiftY, canvasW, canvasH)));
  // The members are replaced only after both new buffers exist, so a failed allocation leaves the
  // old canvas and its offsets intact.
  mask = newMask;
  canvas = newCanvas;
  canvasW = newW;
  canvasH = newH;
  offX += shiftX;
  offY += shiftY;
  // Waiting frames keep their place on the canvas.
  for (Entry& e : queue) {
    e.x += shiftX;
    e.y += shiftY;
  }
  anchorX += shiftX;
  anchorY += shiftY;
  x += shiftX;
  y += shiftY;
}

void CMosaic::contentRect(int& x, int& y, int& width, int& height) const {
  std::lock_guard<std::mutex> g(lock);
  // The extremes are kept in coordinates from before any growth, so the offset is added here;
  // widths need no correction.
  x = minX + offX;
  y = minY + offY;
  width = maxX - minX;
  height = maxY - minY;
}

bool CMosaic::render(uint8_t* dst, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth, int srcHeight) {
  if (busy || !dst || dstWidth <= 0 || dstHeight <= 0) return false;
  // Wraps the caller's buffer without copying. Size and type already match what cv::resize
  // produces, so it writes straight into dst, whose rows must be padded as paddedStride24 says.
  cv::Mat out(dstHeight, dstWidth, CV_8UC3, dst, size_t(paddedStride24(dstWidth)));
  std::lock_guard<std::mutex> g(lock);
  // A source width of 0 selects the whole canvas; other rectangles are clipped to it.
  cv::Rect src = srcWidth == 0 ? cv::Rect(0, 0, canvasW, canvasH) : cv::Rect(srcX, srcY, srcWidth, srcHeight);
  src &= cv::Rect(0, 0, canvasW, canvasH);
  if (src.empty()) return false;
  const int interpolation =
      int64_t(dstWidth) * dstHeight >= int64_t(canvasW) * canvasH ? cv::INTER_AREA : cv::INTER_CUBIC;
  cv::resize(canvas(src), out, out.size(), 0, 0, interpolation);
  return true;
}

void CMosaic::blendLoop() {
  while (running) {
    Entry entry;
    cv::Point base;
    {
      std::unique_lock<std::mutex> g(lock);
      if (queue.empty()) {
        // The wait is bounded because running is cleared without the lock: a wake-up that falls
        // between the test and the wait costs 20 ms at most.
        wake.wait_for(g, std::chrono::milliseconds(20));
        continue;
      }
      entry = queue.front();
      queue.pop_front();
      // Read in the same locked step as the pop: grow shifts the entries still queued, but this
      // one has to be corrected through base.
      base = {offX, offY};
      inHand = true;
    }
    bool blended = false;
    try {
      blended = blendFrame(entry.image, entry.x, entry.y, base);
    } catch (const std::exception&) {
      // A frame the blend cannot take (out of memory, say) counts as a
      // failed blend, so the next placement is queued again.
      blended = false;
    }
    recheck = !blended;
    {
      std::lock_guard<std::mutex> g(lock);
      inHand = false;
    }
    // Called on the blending thread, after failed blends too, and without the lock, so the
    // callback can use methods that take it.
    if (notify) notify(owner, 0);
  }
}

bool CMosaic::isOutside(int x, int y, cv::Point base) const {
  std::lock_guard<std::mutex> g(lock);
  // A position of 100 taken at offset 0 is tested at 2660 once the canvas has grown by 2560 on the
  // left.
  x += offX - base.x;
  y += offY - base.y;
  return x < 0 || y < 0 || x + frameW >= canvasW || y + frameH >= canvasH;
}

bool CMosaic::transferRegion(cv::Mat& image, cv::Mat& regionMask, int x, int y, bool read, cv::Point base) {
  if (busy) return false;
  std::lock_guard<std::mutex> g(lock);
  if (canvas.empty() || mask.empty()) return false;
  // Positions were taken when the growth shift was `base`; the canvas may
  // have grown to the left or the top since.
  x += offX - base.x;
  y += offY - base.y;
  const cv::Rect r(x, y, frameW, frameH);
  // The whole frame must fit, since cv::Mat throws for a rectangle that leaves the matrix.
  if ((r & cv::Rect(0, 0, canvasW, canvasH)) != r) return false;
  if (read) {
    canvas(r).copyTo(image);
    mask(r).copyTo(regionMask);
  } else {
    matToBuffer(kind, image, true).copyTo(canvas(r));
    regionMask.copyTo(mask(r));
  }
  return true;
}

// Returns true only when the result was written back. The canvas is locked just for the copies out
// and in, so the slow work in between does not hold up render.
bool CMosaic::blendFrame(const cv::Mat& image, int x, int y, cv::Point base) {
  if (image.empty() || isOutside(x, y, base)) return false;
  cv::Mat region(frameH, frameW, CV_8UC3), regionMask(frameH, frameW, CV_8U);
  if (!transferRegion(region, regionMask, x, y, true, base)) return false;
  bool moved = true;
  const bool refined = refinePosition(region, image, regionMask, x, y, moved);
  // A true result with moved cleared means the match was too poor, and the frame is dropped.
  // Otherwise the position changed, so the region and its mask must be read again from the new
  // place.
  if (refined && (!moved || isOutside(x, y, base) || !transferRegion(region, regionMask, x, y, true, base)))
    return false;
  cv::Mat result = region.clone();
  composite(region, regionMask, image, result);
  // composite alters the mask for its seam; from here on the frame's full area counts as covered.
  regionMask.setTo(255);
  return transferRegion(result, regionMask, x, y, false, base);
}

// Finds the square with the most detail: the sum of squared Laplacian values on a tenth-size copy.
// The integral image gives the sum for each candidate from four lookups.
cv::Rect CMosaic::flowWindow(const cv::Mat& grey) {
  const int w = grey.cols, h = grey.rows;
  cv::Mat small, lap, energy;
  cv::resize(grey, small, cv::Size(w / 10, h / 10), 0, 0, cv::INTER_LINEAR);
  cv::Laplacian(small, lap, CV_32F, 1, 1, 0, cv::BORDER_DEFAULT);
  cv::integral(lap.mul(lap), energy);
  const int f = winSizeFor(w, h), g = f / 10;
  int bestI = 0, bestJ = 0;
  double best = -1;
  for (int i = 1; i <= small.cols - g - 2; ++i)
    for (int j = 1; j <= small.rows - g - 2; ++j) {
      const double e = energy.at<double>(j + g, i + g) + energy.at<double>(j, i) - energy.at<double>(j, i + g) -
                       energy.at<double>(j + g, i);
      if (e > best) {
        best = e;
        bestI = i;
        bestJ = j;
      }
    }
  // For very small frames the upper limit can be negative; refinePosition rejects such a window.
  const int x = std::min(std::max(10 * bestI, 10), 10 * small.cols - f - 6);
  const int y = std::min(std::max(10 * bestJ, 10), 10 * small.rows - f - 6);
  return {x, y, f, f};
}

// Returns false when the given position should stand: no usable window, too few corners, none
// tracked, or a shift that rounds to zero. True means either a new x and y, or, with moved
// cleared, that the frame should not be used.
bool CMosaic::refinePosition(const cv::Mat& region, const cv::Mat& image, const cv::Mat& regionMask, int& x, int& y,
                             bool& moved) {
  cv::Mat grey, masked = cv::Mat::zeros(region.rows, region.cols, CV_8U);
  cv::cvtColor(region, grey, cv::COLOR_RGB2GRAY);
  grey.copyTo(masked, regionMask);
  const cv::Rect win = flowWindow(masked);
  if (win.x < 0 || win.y < 0 || image.cols < win.x + win.width || image.rows < win.y + win.height) return false;
  cv::Mat canvasPatch = masked(win), framePatch;
  cv::cvtColor(image(win), framePatch, cv::COLOR_RGB2GRAY);
  // Uncovered canvas pixels are 0 in the masked grey, so the rim of the
  // covered area is the strongest edge there: corners on it, or close enough
  // for the tracker's 21-pixel window to see it, follow the rim instead of
  // the content and pulled whole frames 5 pixels off their place. Corners
  // are taken only well inside the covered area, and only the points the
  // tracker found are averaged.
  cv::Mat inside;
  cv::erode(regionMask(win), inside, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(25, 25)), cv::Point(-1, -1), 1,
            cv::BORDER_CONSTANT, cv::Scalar(0));
  std::vector<cv::Point2f> corners, next;
  cv::goodFeaturesToTrack(canvasPatch, corners, 30, 0.01, 10, inside, 3, false, 0.04);
  if (corners.size() < 11) return false;
  std::vector<uchar> status;
  std::vector<float> err;
  cv::calcOpticalFlowPyrLK(canvasPatch, framePatch, corners, next, status, err, cv::Size(21, 21), 0,
                           cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, 0.01), 0, 1e-4);
  double errSum = 0, mx = 0, my = 0;
  int found = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (!status[i]) continue;
    ++found;
    errSum += err[i];
    mx += next[i].x - corners[i].x;
    my += next[i].y - corners[i].y;
  }
  if (found == 0) return false;
  const double n = double(found);
  if (errSum / n > 35) {
    moved = false;
    return true;
  }
  // Content that sits further right in the frame than on the canvas means the frame was placed too
  // far right, hence the subtraction: a mean shift of 2.6 rounds to 3 and moves x from 100 to 97.
  const int rx = roundAway(mx / n), ry = roundAway(my / n);
  x -= rx;
  y -= ry;
  return rx != 0 || ry != 0;
}

int CMosaic::brightnessOffset(const cv::Mat& region, const cv::Mat& image, const cv::Mat& regionMask) {
  cv::Mat a, b;
  cv::cvtColor(region, a, cv::COLOR_BGR2HSV);
  cv::cvtColor(image, b, cv::COLOR_BGR2HSV);
  std::vector<cv::Mat> ca, cb;
  cv::split(a, ca);
  cv::split(b, cb);
  // Both means are taken over the covered pixels only, so they compare the same area. The value
  // channel is the largest of the three colours, so the order of red and blue does not affect it.
  // A frame at 130.6 over a region at 128.0 gives 2.
  const double regionMean = cv::mean(ca[2], regionMask)[0];
  const double imageMean = cv::mean(cb[2], regionMask)[0];
  return int(imageMean - regionMean);
}

// Derives the pyramid depth and seam width from how far the rim of the covered area lies from the
// frame's edges. touches reports whether that rim reaches an edge other than at a corner.
void CMosaic::seamLevels(const cv::Mat& regionMask, int diff, int& band, int& levels, bool& touches) const {
  const int W = regionMask.cols, H = regionMask.rows;
  const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
  cv::Mat eroded, edge;
  // The default border value keeps pixels outside the frame from eroding it, so a covered frame
  // edge does not itself count as rim.
  cv::erode(regionMask, eroded, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
  cv::subtract(regionMask, eroded, edge);
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(edge, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  int nearX = W, nearY = H, left = W, right = 0, top = H, bottom = 0;
  touches = false;
  const auto at = [&](int px, int py) { return regionMask.at<uint8_t>(py, px); };
  for (const auto& contour : contours)
    for (const cv::Point& p : contour) {
      nearX = std::min({nearX, p.x, W - p.x});
      nearY = std::min({nearY, p.y, H - p.y});
      if (p.x > 0 && p.x < W - 1 && (p.y == 0 || p.y == H - 1)) {
        touches = true;
        // Only rim points whose outward neighbour is covered narrow the range.
        if (p.x < left && at(p.x - 1, p.y) == 255) left = p.x;
        if (p.x > right && at(p.x + 1, p.y) == 255) right = p.x;
      }
      if (p.y > 0 && p.y < H - 1 && (p.x == 0 || p.x == W - 1)) {
        touches = true;
        if (p.y < top && at(p.x, p.y - 1) == 255) top = p.y;
        if (p.y > bottom && at(p.x, p.y + 1) == 255) bottom = p.y;
      }
    }
  // A distance of 0 (the rim meets the frame only at a corner) has no
  // logarithm: it takes the fewest levels.
  const auto log2Of = [](int d) { return d > 0 ? std::log2(double(d)) : 0.0; };
  if (touches) {
    const int d = std::min({top, H - bottom + 1, left, W - right + 1});
    // With d = 64 this gives 6 - 2 = 4 levels. A frame darker by 5 takes one off, and if maxLevels
    // allows 3, the band is 2^5 = 32 pixels.
    levels = int(log2Of(d) - 2);
    if (diff < -1) --levels;
    levels = std::min(levels, std::abs(diff) <= 1 ? maxLevels - 1 : maxLevels);
    levels = std::max(levels, 1);
  } else {
    levels = std::min(int(log2Of(std::min(nearX, nearY)) - 2), maxLevels);
    levels = std::max(levels, 0);
  }
  band = int(std::pow(2.0, levels + 2));
}

void CMosaic::composite(cv::Mat& region, cv::Mat& regionMask, const cv::Mat& image, cv::Mat& result) {
  const int W = regionMask.cols, H = regionMask.rows;
  const int diff = brightnessOffset(region, image, regionMask);
  int band = 0, levels = 0;
  bool touches = false;
  seamLevels(regionMask, diff, band, levels, touches);
  if (touches) {
    cv::Mat m;
    cv::cvtColor(regionMask, m, cv::COLOR_GRAY2BGR);
    m.convertTo(m, CV_8UC3, 1.0 / 255);
    // The mask is scaled to 0 or 1, so the product blackens uncovered background. The erosion then
    // moves the seam inside the covered area, by about half a band.
    region = region.mul(m);
    cv::erode(regionMask, regionMask, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(band, band)),
              cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
  } else {
    // With the rim off the edges and all four corners uncovered, as on untouched canvas, the frame
    // is taken as it is.
    if (regionMask.at<uint8_t>(0, 0) == 0 && regionMask.at<uint8_t>(0, W - 1) == 0 &&
        regionMask.at<uint8_t>(H - 1, 0) == 0 && regionMask.at<uint8_t>(H - 1, W - 1) == 0) {
      result = image.clone();
      return;
    }
    // Leaves the mask set only in a rim half a band wide: at 640 x 480 and a band of 16, the 624 x
    // 464 pixels from (8, 8) are cleared.
    const cv::Rect inner(band / 2, band / 2, W - band, H - band);
    if (inner.width > 0 && inner.height > 0) regionMask(inner).setTo(0);
  }
  PyramidBlender blender(region, image, regionMask, levels);
  blender.blend().convertTo(result, CV_8UC3);
}
