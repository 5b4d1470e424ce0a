// Live stitching: the blender, the mosaic canvas's rules, the tile offset,
// the registration, and a pan over a real photograph through the processor.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "imagepro/buffer_mat.h"
#include "imagepro/mosaic.h"
#include "imagepro/pyramid_blender.h"
#include "imagepro/stitch_processor.h"
#include "test_pictures.h"

namespace {

// Polls every 5 ms, since blending goes on after enqueue() and processOne() return. After 60
// seconds it simply returns, so a mosaic that hangs shows up in the checks that follow and not
// here.
void waitIdle(const CMosaic& m) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!m.idle() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The clone detaches the copy from the canvas, so it stays valid when grow() changes the canvas.
// Nothing is locked here, so a test with frames queued calls waitIdle() first.
cv::Mat canvasCopy(CMosaic& m) {
  int stride = 0;
  cv::Size size;
  const uint8_t* p = m.pixels(stride, size);
  return cv::Mat(size, CV_8UC3, const_cast<uint8_t*>(p), size_t(stride)).clone();
}

TEST(PyramidBlender, MaskChoosesImageBandByBand) {
  const cv::Mat a = texture(160, 120, 1), b = texture(160, 120, 2);
  struct Case {
    int levels;
    uint8_t mask;
    const cv::Mat* expected;
  } cases[] = {{0, 255, &a}, {0, 0, &b}, {3, 255, &a}, {3, 0, &b}};
  // Mask 255 must give back the first image and 0 the second, both without bands and through three
  // levels. One grey step is allowed for rounding.
  for (const Case& c : cases) {
    const cv::Mat mask(a.size(), CV_8U, cv::Scalar(c.mask));
    cv::Mat out;
    PyramidBlender(a, b, mask, c.levels).blend().convertTo(out, CV_8UC3);
    EXPECT_LE(cv::norm(out, *c.expected, cv::NORM_INF), 1) << "levels " << c.levels << " mask " << int(c.mask);
  }
  // No bands: the per-pixel mix of the two images.
  const cv::Mat half(a.size(), CV_8U, cv::Scalar(128));
  cv::Mat out, expected;
  PyramidBlender(a, b, half, 0).blend().convertTo(out, CV_8UC3);
  // A mask of 128 weighs the first image 128/255 and the second 127/255: pixels of 100 and 200 mix
  // to 149.8, which is 150.
  cv::addWeighted(a, 128.0 / 255, b, 127.0 / 255, 0, expected);
  EXPECT_LE(cv::norm(out, expected, cv::NORM_INF), 1);
}

TEST(Mosaic, StartsWithCheckerboardAndFirstFrameAtOrigin) {
  const int W = 320, H = 240;
  // The canvas is 2560 x 1920 and the first frame's corner goes to (1280, 960).
  CMosaic m(0, W, H, {4 * W, 4 * H}, 0, 8 * W, 8 * H, nullptr, nullptr);
  const cv::Mat c = canvasCopy(m);
  ASSERT_EQ(c.size(), cv::Size(8 * W, 8 * H));
  // The squares are anchored at the last row and counted upward: of 1920 rows, band 0 is probed at
  // row 1919 and band 1 at row 1791.
  const int bottom = c.rows - 1;
  EXPECT_EQ(c.at<cv::Vec3b>(bottom, 0), cv::Vec3b(204, 204, 204));        // band 0 starts grey
  EXPECT_EQ(c.at<cv::Vec3b>(bottom, 128), cv::Vec3b(255, 255, 255));      // then white
  EXPECT_EQ(c.at<cv::Vec3b>(bottom - 128, 0), cv::Vec3b(255, 255, 255));  // band 1 starts white
  EXPECT_EQ(c.at<cv::Vec3b>(bottom - 128, 128), cv::Vec3b(204, 204, 204));
  int x = 0, y = 0;
  bool far = false, outside = false;
  // Takes an offset from the first frame and rewrites it in place as a canvas position: (0, 0)
  // comes back as (1280, 960).
  m.updateBounds(x, y, far, outside);
  EXPECT_EQ(cv::Point(x, y), cv::Point(4 * W, 4 * H));
  EXPECT_FALSE(far);
  EXPECT_FALSE(outside);
  int rx, ry, rw, rh;
  m.contentRect(rx, ry, rw, rh);
  EXPECT_EQ(cv::Rect(rx, ry, rw, rh), cv::Rect(4 * W, 4 * H, W, H));
}

TEST(Mosaic, GrowingLeftMovesContentAndFrame) {
  const int W = 320, H = 240;
  CMosaic m(0, W, H, {4 * W, 4 * H}, 0, 8 * W, 8 * H, nullptr, nullptr);
  const cv::Mat frame = texture(W, H);
  int x = 0, y = 0;
  bool far = false, outside = false;
  m.updateBounds(x, y, far, outside);
  // x and y are canvas positions by now; enqueue() and the rectangles below depend on the
  // updateBounds() call before it.
  ASSERT_TRUE(m.enqueue(frame, x, y));
  waitIdle(m);
  const cv::Mat before = canvasCopy(m);
  ASSERT_LE(cv::norm(before(cv::Rect(x, y, W, H)), frame, cv::NORM_INF), 0);  // copied in without a blend

  // The offset is -1290; adding the origin's 1280 gives -10, so the frame sticks out on the left.
  int gx = -4 * W - 10, gy = 0;  // 10 pixels left of the canvas edge
  m.updateBounds(gx, gy, far, outside);
  ASSERT_TRUE(outside);
  EXPECT_EQ(gx, -10);
  // The canvas gains 1280 columns on its left, so everything on it moves right by that much, and
  // so does gx: -10 becomes 1270. The width goes from 2560 to 3840, while the height stays because
  // gy lies inside.
  m.grow(gx, gy);
  EXPECT_EQ(gx, 4 * W - 10);
  EXPECT_EQ(m.shift(), cv::Point(4 * W, 0));
  EXPECT_EQ(m.canvasSize(), cv::Size(12 * W, 8 * H));
  const cv::Mat after = canvasCopy(m);
  EXPECT_EQ(cv::norm(after(cv::Rect(x + 4 * W, y, W, H)), frame, cv::NORM_INF), 0);
}

TEST(Mosaic, QueuesOnlyAfterATenthOfAFrameOfMotion) {
  const int W = 640, H = 480;
  CMosaic m(0, W, H, {W, H}, 0, 3 * W, 3 * H, nullptr, nullptr);
  const cv::Mat frame = texture(W, H);
  int x = 0, y = 0;
  bool far = false, outside = false;
  m.updateBounds(x, y, far, outside);
  EXPECT_TRUE(m.enqueue(frame, x, y));        // the first frame always
  EXPECT_FALSE(m.enqueue(frame, x + 50, y));  // under W / 10 = 64
  EXPECT_FALSE(m.enqueue(frame, x, y + 48));  // H / 10 = 48 is not more than it
  // One axis is enough: 70 is more than 64 although y has not moved.
  EXPECT_TRUE(m.enqueue(frame, x + 70, y));
}

TEST(Mosaic, CoveredFrameKeepsBorderOfHalfBand) {
  const int W = 1920, H = 1080;
  CMosaic m(0, W, H, {W, H}, 0, 3 * W, 3 * H, nullptr, nullptr);
  int band = 0, levels = 0;
  // Starts as true, so that the false expected below can only come from the call.
  bool touches = true;
  m.seamLevels(cv::Mat(H, W, CV_8U, cv::Scalar(255)), 0, band, levels, touches);
  EXPECT_EQ(levels, 6);
  EXPECT_EQ(band, 256);
  EXPECT_FALSE(touches);
  // A rim touching the frame only at a corner has no logarithm to take.
  cv::Mat corner = cv::Mat::zeros(H, W, CV_8U);
  corner(cv::Rect(0, 0, 1, 1)).setTo(255);
  m.seamLevels(corner, 0, band, levels, touches);
  EXPECT_GE(levels, 0);
}

TEST(Mosaic, CanvasPastItsBudgetFailsAsOutOfMemory) {
  // The request is 43776 x 29184 pixels, about 5.1 billion bytes at 4 bytes a pixel. That does not
  // fit a 32-bit int, hence the int64_t in the check.
  const cv::Size big = CMosaic::fitCanvas(5472, 3648, 8 * 5472, 8 * 3648);
  EXPECT_LE(int64_t(big.width) * big.height * 4, CMosaic::kMaxCanvasBytes);
  // However far the canvas is cut down, one whole frame must still fit across it.
  EXPECT_GE(big.width, 5472);
  EXPECT_EQ(CMosaic::fitCanvas(640, 480, 8 * 640, 8 * 480), cv::Size(8 * 640, 8 * 480));
  const int W = 640, H = 480;
  CMosaic m(0, W, H, {W, H}, 0, 3 * W, 3 * H, nullptr, nullptr);
  // Room for 20 frames at 4 bytes a pixel, 24,576,000 bytes; the canvas starts with 3 x 3 = 9
  // frames.
  m.setCanvasBudget(int64_t(20) * W * H * 4);
  int x = 0, y = 0;
  for (int i = 0; i < 10; ++i) {  // keep growing right until the budget says no
    // The first column past the right edge, so each pass asks for more canvas. It is read again
    // every time because grow() rewrites the position it is given.
    x = m.canvasSize().width;
    try {
      m.grow(x, y);
    } catch (const std::bad_alloc&) {
      SUCCEED();
      return;
    }
  }
  FAIL() << "the canvas grew without bound";
}

TEST(Processor, SizesFollowTheFrame) {
  struct Case {
    int w, h, win, tile;
  } cases[] = {{1920, 1080, 190, 300}, {640, 480, 120, 300}, {5472, 3648, 330, 400}, {320, 240, 80, 200}};
  for (const Case& c : cases) {
    // No start() and no callbacks: both sizes must be known once the constructor has run.
    COxProcessor p(c.w, c.h, c.w, c.h, 0, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(p.windowSize(), c.win) << c.w;
    EXPECT_EQ(p.tileSize(), c.tile) << c.w;
  }
}

TEST(Processor, SharpnessRanksBlur) {
  const cv::Mat sharp = texture(320, 240);
  cv::Mat blurred;
  cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 3);
  EXPECT_EQ(COxProcessor::sharpness(cv::Mat()), 0);
  // An empty picture and a uniform one score exactly 0 and raise no error. Real pictures score up
  // to 1, and the factor of two below keeps the ranking clear of noise.
  EXPECT_EQ(COxProcessor::sharpness(cv::Mat(50, 50, CV_8UC3, cv::Scalar(9, 9, 9))), 0);
  EXPECT_GT(COxProcessor::sharpness(sharp), 2 * COxProcessor::sharpness(blurred));
  EXPECT_LE(COxProcessor::sharpness(sharp), 1);
}

// The values stay in 0 to 255 and are not scaled to 1. The registration tests pass such
// single-channel float pictures to the processor.
cv::Mat grey32(const cv::Mat& rgb) {
  cv::Mat g, f;
  cv::cvtColor(rgb, g, cv::COLOR_RGB2GRAY);
  g.convertTo(f, CV_32F);
  return f;
}

TEST(FeatureOffset, TilesShiftedByKnownAmounts) {
  COxProcessor p(640, 480, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
  // A fixed seed, so that the result does not vary from run to run.
  p.seedDraws(1);
  const cv::Mat big = grey32(texture(400, 400, 3));
  // Leaves 50 pixels of the 400 x 400 picture on every side, so the shifted reference tiles below
  // stay inside it.
  const cv::Rect templ(50, 50, 300, 300);
  struct Case {
    int dx, dy;
  } cases[] = {{0, 0}, {5, -3}, {-12, 7}};
  for (const Case& c : cases) {
    // The template's content lies at (x - dx, y - dy) in the reference tile.
    const cv::Mat ref = big(templ - cv::Point(c.dx, c.dy));
    // The offset is the reference position minus the template position. For (5, -3) the reference
    // is cut at (45, 53), so the picture's point (100, 100) is at (50, 50) in the template and at
    // (55, 47) in the reference.
    const auto o = p.featureOffset(big(templ), ref);
    ASSERT_NE(o.first, COxProcessor::kFailure) << c.dx << "," << c.dy;
    EXPECT_NEAR(o.first, c.dx, 0.5);
    EXPECT_NEAR(o.second, c.dy, 0.5);
  }
  const cv::Mat flat(300, 300, CV_32F, cv::Scalar(90));
  // A tile without detail and an empty tile both report failure in the first value, which callers
  // must test before they use the offset.
  EXPECT_EQ(p.featureOffset(flat, flat).first, COxProcessor::kFailure);
  EXPECT_EQ(p.featureOffset(cv::Mat(), flat).first, COxProcessor::kFailure);
}

TEST(FeatureOffset, FastThresholdStaysInItsBounds) {
  COxProcessor p(640, 480, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
  cv::Mat tile(300, 300, CV_8U);
  for (int contrast : {0, 2, 20, 80, 255}) {
    // The upper bound of randu is exclusive: contrast 0 fills the tile with zeros, and 255 uses
    // the whole byte range.
    cv::randu(tile, 0, contrast + 1);
    const int t = p.fastThreshold(tile);
    EXPECT_GE(t, 3) << contrast;
    EXPECT_LE(t, 30) << contrast;
  }
  // Two independent values from 0 to 255 differ by about 85 on average, so the threshold must stop
  // at its upper bound.
  cv::randu(tile, 0, 256);
  EXPECT_EQ(p.fastThreshold(tile), 30);  // a mean difference far above 43
}

TEST(Registration, MeasuresShiftOfTheReference) {
  COxProcessor p(640, 480, 1280, 960, 0, nullptr, nullptr, nullptr, 0);
  p.seedDraws(2);
  const cv::Mat scene = texture(900, 700, 5);
  // Cut 100 pixels into the scene, so that every shift below stays inside it: (120, -64) takes the
  // frame from (220, 36) to (860, 516).
  const cv::Mat ref = grey32(scene(cv::Rect(100, 100, 640, 480)));
  struct Case {
    int dx, dy;
  } cases[] = {{0, 0}, {37, 0}, {-50, 21}, {120, -64}};
  for (const Case& c : cases) {
    // The camera moved by (dx, dy): the new frame's corner lies there in the reference.
    const cv::Mat frame = grey32(scene(cv::Rect(100 + c.dx, 100 + c.dy, 640, 480)));
    double dx = 0, dy = 0, baseline = 0;
    // The sign is the one featureOffset() uses: frame position plus offset gives reference
    // position. For (37, 0) the frame's first pixel is the reference's pixel 37.
    const double score = p.estimateOffset(frame, ref, dx, dy, baseline);
    EXPECT_NEAR(dx, c.dx, 1) << c.dx << "," << c.dy;
    EXPECT_NEAR(dy, c.dy, 1) << c.dx << "," << c.dy;
    EXPECT_GT(score, 0.9);
  }
  // A uniform frame cannot be placed.
  const cv::Mat flat(480, 640, CV_32F, cv::Scalar(100));
  double dx = 0, dy = 0;
  // Higher quality codes are worse, so anything from kQualityLost up counts as not placed. The
  // offsets are not looked at.
  EXPECT_GE(p.registerFrame(flat, ref, dx, dy), COxProcessor::kQualityLost);
}

TEST(Registration, WeightedCentroidNeedsAFloatMap) {
  // A byte map must be refused, since its bytes would make no sense when read as floats.
  EXPECT_THROW(COxProcessor::weightedCentroid(cv::Mat(9, 9, CV_8U, cv::Scalar(1)), {4, 4}, {5, 5}), cv::Exception);
  cv::Mat map = cv::Mat::zeros(9, 9, CV_32F);
  map.at<float>(4, 4) = 1;
  map.at<float>(4, 5) = 1;
  // Equal weights at columns 4 and 5 of row 4 have their centre at x = (4 + 5) / 2 = 4.5 and y =
  // 4. The map is indexed by row and column, the result by x and y.
  const cv::Point2d c = COxProcessor::weightedCentroid(map, {4, 4}, {5, 5});
  EXPECT_NEAR(c.x, 4.5, 1e-9);
  EXPECT_NEAR(c.y, 4, 1e-9);
}

// A pan over a real photograph cut into overlapping frames with known
// offsets: every accepted position within a pixel, and the blended mosaic
// reproduces the photograph.
TEST(Stitching, PanOverARealPhotograph) {
  const cv::Mat photo = realPhoto();
  if (photo.empty()) GTEST_SKIP() << "scikit-image's data (python3-skimage) is not installed";
  const int W = 640, H = 480;
  struct Report {
    int quality = 0;
    cv::Point at;
  } report;
  // The lambda captures nothing and reaches the report through the user pointer. The loop below
  // reads the report right after processOne(), with no lock, as the worker is never started.
  const auto onImage = [](void* user, const uint8_t*, int, int, int, int, int, int, int posX, int posY, int quality,
                          float, int, int) {
    *static_cast<Report*>(user) = {quality, {posX, posY}};
  };
  COxProcessor p(W, H, 4 * W, 4 * H, 0, onImage, nullptr, &report, 0);
  p.seedDraws(3);
  // Right, down, left, in steps of 80 to 100 pixels.
  std::vector<cv::Point> path;
  // The path starts at (0, 0), so positions relative to the first frame are also photograph
  // coordinates. It turns at path[3] = (300, 0) and path[6] = (300, 270) and ends at (60, 270),
  // ten frames in all.
  for (int i = 0; i <= 3; ++i) path.push_back({i * 100, 0});
  for (int i = 1; i <= 3; ++i) path.push_back(path[3] + cv::Point(0, i * 90));
  for (int i = 1; i <= 3; ++i) path.push_back(path[6] - cv::Point(i * 80, 0));
  int placed = 0;
  for (const cv::Point& at : path) {
    p.processOne(photo(cv::Rect(at, cv::Size(W, H))).clone());
    if (report.quality > COxProcessor::kQualityMoved) continue;  // rejected: the position stays
    ++placed;
    EXPECT_NEAR(p.position().x, at.x, 1) << "frame at " << at;
    EXPECT_NEAR(p.position().y, at.y, 1) << "frame at " << at;
  }
  // A rejected frame only skips the position check above; it still fails the test here.
  EXPECT_EQ(placed, int(path.size()));
  waitIdle(p.mosaic);
  int x, y, w, h;
  p.contentRect(x, y, w, h);
  // The path spans 300 by 270 pixels, so with one frame added the content is 940 x 750.
  EXPECT_EQ(cv::Size(w, h), cv::Size(300 + W, 270 + H));
  // Frames are blended after half a frame of motion, so part of the content
  // rectangle may still show the background; where the canvas holds blended
  // pixels, they are the photograph's.
  const cv::Mat whole = canvasCopy(p.mosaic);
  cv::Mat background(whole.size(), CV_8UC3);
  // The pattern is drawn at the size of the whole canvas and cropped afterwards. Drawn at the
  // content's size, its squares would not line up with those on the canvas.
  CMosaic::fillBackground(background, 0);
  const cv::Mat canvas = whole(cv::Rect(x, y, w, h));
  background = background(cv::Rect(x, y, w, h));
  const cv::Mat shown = photo(cv::Rect(0, 0, w, h));
  cv::Mat covered;
  // OpenCV evaluates the abs of a difference as absdiff, so a canvas darker than the background is
  // not cut to 0. The comparison marks each channel that differs with 255.
  cv::compare(cv::Mat(cv::abs(canvas - background)).reshape(1).reshape(3), cv::Scalar::all(0), covered, cv::CMP_NE);
  // Folds the three marks into one mask. A pixel that differs only in blue still gets about 0.114
  // * 255 = 29, which is not zero and so counts as covered.
  cv::cvtColor(covered, covered, cv::COLOR_RGB2GRAY);
  ASSERT_GT(cv::countNonZero(covered), w * h / 2);
  cv::Mat difference;
  cv::absdiff(canvas, shown, difference);
  EXPECT_LE(cv::mean(difference, covered)[0], 2.0);
}

TEST(Stitching, WorkerReportsEveryFrameThroughCallbacks) {
  const cv::Mat photo = texture(1200, 900, 11);
  const int W = 640, H = 480;
  // Written by the worker and read by the test: the vector needs the lock, the counter is atomic.
  struct Seen {
    std::mutex lock;
    std::vector<int> qualities;
    std::atomic<int> events{0};
  } seen;
  const auto onImage = [](void* user, const uint8_t* data, int, int outW, int outH, int, int, int, int, int,
                          int quality, float, int, int) {
    auto* s = static_cast<Seen*>(user);
    if (!data || outW <= 0 || outH <= 0) return;
    std::lock_guard<std::mutex> g(s->lock);
    s->qualities.push_back(quality);
  };
  const auto onEvent = [](void* user, int) { ++static_cast<Seen*>(user)->events; };
  COxProcessor p(W, H, 3 * W, 3 * H, 0, onImage, onEvent, &seen, 0);
  const int stride = paddedStride24(W);
  std::vector<uint8_t> buffer(size_t(stride) * H);
  const auto push = [&](cv::Point at) {
    // bufferToMat() puts a picture header on the buffer. copyTo() writes through it because size
    // and type match; with another size it would allocate a new picture and leave the buffer
    // unchanged.
    photo(cv::Rect(at, cv::Size(W, H))).copyTo(bufferToMat(0, buffer.data(), W, H, 0, true));
    p.pushFrame(buffer.data(), W, H, 24, 0);
  };
  push({0, 0});  // not running yet: dropped
  EXPECT_EQ(p.queuedFrames(), 0u);
  p.start();
  for (int i = 0; i < 5; ++i) {
    push({50 + 40 * i, 60});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // An empty queue can still leave the last frame in work, so the results are read only after
  // stop().
  while (p.queuedFrames() > 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  p.stop();
  push({0, 0});
  EXPECT_EQ(p.queuedFrames(), 0u);
  std::lock_guard<std::mutex> g(seen.lock);
  ASSERT_FALSE(seen.qualities.empty());
  // The first frame taken is the one at (50, 60), since the push before start() was dropped. It
  // has nothing to be registered against and must be reported as blended.
  EXPECT_EQ(seen.qualities.front(), COxProcessor::kQualityBlend);
  EXPECT_EQ(seen.events.load(), 0);
}

}  // namespace

// A pan in steps of 150 pixels over a synthetic texture: every frame lands
// on the canvas exactly where it belongs. The canvas's flow refinement once
// followed the rim of the covered area and pulled frames 5 pixels off.
TEST(Stitching, BlendedFramesSitWhereTheyWereRegistered) {
  const int W = 640, H = 480, step = 150, steps = 5;
  const cv::Mat scene = texture(W + step * steps, H, 9);
  COxProcessor p(W, H, 4 * W, 4 * H, 0, nullptr, nullptr, nullptr, 0);
  p.seedDraws(3);
  // Six frames, at 0 to 750; the last one ends at 1390, the scene's right edge.
  for (int i = 0; i <= steps; ++i) p.processOne(scene(cv::Rect(i * step, 0, W, H)).clone());
  waitIdle(p.mosaic);
  int x, y, w, h;
  p.contentRect(x, y, w, h);
  ASSERT_EQ(cv::Size(w, h), cv::Size(W + step * steps, H));
  const cv::Mat canvas = canvasCopy(p.mosaic)(cv::Rect(x, y, w, h));
  const auto grey = [](const cv::Mat& m) {
    cv::Mat g;
    cv::cvtColor(m, g, cv::COLOR_RGB2GRAY);
    // phaseCorrelate accepts only floating-point pictures of one channel.
    g.convertTo(g, CV_32F);
    return g;
  };
  for (int i = 0; i <= steps; ++i) {
    const cv::Rect r(i * step, 0, W, H);
    // Each frame's place on the canvas is compared with the same place in the scene. A frame
    // blended 5 pixels off would show up here as a shift of about 5.
    const cv::Point2d shift = cv::phaseCorrelate(grey(scene(r)), grey(canvas(r)));
    EXPECT_NEAR(shift.x, 0, 0.5) << "frame " << i;
    EXPECT_NEAR(shift.y, 0, 0.5) << "frame " << i;
  }
}
