/*
 * Evens out the brightness of two RGB frames, finds the shift and scale between them, and
 * resamples an image by such a transform. The search begins at the smallest pyramid level from the
 * caller's values and carries its answer up to full size, with alignmentCost judging the trials.
 * The functions share no state; the caller passes the result of estimateAlignment on to
 * applyAlignment, and both count shift and scale from the image centre.
 */
#include "imagepro/edf_align.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgproc.hpp>

void matchBrightness(cv::Mat& a, cv::Mat& b) {
  if (a.empty() || b.empty() || a.size() != b.size() || a.type() != CV_8UC3 || b.type() != CV_8UC3) return;
  // Frames under 100 pixels on a side would give a step of 0.
  const int sr = std::max(a.rows / 100, 1), sc = std::max(a.cols / 100, 1);
  // Starting at 1 keeps the divisions below defined for black images. An axis gives fewer than 200
  // samples, so the sum stays under 200 * 200 * 765, about 31 million, and fits 32 bits.
  int32_t sa = 1, sb = 1;
  for (int r = 0; r < a.rows - sr; r += sr)
    for (int c = 0; c < a.cols - sc; c += sc) {
      const cv::Vec3b pa = a.at<cv::Vec3b>(r, c), pb = b.at<cv::Vec3b>(r, c);
      sa = int32_t(double(sa) + pa[0] + pa[1] + pa[2]);
      sb = int32_t(double(sb) + pb[0] + pb[1] + pb[2]);
    }
  // Both images move to the midpoint of the two sums: with sa = 100 and sb = 300, m is 200, so a
  // value of 50 in a and one of 150 in b both become 100.
  const int64_t m = (int64_t(sa) + sb) / 2;
  cv::Mat la(1, 256, CV_8U), lb(1, 256, CV_8U);
  for (int i = 0; i < 256; ++i) {
    la.at<uint8_t>(i) = uint8_t(std::clamp<int64_t>(i * m / sa, 0, 255));
    lb.at<uint8_t>(i) = uint8_t(std::clamp<int64_t>(i * m / sb, 0, 255));
  }
  cv::LUT(a, la, a);
  cv::LUT(b, lb, b);
}

int64_t alignmentCost(const cv::Mat& A, const cv::Mat& B, int dx, int dy, float s) {
  const int W = A.cols, H = A.rows;
  const int rs = H < 300 ? 2 : H / 100, cs = W < 300 ? 2 : W / 100;
  // A cost of 0 cannot be beaten by a strictly lower one, so the search stops at once on such
  // input.
  if (H - rs <= 0 || B.size() != A.size()) return 0;
  int64_t sum = 0;
  for (int y = 0; y < H - rs; y += rs) {
    const int v = int((float(y - dy) - float(H / 2)) * s + float(H / 2));
    if (v < 0 || v >= H) continue;
    const uint8_t* a = A.ptr<uint8_t>(v);
    const uint8_t* b = B.ptr<uint8_t>(y);
    for (int x = 0; x < W - cs; x += cs) {
      const int u = int((float(x - dx) - float(W / 2)) * s + float(W / 2));
      if (u < 0 || u >= W) continue;
      const int d = b[x] - a[u];
      sum = int64_t(double(d * d) + double(sum));
    }
  }
  return sum;
}

void estimateAlignment(const cv::Mat& frame, const cv::Mat& reference, int& dx, int& dy, float& s) {
  cv::Mat R, F;
  cv::cvtColor(reference, R, cv::COLOR_RGB2GRAY);
  cv::cvtColor(frame, F, cv::COLOR_RGB2GRAY);
  std::vector<cv::Mat> rp{R}, fp{F};
  for (;;) {
    cv::Mat rn, fn;
    cv::pyrDown(rp.back(), rn);
    cv::pyrDown(fp.back(), fn);
    // Levels with a side of 32 or less are left out: 640x480 goes down to 80x60, because 40x30 is
    // refused.
    if (rn.cols <= 32 || rn.rows <= 32) break;
    rp.push_back(rn);
    fp.push_back(fn);
  }
  for (int i = int(rp.size()) - 1; i >= 0; --i) {
    const cv::Mat& A = rp[size_t(i)];
    const cv::Mat& B = fp[size_t(i)];
    // Another round runs only after a strictly lower cost was found, so equal costs cannot keep
    // the loop going.
    for (;;) {
      int64_t best = alignmentCost(A, B, dx, dy, s);
      bool improved = false;
      // About one pixel of the level's width, but not under 0.01: 0.0125 at 80 columns, 0.01 from
      // 100 columns up.
      const float step = std::max(0.01f, 1.0f / float(A.cols));
      // Scale upwards to at most 1.1, then downwards to at least 0.9, each
      // by steps from the scale found so far.
      const auto scanScale = [&](float limit, float direction) {
        float candidate = s;
        for (float t = s; (t - limit) * direction < 0; t += direction * step) {
          const int64_t c = alignmentCost(A, B, dx, dy, t);
          if (c < best) {
            best = c;
            candidate = t;
            improved = true;
          }
        }
        s = candidate;
      };
      scanScale(std::min(1.1f, s + 0.1f), 1);
      scanScale(std::max(0.9f, s - 0.1f), -1);
      // The eight neighbours are taken around this fixed centre, even when dx and dy change during
      // the loop.
      const int dx0 = dx, dy0 = dy;
      for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
          if (j == 0 && k == 0) continue;
          const int64_t c = alignmentCost(A, B, dx0 + j, dy0 + k, s);
          if (c < best) {
            best = c;
            dx = dx0 + j;
            dy = dy0 + k;
            improved = true;
          }
        }
      if (!improved) break;
    }
    if (i > 0) {
      // One pixel here is two on the next larger level. The scale is a ratio and carries over as
      // it is.
      dx *= 2;
      dy *= 2;
    }
  }
}

void applyAlignment(cv::Mat& image, int dx, int dy, float s) {
  if (image.empty() || image.type() != CV_8UC3) return;
  if (dx == 0 && dy == 0 && s == 1) return;  // the identity: every pixel maps onto itself
  // Reading from a copy matters: rows written earlier may be the source of later ones.
  const cv::Mat src = image.clone();
  const int W = image.cols, H = image.rows;
  for (int i = 0; i < H; ++i) {
    const int v = int(float(i - H / 2 - dy) * s + float(H / 2));
    if (v < 0 || v >= H) continue;
    cv::Vec3b* out = image.ptr<cv::Vec3b>(i);
    const cv::Vec3b* in = src.ptr<cv::Vec3b>(v);
    for (int j = 0; j < W; ++j) {
      const int u = int(float(j - W / 2 - dx) * s + float(W / 2));
      if (u >= 0 && u < W) out[j] = in[u];
    }
  }
}
