#include "imagepro/pyramid_blender.h"

#include <opencv2/imgproc.hpp>

namespace {
constexpr double kInv255 = 0.003921568859368563;  // 1/255 as a float
}

PyramidBlender::PyramidBlender(const cv::Mat& a, const cv::Mat& b, const cv::Mat& m, int levelCount)
    : levels(levelCount < 0 ? 0 : levelCount), imageA(a), imageB(b), mask(m) {}

void PyramidBlender::buildBands(const cv::Mat& image, std::vector<cv::Mat>& bands, cv::Mat& residual) {
  bands.clear();
  cv::Mat cur = image;
  for (int i = 0; i < levels; ++i) {
    cv::Mat down, up, band;
    cv::pyrDown(cur, down);
    cv::pyrUp(down, up, cur.size());
    cv::subtract(cur, up, band, cv::noArray(), CV_16S);
    bands.push_back(band);
    cur = down;
  }
  cur.convertTo(residual, CV_16S);
}

void PyramidBlender::buildMaskPyramid() {
  maskPyramid.clear();
  maskPyramid.push_back(mask);
  cv::Mat cur = mask;
  for (int i = 1; i <= levels; ++i) {
    const cv::Size size = i < levels ? bandsA[size_t(i)].size() : residualA.size();
    cv::Mat next;
    cv::pyrDown(cur, next, size);
    maskPyramid.push_back(next);
    cur = next;
  }
}

void PyramidBlender::mixBands() {
  cv::Mat m;
  cv::cvtColor(maskPyramid.back(), m, cv::COLOR_GRAY2BGR);
  m.convertTo(m, CV_32F, kInv255);
  residualA.convertTo(residualA, CV_32F, kInv255);
  residualB.convertTo(residualB, CV_32F, kInv255);
  cv::Mat mixed = residualA.mul(m) + residualB.mul(cv::Scalar::all(1) - m);
  mixed.convertTo(blendedResidual, CV_16SC3, 255);

  blendedBands.clear();
  for (int i = 0; i < levels; ++i) {
    const cv::Mat& a = bandsA[size_t(i)];
    const cv::Mat& b = bandsB[size_t(i)];
    const cv::Mat& e = maskPyramid[size_t(i)];
    cv::Mat band = a.clone();
    for (int y = 0; y < band.rows; ++y) {
      const uint8_t* er = e.ptr<uint8_t>(y);
      const cv::Vec3s* ar = a.ptr<cv::Vec3s>(y);
      const cv::Vec3s* br = b.ptr<cv::Vec3s>(y);
      cv::Vec3s* out = band.ptr<cv::Vec3s>(y);
      for (int x = 0; x < band.cols; ++x) {
        const int w = er[x];
        if (w == 255) continue;
        if (w == 0) {
          out[x] = br[x];
          continue;
        }
        for (int c = 0; c < 3; ++c) out[x][c] = short((ar[x][c] * w + br[x][c] * (255 - w)) / 255);
      }
    }
    blendedBands.push_back(band);
  }
}

cv::Mat PyramidBlender::blend() {
  buildBands(imageA, bandsA, residualA);
  buildBands(imageB, bandsB, residualB);
  buildMaskPyramid();
  mixBands();
  cv::Mat out = blendedResidual;
  for (int i = levels - 1; i >= 0; --i) {
    cv::Mat up;
    cv::pyrUp(out, up, blendedBands[size_t(i)].size());
    cv::add(up, blendedBands[size_t(i)], out, cv::noArray(), CV_16S);
  }
  return out;
}
