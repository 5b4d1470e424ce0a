// The fine offset between two equally sized tiles from ORB descriptors on
// FAST corners (the threshold adapts to the tile's contrast), a ratio test,
// a neighbourhood consistency filter and a robust chained estimate.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include <opencv2/imgproc.hpp>

#include "imagepro/stitch_processor.h"

namespace {

// Keeps divisions defined when a sum, a count or an offset is zero.
constexpr double kTiny = 1.17549435e-38;

int roundAway(double v) { return int(std::round(v)); }

float length(cv::Point2f p) { return std::sqrt(p.x * p.x + p.y * p.y); }

}  // namespace

int COxProcessor::fastThreshold(const cv::Mat& image) const {
  // The square is 3 short of the smaller side so that the copies shifted by 3 pixels stay inside
  // the image.
  const int s = std::min(image.cols, image.rows) - 3;
  if (s <= 0) return fastMin;
  cv::Mat dx, dy, d;
  cv::absdiff(image(cv::Rect(0, 0, s, s)), image(cv::Rect(3, 0, s, s)), dx);
  cv::absdiff(image(cv::Rect(0, 0, s, s)), image(cv::Rect(0, 3, s, s)), dy);
  dx.convertTo(dx, CV_32F);
  dy.convertTo(dy, CV_32F);
  cv::addWeighted(dx, 0.5, dy, 0.5, 0, d);
  cv::Mat hist;
  const int channels[] = {0};
  const int bins[] = {256};
  const float range[] = {0, 255};
  const float* ranges[] = {range};
  cv::calcHist(&d, 1, channels, cv::Mat(), hist, 1, bins, ranges);
  int g = roundAway(cv::mean(d)[0]);
  // The threshold moves to the midpoint between the mean of the bins above it and the mean of the
  // rest until it stands still. With half the pixels at 10 and half at 50 it starts at 30 and
  // stays there, and 0.7 of it, 21, is then clamped to the allowed range. An empty side averages 1
  // through kTiny.
  while (g < fastMax) {
    double s1 = kTiny, n1 = kTiny, s0 = kTiny, n0 = kTiny;
    for (int i = 0; i < 256; ++i) {
      const double h = hist.at<float>(i);
      if (i > g) {
        s1 += i * h;
        n1 += h;
      } else {
        s0 += i * h;
        n0 += h;
      }
    }
    const int next = roundAway((s0 / n0 + s1 / n1) / 2);
    if (next == g) break;
    g = next;
  }
  return std::clamp(roundAway(0.7 * g), fastMin, fastMax);
}

std::pair<float, float> COxProcessor::featureOffset(const cv::Mat& templ, const cv::Mat& refTile) {
  const std::pair<float, float> failure{kFailure, kFailure};
  if (templ.empty() || refTile.empty()) return failure;
  cv::Mat a8, b8;
  templ.convertTo(a8, CV_8U, 1);
  refTile.convertTo(b8, CV_8U, 1);
  std::vector<cv::KeyPoint> ka, kb;
  cv::FAST(a8, ka, fastThreshold(a8), true, cv::FastFeatureDetector::TYPE_9_16);
  cv::FAST(b8, kb, fastThreshold(b8), true, cv::FastFeatureDetector::TYPE_9_16);
  cv::Mat da, db;
  // compute removes keypoints it cannot describe, so ka and kb match the descriptor rows only from
  // here on; the match indices below rely on that.
  orb->compute(a8, ka, da);
  orb->compute(b8, kb, db);
  if (ka.empty() || kb.empty() || da.empty() || db.empty()) return failure;
  std::vector<std::vector<cv::DMatch>> pairs;
  matcher->knnMatch(da, db, pairs, 2);
  std::vector<cv::Point2f> A, B;
  // A match counts when its best distance is clearly below the second best: 30 against 50 passes
  // at 0.6, 40 against 50 fails at 0.8. Two zero distances give NaN, which fails as well.
  for (const auto& p : pairs)
    if (p.size() == 2 && p[0].distance / p[1].distance <= 0.65f) {
      A.push_back(ka[size_t(p[0].queryIdx)].pt);
      B.push_back(kb[size_t(p[0].trainIdx)].pt);
    }
  if (pairs.empty() || int(A.size()) <= minGood) return failure;
  // The share of matches lost to the ratio test: 50 kept of 200 gives 0.75. It lowers the
  // confidence at the end.
  const double unmatchedRatio = 1 - double(A.size()) / double(pairs.size());
  const int n = int(A.size());
  if (n >= manyMatches) return robustOffset(A, B, A, B, chainLong, unmatchedRatio);
  std::vector<cv::Point2f> keptA, keptB;
  for (int i = 0; i < n; ++i) {
    int inconsistent = 0;
    for (int k = 1; k <= 7; ++k) {
      // Past the end the index restarts at k: with n = 20 and i = 18, k = 2 compares with match 2.
      // As k reaches 7, this needs n above 7.
      const int index = i + k >= n ? k : i + k;
      const cv::Point2f a = A[size_t(i)] - A[size_t(index)], b = B[size_t(i)] - B[size_t(index)];
      const float longest = std::max(length(a), length(b));
      // For a pure shift the vectors between two matches are equal in both tiles and the quotient
      // is 1. It falls with a difference in angle or length: (10, 0) against (8, 0) gives 0.8 and
      // agrees, against (6, 0) gives 0.6 and does not.
      if (longest == 0 || a.dot(b) / (longest * longest) <= 0.7f) ++inconsistent;
    }
    if (inconsistent < 4) {
      keptA.push_back(A[size_t(i)]);
      keptB.push_back(B[size_t(i)]);
    }
  }
  if (int(keptA.size()) < minKept) return failure;
  // The estimate draws from the filtered matches but is checked against the mean of them all.
  return robustOffset(keptA, keptB, A, B, minKept, unmatchedRatio);
}

std::pair<float, float> COxProcessor::robustOffset(const std::vector<cv::Point2f>& samplesA,
                                                   const std::vector<cv::Point2f>& samplesB,
                                                   const std::vector<cv::Point2f>& allA,
                                                   const std::vector<cv::Point2f>& allB, int chain,
                                                   double unmatchedRatio) {
  const std::pair<float, float> failure{kFailure, kFailure};
  const size_t n = samplesA.size();
  if (n == 0 || chain < 1) return failure;
  // A generator of our own per call, so threads never share one; seeded with
  // the time unless a test fixed the seed.
  std::minstd_rand draws(seeded ? drawSeed : unsigned(std::time(nullptr)));
  const auto draw = [&] { return size_t(draws() % n); };
  double bestError = 4294967295.0;
  cv::Point2d best(0, 0);
  // Each round averages the offsets of a random chain of matches, and the chain with the least
  // error wins. With a chain of 1 the error stays 0, so the first draw is kept.
  for (int it = 0; it < iterations; ++it) {
    const size_t i0 = draw();
    cv::Point2d sum = samplesB[i0] - samplesA[i0];
    int terms = 1;
    double error = 0;
    if (chain >= 2) {
      size_t previous = i0;
      int distinct = 0;
      for (;;) {
        const size_t k = draw();
        // This counts changes from the draw before, not different matches: 4, 4, 7 counts one. A
        // chain of 2 or more therefore needs at least two samples to end.
        if (k != previous) ++distinct;
        sum += cv::Point2d(samplesB[k] - samplesA[k]);
        ++terms;
        // A shift keeps distances between points, so any difference between the two tiles counts
        // as error.
        error += std::abs(double(length(samplesA[k] - samplesA[previous])) - length(samplesB[k] - samplesB[previous]));
        if (distinct >= chain - 1) break;
        previous = k;
      }
    }
    if (error < bestError) {
      bestError = error;
      // The mean of what was summed: a repeated draw adds a term, so
      // dividing by the chain length would scale the offset up.
      best = sum / double(terms);
    }
  }
  // The limit grows with the chain: a chain of 10 may add up to 7 pixels of error.
  if (bestError > 0.7 * chain) return failure;
  double mx = 0, my = 0;
  for (size_t i = 0; i < allA.size(); ++i) {
    mx += allB[i].x - allA[i].x;
    my += allB[i].y - allA[i].y;
  }
  mx /= double(allA.size());
  my /= double(allA.size());
  // Deviations up to 0.6 pixels from the mean of all matches are ignored; larger ones count
  // relative to the offset. With best.x = 20, a mean of 21 gives 0.05; if y agrees and half the
  // matches were lost, the confidence is 0.95 * 0.8 + 0.5 * 0.2 = 0.86 and passes. A mean of 23
  // gives 0.78 and fails.
  const double relX = std::abs(mx - best.x) > 0.6 ? std::abs(mx - best.x) / (std::abs(best.x) + kTiny) : 0;
  const double relY = std::abs(my - best.y) > 0.6 ? std::abs(my - best.y) / (std::abs(best.y) + kTiny) : 0;
  const double confidence = (1 - std::max(relX, relY)) * 0.8 + (1 - unmatchedRatio) * 0.2;
  if (confidence < 0.8) return failure;
  return {float(best.x), float(best.y)};
}
