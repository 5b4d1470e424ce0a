// The second focus fuser: a per-pixel focus measure (a multi-scale sum of
// Laplacian magnitudes) of the new frame and of the fused image so far,
// turned into a smooth weight by a logistic function whose steepness grows
// with the local activity.
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "imagepro/stack_fuser.h"

void focusMeasure(const cv::Mat& channel, cv::Mat& focus) {
  std::vector<cv::Mat> levels;
  cv::buildPyramid(channel, levels, 7, cv::BORDER_DEFAULT);
  focus = cv::Mat::zeros(levels.back().size(), CV_16S);
  for (int n = int(levels.size()) - 1; n >= 0; --n) {
    cv::Mat lap;
    cv::Laplacian(levels[size_t(n)], lap, CV_16S, 1, 1, 0, cv::BORDER_DEFAULT);
    cv::resize(focus, focus, levels[size_t(n)].size(), 0, 0, cv::INTER_LINEAR);
    cv::add(focus, cv::abs(lap), focus, cv::noArray(), CV_16S);
  }
}

uint16_t focusLevel(const cv::Mat& focus) {
  const int bw = focus.cols / 8, bh = focus.rows / 8;
  cv::Mat means(8, 8, CV_16S, cv::Scalar(0));
  if (bw > 0 && bh > 0)
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        means.at<int16_t>(r, k) = int16_t(int(cv::mean(focus(cv::Rect(k * bw, r * bh, bw, bh)))[0]));
  double lo = 0, hi = 0;
  cv::minMaxIdx(means, &lo, &hi);
  if (lo < 2.2250738585072014e-308) lo = 1;
  const uint16_t g = uint16_t(int(hi / lo > 10 ? hi / 10 : lo));
  return g == 0 ? 1 : g;
}

void blendByWeight(const cv::Mat& a, const cv::Mat& b, const cv::Mat& weight, cv::Mat& out) {
  out.create(a.size(), CV_8UC3);
  for (int y = 0; y < a.rows; ++y) {
    const cv::Vec3b* pa = a.ptr<cv::Vec3b>(y);
    const cv::Vec3b* pb = b.ptr<cv::Vec3b>(y);
    const float* pw = weight.ptr<float>(y);
    cv::Vec3b* po = out.ptr<cv::Vec3b>(y);
    for (int x = 0; x < a.cols; ++x) {
      const float w = pw[x];
      for (int c = 0; c < 3; ++c) {
        const int p = std::clamp(int(std::nearbyint(pa[x][c] * w)), 0, 255);
        const int q = std::clamp(int(std::nearbyint(pb[x][c] * (1 - w))), 0, 255);
        po[x][c] = uint8_t(std::min(p + q, 255));
      }
    }
  }
}

void stackFuse(const cv::Mat& frame, const cv::Mat& previous, cv::Mat& out) {
  std::vector<cv::Mat> fc, pc;
  cv::split(frame, fc);
  cv::split(previous, pc);
  cv::Mat FA = cv::Mat::zeros(frame.size(), CV_16S), FB = cv::Mat::zeros(previous.size(), CV_16S);
  for (size_t c = 0; c < fc.size(); ++c) {
    cv::Mat f;
    focusMeasure(fc[c], f);
    FA = cv::max(f, FA);
    focusMeasure(pc[c], f);
    FB = cv::max(f, FB);
  }
  const cv::Mat M = cv::max(FA, FB);
  const int16_t g = int16_t(focusLevel(FA));
  cv::Mat W = cv::Mat::zeros(M.size(), CV_32F);
  for (int y = 0; y < M.rows; ++y) {
    const int16_t* m = M.ptr<int16_t>(y);
    const int16_t* fa = FA.ptr<int16_t>(y);
    const int16_t* fb = FB.ptr<int16_t>(y);
    float* w = W.ptr<float>(y);
    for (int x = 0; x < M.cols; ++x) {
      const float h = float((2 * m[x]) / g);
      const float k = h <= 0.5f ? 0.1f : h < 3 ? h * h * h : 81.0f;
      const int16_t d = int16_t(fb[x] - fa[x]);
      w[x] = float(1.0 / double(std::exp(float(d) * k) + 1.0f));
    }
  }
  cv::GaussianBlur(W, W, cv::Size(3, 3), 1, 1, cv::BORDER_DEFAULT);
  blendByWeight(frame, previous, W, out);
}
