// Where a live frame lies relative to the stitching reference: coarse by
// phase correlation on frames reduced ten times (its periodic ambiguity
// settled by scoring 25 candidate shifts), fine from ORB features between
// one tile of each frame, confirmed by template matching, or by template
// matching alone when the features fail. The score decides acceptance.
#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "imagepro/stitch_processor.h"

namespace {

double roundHalfEven(double v) { return std::nearbyint(v); }  // the default rounding mode rounds ties to even

}  // namespace

// The position curX, curY moves only on acceptance, to the reference position plus the offset. On
// a rejection it stays put, though dx and dy may already hold the refused estimate.
int COxProcessor::registerFrame(const cv::Mat& gray, const cv::Mat& referenceGray, double& dx, double& dy) {
  double baseline = 0;
  const double score = estimateOffset(gray, referenceGray, dx, dy, baseline);
  // Keeping a track takes less than regaining it. In a sharp enough frame, a score of 0.85 over a
  // baseline of 0.1 passes by its margin while trackingGood is set, but after a rejection it
  // fails, as the score itself must then exceed 0.9.
  const bool accepted = trackingGood ? (score - baseline > 0.65 || score > 0.9) && curSharpness > 0.07
                                     : score - baseline > 0.5 && score > 0.9;
  trackingGood = accepted;
  if (accepted) {
    curX = refX + dx;
    curY = refY + dy;
    ++stableCount;
    // A weaker or ambiguous match can still blend once more than ten accepted frames have been
    // counted; a rejection here does not reset that count.
    if (((score > 0.88 && peakDistinct) || stableCount > 10) && curSharpness > 0.08) {
      stableCount = 0;
      failCount = 0;
      return kQualityBlend;
    }
    return kQualityMoved;
  }
  // Nine rejections scoring below 0.3 bring failCount to 9, so the next rejected frame is lost
  // whatever its offset.
  const bool isFar =
      ((std::abs(dx) > 0.6 * gray.cols || std::abs(dy) > 0.6 * gray.rows) && score > 0.35) || failCount > 8;
  if (isFar) {
    if (state != 2) {
      state = 2;
      raise(kEventLost);
    }
    return kQualityLost;
  }
  if (score < 0.3) ++failCount;
  return kQualityRejected;
}

double COxProcessor::estimateOffset(const cv::Mat& gray, const cv::Mat& referenceGray, double& dx, double& dy,
                                    double& baseline) {
  const int width = gray.cols, height = gray.rows;
  cv::Mat referenceSmall;
  cv::resize(referenceGray, referenceSmall, cv::Size(width / reduction, height / reduction), 0, 0, cv::INTER_LINEAR);
  int cx = 0, cy = 0;
  coarseOffset(gray, referenceSmall, cx, cy);
  const cv::Rect bounds(0, 0, width, height);
  const cv::Rect tmplRect(tmplX, tmplY, tileW, tileH);
  // Where the template tile should land in the reference: with a reduction of 10, cx = -12 and
  // tmplX = 300 give h = 180.
  const int h = reduction * cx + tmplX, t = reduction * cy + tmplY;
  const int rx = std::max(h + tileW > width ? width - searchW - 1 : h, 0);
  const int ry = std::max(t + tileH > height ? height - searchH - 1 : t, 0);
  const cv::Rect refRect(rx, ry, tileW, tileH);
  std::pair<float, float> o{kFailure, kFailure};
  // OpenCV throws on a view that leaves the image, so both tiles are checked first; if either
  // sticks out, o keeps kFailure and template matching takes over.
  if ((tmplRect & bounds) == tmplRect && (refRect & bounds) == refRect)
    o = featureOffset(gray(tmplRect), referenceGray(refRect));
  // Set before either matching attempt, because matchTemplateWindow can only clear it.
  peakDistinct = true;
  double score = 0;
  if (h >= 0 && h <= width && t >= 0 && t <= height && o.first != kFailure) {
    dx = reduction * cx + o.first;
    dy = reduction * cy + o.second;
    int x = std::max(int(tmplX + dx - marginX), 0);
    if (x + 2 * marginX + tileW > width) x = width - 2 * marginX - tileW - 1;
    int y = std::max(int(tmplY + dy - marginY), 0);
    if (y + 2 * marginY + tileH > height) y = height - 2 * marginY - tileH - 1;
    const cv::Rect window(x, y, tileW + 2 * marginX, tileH + 2 * marginY);
    if ((window & bounds) == window) {
      cv::Mat result;
      cv::matchTemplate(referenceGray(window), gray(tmplRect), result, cv::TM_CCOEFF_NORMED);
      double maxValue = 0;
      // The peak's location is not read: the correlation only scores the offset, and dx and dy
      // stay as the features gave them.
      cv::minMaxLoc(result, nullptr, &maxValue);
      score = maxValue;
      baseline = cv::sum(result)[0] * 1.3 / winW / winH * 0.25;
      return score;
    }
  }
  auto [peak, mean] = matchTemplateWindow(gray, referenceGray, dx, dy, peakDistinct);
  // Zero alternatives mean that coarseOffset kept no runner-up. Where there is one, its result
  // replaces the first even if its peak is lower.
  if (peak < 0.5 && !(altTmplX == 0 && altTmplY == 0)) {
    tmplX = altTmplX;
    tmplY = altTmplY;
    searchX = altSearchX;
    searchY = altSearchY;
    std::tie(peak, mean) = matchTemplateWindow(gray, referenceGray, dx, dy, peakDistinct);
  }
  baseline = mean;
  return peak;
}

void COxProcessor::coarseOffset(const cv::Mat& gray, const cv::Mat& referenceSmall, int& cx, int& cy) {
  // Cleared for each frame, or estimateOffset could retry with a runner-up left from an earlier
  // one.
  tmplX = tmplY = searchX = searchY = 0;
  altTmplX = altTmplY = altSearchX = altSearchY = 0;
  cv::Mat small;
  cv::resize(gray, small, cv::Size(gray.cols / reduction, gray.rows / reduction), 0, 0, cv::INTER_LINEAR);
  const int P = cv::getOptimalDFTSize(small.cols), Q = cv::getOptimalDFTSize(small.rows);
  cv::Point2d shift;
  if (P == small.cols && Q == small.rows) {
    shift = cv::phaseCorrelate(small, referenceSmall);
  } else {
    cv::Mat a, b;
    cv::copyMakeBorder(small, a, 0, Q - small.rows, 0, P - small.cols, cv::BORDER_REPLICATE);
    cv::copyMakeBorder(referenceSmall, b, 0, Q - referenceSmall.rows, 0, P - referenceSmall.cols, cv::BORDER_REPLICATE);
    shift = cv::phaseCorrelate(a, b);
  }
  const int gx = int(roundHalfEven(shift.x)), gy = int(roundHalfEven(shift.y));
  double best = 0, second = 0;
  cx = cy = 0;
  altX = altY = 0;
  const int stepI = std::max(P / 2, 1), stepJ = std::max(Q / 2, 1);
  // Phase correlation knows a shift only modulo the transform size: with P = 64, a measured 20 may
  // equally be -44. Each candidate is therefore scored on the actual overlap; if none scores above
  // zero, cx and cy stay 0.
  for (int i = -P; i <= P; i += stepI)
    for (int j = -Q; j <= Q; j += stepJ) {
      const double score = overlapCorrelation(referenceSmall, small, gx + i, gy + j);
      if (score > best) {
        altX = cx;
        altY = cy;
        second = best;
        best = score;
        cx = gx + i;
        cy = gy + j;
      } else if (score > second) {
        second = score;
        altX = gx + i;
        altY = gy + j;
      }
    }
  cv::Mat lap, energy;
  cv::Laplacian(small, lap, CV_32F, 1, 1, 0, cv::BORDER_DEFAULT);
  // An integral image of the squared Laplacian lets findTemplateWindows sum the detail in a block
  // from four reads. It has one row and one column more than the reduced frame.
  cv::integral(lap.mul(lap), energy);
  cv::Point templ, search;
  findTemplateWindows(energy, gray.cols, gray.rows, cx, cy, templ, search);
  tmplX = templ.x;
  tmplY = templ.y;
  searchX = search.x;
  searchY = search.y;
  if (best < 0.8) {
    findTemplateWindows(energy, gray.cols, gray.rows, int(altX), int(altY), templ, search);
    altTmplX = templ.x;
    altTmplY = templ.y;
    altSearchX = search.x;
    altSearchY = search.y;
  }
}

// A pixel at p in the frame is compared with p + shift in the reference, so a positive sx starts
// the overlap at sx there and at 0 in the frame. Overlaps thinner than a tenth of the reference's
// longer side score 0, as small patches can agree by chance.
double COxProcessor::overlapCorrelation(const cv::Mat& referenceSmall, const cv::Mat& small, int sx, int sy) const {
  const int w = small.cols - std::abs(sx), h = small.rows - std::abs(sy);
  if (std::min(w, h) < std::max(referenceSmall.cols / 10, referenceSmall.rows / 10) || w <= 0 || h <= 0) return 0;
  const cv::Rect ra(std::max(sx, 0), std::max(sy, 0), w, h);
  const cv::Rect rb(sx <= 0 ? -sx : 0, sy <= 0 ? -sy : 0, w, h);
  if ((ra & cv::Rect(0, 0, referenceSmall.cols, referenceSmall.rows)) != ra) return 0;
  if ((rb & cv::Rect(0, 0, small.cols, small.rows)) != rb) return 0;
  cv::Mat a, b;
  cv::Mat ca = referenceSmall(ra) - cv::mean(referenceSmall(ra));
  cv::Mat cb = small(rb) - cv::mean(small(rb));
  // The conversion saturates: what is darker than the mean becomes 0, so only brighter parts are
  // compared and the quotient cannot be negative.
  ca.convertTo(a, CV_8U);
  cb.convertTo(b, CV_8U);
  const double denominator = std::sqrt(b.dot(b) * a.dot(a));
  if (denominator == 0) return -1;  // never wins
  return a.dot(b) / denominator;
}

void COxProcessor::findTemplateWindows(const cv::Mat& energySum, int width, int height, int cx, int cy,
                                       cv::Point& templ, cv::Point& search) const {
  const int n = reduction;
  const int bw = winW < tileW ? tileW / n : winW / n, bh = winW < tileW ? tileH / n : winH / n;
  const int E = energySum.cols, F = energySum.rows;
  // Keeps the block inside the frame and, once shifted, inside the reference. With E = 65 and bw =
  // 10, cx = 12 lets i run from 1 to 41 (41 + 10 + 12 = 63), and cx = -12 from 13 to 53.
  const int i0 = cx <= 0 ? 1 - cx : 1, i1 = (cx <= 0 ? E - 2 : E - cx - 2) - bw;
  const int j0 = cy <= 0 ? 1 - cy : 1, j1 = (cy <= 0 ? F - 2 : F - cy - 2) - bh;
  int bestI = 0, bestJ = 0;
  double best = -1;
  for (int i = std::max(i0, 0); i <= i1; ++i)
    for (int j = std::max(j0, 0); j <= j1; ++j) {
      if (j + bh >= F || i + bw >= E) continue;
      const double e = std::abs(energySum.at<double>(j + bh, i + bw) + energySum.at<double>(j, i) -
                                energySum.at<double>(j, i + bw) - energySum.at<double>(j + bh, i));
      if (e > best) {
        best = e;
        bestI = i;
        bestJ = j;
      }
    }
  // The upper limit is applied last, so on a very small frame it wins and can be negative; the
  // bounds checks before matching then refuse the rectangle.
  templ.x = std::min(std::max(n * bestI, 5), width - n * bw - 6);
  templ.y = std::min(std::max(n * bestJ, 5), height - n * bh - 6);
  search.x = std::min(std::max(templ.x + n * cx - winW, 0), width - searchW - 1);
  search.y = std::min(std::max(templ.y + n * cy - winH, 0), height - searchH - 1);
}

std::pair<double, double> COxProcessor::matchTemplateWindow(const cv::Mat& gray, const cv::Mat& referenceGray,
                                                            double& dx, double& dy, bool& distinct) {
  const cv::Rect bounds(0, 0, gray.cols, gray.rows);
  const cv::Rect templRect(tmplX, tmplY, winW, winH), searchRect(searchX, searchY, searchW, searchH);
  // Frames smaller than the search window cannot be matched: no answer.
  if ((templRect & bounds) != templRect || (searchRect & bounds) != searchRect) return {0, 0};
  cv::Mat m;
  cv::matchTemplate(referenceGray(searchRect), gray(templRect), m, cv::TM_CCOEFF_NORMED);
  cv::Point location;
  double peak = 0;
  cv::minMaxLoc(m, nullptr, &peak, nullptr, &location);
  const cv::Point2d p = weightedCentroid(m, location, cv::Size(5, 5));
  // From a place in the search area to a frame shift: searchX = 180, tmplX = 300 and p.x = 95 give
  // dx = -25.
  dx = searchX - tmplX + p.x;
  dy = searchY - tmplY + p.y;
  const double mean = cv::mean(cv::abs(m))[0];
  const int left = location.x + marginX > m.cols ? m.cols - 2 * marginX : std::max(location.x - marginX, 0);
  const int top = location.y + marginY > m.rows ? m.rows - 2 * marginY : std::max(location.y - marginY, 0);
  const cv::Rect block = cv::Rect(left, top, 2 * marginX, 2 * marginY) & cv::Rect(0, 0, m.cols, m.rows);
  // With the peak's surroundings blanked, the next maximum is a rival place; the mean and centroid
  // had to be taken before. A peak of 0.90 against 0.80 is ambiguous, while one of 0.96 or more is
  // not questioned.
  m(block).setTo(0);
  double second = 0;
  cv::minMaxLoc(m, nullptr, &second);
  if (std::abs(second - peak) < 0.12 && peak < 0.96) distinct = false;
  return {peak, mean};
}

// Refines a peak below one pixel by averaging coordinates weighted by score: columns 10, 11 and 12
// scoring 0.6, 0.9 and 0.9 give 26.7 / 2.4 = 11.125. At the map's border the window is cut short.
cv::Point2d COxProcessor::weightedCentroid(const cv::Mat& map, cv::Point location, cv::Size window) {
  if (map.type() != CV_32FC1)
    cv::error(cv::Error::StsAssert, "CV_32FC1 == src.type()", "COxProcessor::weightedCentroid", "imagepro/stitch", 0);
  const int y0 = std::max(location.y - window.height / 2, 0),
            y1 = std::min(location.y + window.height / 2, map.rows - 1);
  const int x0 = std::max(location.x - window.width / 2, 0), x1 = std::min(location.x + window.width / 2, map.cols - 1);
  // The tiny start value keeps an all-zero window from dividing zero by zero.
  double sum = std::ldexp(1.0, -52), sx = 0, sy = 0;
  for (int r = y0; r <= y1; ++r)
    for (int c = x0; c <= x1; ++c) {
      const double v = map.at<float>(r, c);
      sum += v;
      sx += v * c;
      sy += v * r;
    }
  return {sx / sum, sy / sum};
}
