// Extended depth of field: the fusers, the frame alignment and the driver.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "imagepro/buffer_mat.h"
#include "imagepro/edf_align.h"
#include "imagepro/edf_fuser.h"
#include "imagepro/edf_processor.h"
#include "imagepro/stack_fuser.h"
#include "test_pictures.h"

namespace {

TEST(PyramidFuser, SameFrameTwiceGivesItBack) {
  const cv::Mat f = texture(256, 192, 4);
  for (int mode : {0, 1}) {
    CPyrFuser fuser(mode);
    fuser.reset(f);
    cv::Mat out;
    fuser.addFrame(f, out);
    EXPECT_LE(cv::norm(out, f, cv::NORM_INF), 1) << "mode " << mode;
  }
}

TEST(PyramidFuser, SharpRegionComesFromTheFrameThatHasIt) {
  const cv::Mat sharp = texture(256, 192, 6);
  cv::Mat blurred;
  cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 4);
  // First frame: left half sharp; second: right half sharp.
  cv::Mat a = blurred.clone(), b = blurred.clone();
  sharp(cv::Rect(0, 0, 128, 192)).copyTo(a(cv::Rect(0, 0, 128, 192)));
  sharp(cv::Rect(128, 0, 128, 192)).copyTo(b(cv::Rect(128, 0, 128, 192)));
  CPyrFuser fuser(0);
  fuser.reset(a);
  cv::Mat out;
  fuser.addFrame(b, out);
  const cv::Rect inner(16, 16, 224, 160);
  EXPECT_GT(psnr(out(inner), sharp(inner)), psnr(a(inner), sharp(inner)) + 3);
  EXPECT_GT(psnr(out(inner), sharp(inner)), psnr(b(inner), sharp(inner)) + 3);
  const cv::Mat other = texture(128, 96, 1);
  EXPECT_THROW(fuser.addFrame(other, out), std::exception);  // another size
}

TEST(StackFuser, WeightsAndLevels) {
  // Half and half: 101 in both images becomes 50 + 50.
  const cv::Mat a(4, 4, CV_8UC3, cv::Scalar::all(101));
  const cv::Mat half(4, 4, CV_32F, cv::Scalar(0.5));
  cv::Mat out;
  blendByWeight(a, a, half, out);
  EXPECT_EQ(out.at<cv::Vec3b>(0, 0), cv::Vec3b(100, 100, 100));
  EXPECT_EQ(focusLevel(cv::Mat::zeros(64, 64, CV_16S)), 1);
  // A flat frame against a flat previous image: the two are averaged.
  const cv::Mat dark(64, 64, CV_8UC3, cv::Scalar::all(40)), light(64, 64, CV_8UC3, cv::Scalar::all(80));
  stackFuse(dark, light, out);
  EXPECT_LE(cv::norm(out, cv::Mat(64, 64, CV_8UC3, cv::Scalar::all(60)), cv::NORM_INF), 1);
}

TEST(Alignment, IdentityShiftsAndBrightness) {
  const cv::Mat f = texture(320, 240, 8);
  cv::Mat a = f.clone(), b = f.clone();
  matchBrightness(a, b);
  EXPECT_EQ(cv::norm(a, f, cv::NORM_INF), 0);
  EXPECT_EQ(cv::norm(b, f, cv::NORM_INF), 0);
  int dx = 0, dy = 0;
  float s = 1;
  estimateAlignment(f, f, dx, dy, s);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  EXPECT_EQ(s, 1.0f);

  cv::Mat moved = f.clone();
  applyAlignment(moved, -8, 0, 1);
  EXPECT_EQ(cv::norm(moved(cv::Rect(0, 0, 312, 240)), f(cv::Rect(8, 0, 312, 240)), cv::NORM_INF), 0);
  EXPECT_EQ(cv::norm(moved(cv::Rect(312, 0, 8, 240)), f(cv::Rect(312, 0, 8, 240)), cv::NORM_INF), 0);

  // Brightness: a frame twice as bright comes down, the reference goes up.
  cv::Mat dim = f / 4, bright = f / 2;
  const double dimMean = cv::mean(dim)[0], brightMean = cv::mean(bright)[0];
  matchBrightness(bright, dim);
  EXPECT_NEAR(cv::mean(bright)[0] / brightMean, 0.75, 0.03);
  EXPECT_NEAR(cv::mean(dim)[0] / dimMean, 1.5, 0.05);
  // Too small to sample: nothing hangs.
  cv::Mat tiny1(20, 20, CV_8UC3, cv::Scalar::all(10)), tiny2(20, 20, CV_8UC3, cv::Scalar::all(30));
  matchBrightness(tiny1, tiny2);
}

TEST(Alignment, FindsAKnownShift) {
  const cv::Mat scene = texture(720, 560, 9);
  const cv::Mat reference = scene(cv::Rect(40, 40, 640, 480)).clone();
  const cv::Mat frame = scene(cv::Rect(46, 36, 640, 480)).clone();  // content moved by (-6, +4)
  int dx = 0, dy = 0;
  float s = 1;
  estimateAlignment(frame, reference, dx, dy, s);
  EXPECT_NEAR(s, 1.0f, 0.011f);
  EXPECT_NEAR(dx, -6, 1);
  EXPECT_NEAR(dy, 4, 1);
  EXPECT_EQ(alignmentCost(reference, reference, 0, 0, 1), 0);
}

// A focus stack of a real photograph, blurred by depth: the fused image is
// closer to the sharp original than any frame of the stack.
TEST(EdfDriver, FusesADepthBlurredStack) {
  cv::Mat photo = realPhoto();
  if (photo.empty()) photo = texture(1000, 872, 12);
  const cv::Mat sharp = photo(cv::Rect(200, 200, 640, 480)).clone();
  // Depth grows from left to right in five bands; frame k is in focus at band k.
  const int bands = 5;
  std::vector<cv::Mat> stack;
  for (int k = 0; k < bands; ++k) {
    cv::Mat frame(sharp.size(), sharp.type());
    for (int band = 0; band < bands; ++band) {
      const int d = std::abs(band - k);
      cv::Mat blurred = sharp.clone();
      if (d > 0) cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 1.5 * d);
      const cv::Rect r(band * 128, 0, 128, 480);
      blurred(r).copyTo(frame(r));
    }
    stack.push_back(frame);
  }
  COxEdfProcessor edf(0, nullptr, nullptr, nullptr, 0);
  for (const cv::Mat& f : stack) edf.processFrame(f.clone());
  std::vector<uint8_t> out(size_t(640) * 3 * 480);
  ASSERT_EQ(edf.copyResult(out.data(), 640 * 3), 480);
  const cv::Mat fused(480, 640, CV_8UC3, out.data());
  const cv::Rect inner(16, 16, 608, 448);
  double bestFrame = 0;
  for (const cv::Mat& f : stack) bestFrame = std::max(bestFrame, psnr(f(inner), sharp(inner)));
  const double fusedPsnr = psnr(fused(inner), sharp(inner));
  EXPECT_GT(fusedPsnr, bestFrame + 2) << "fused " << fusedPsnr << " dB, best frame " << bestFrame << " dB";
}

TEST(EdfDriver, ThreadReportsResultsAndEndsOnASizeChange) {
  struct Seen {
    std::atomic<int> results{0};
    std::atomic<int> errors{0};
    std::atomic<int> lastCode{0};
  } seen;
  const auto onResult = [](void* c, int, const void*, int, int, int, int) { ++static_cast<Seen*>(c)->results; };
  const auto onEvent = [](void* c, int code) {
    ++static_cast<Seen*>(c)->errors;
    static_cast<Seen*>(c)->lastCode = code;
  };
  COxEdfProcessor edf(0, onResult, onEvent, &seen, 0);
  const cv::Mat f = texture(320, 240, 13);
  std::vector<uint8_t> buffer(size_t(paddedStride24(320)) * 240);
  f.copyTo(bufferToMat(0, buffer.data(), 320, 240, 0, true));
  edf.pushFrame(buffer.data(), 320, 240, 8, 0);  // before start: ignored
  EXPECT_EQ(edf.queuedFrames(), 0u);
  edf.start();
  const auto waitFor = [](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  edf.pushFrame(buffer.data(), 320, 240, 8, 0);
  waitFor([&] { return seen.results >= 1; });
  // The first frame is the first result, unchanged.
  std::vector<uint8_t> out(size_t(320) * 3 * 240);
  ASSERT_EQ(edf.copyResult(out.data(), 320 * 3), 240);
  EXPECT_EQ(cv::norm(cv::Mat(240, 320, CV_8UC3, out.data()), f, cv::NORM_INF), 0);
  // Another resolution ends the fusion with an error, once.
  std::vector<uint8_t> small(size_t(paddedStride24(160)) * 120, 7);
  edf.pushFrame(small.data(), 160, 120, 8, 0);
  waitFor([&] { return seen.errors >= 1; });
  edf.pushFrame(buffer.data(), 320, 240, 8, 0);  // after the error: ignored
  EXPECT_EQ(edf.queuedFrames(), 0u);
  edf.stop();
  EXPECT_EQ(seen.errors.load(), 1);
  EXPECT_EQ(seen.lastCode.load(), 1);
  EXPECT_EQ(edf.copyResult(out.data(), 320 * 3), 0);  // stop released the result
}

}  // namespace
