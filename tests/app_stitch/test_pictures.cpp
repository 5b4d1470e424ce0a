/*
 * Supplies the test pictures, one loaded from disk and one built from seeded noise, and the
 * measure that compares two pictures.
 */
#include "test_pictures.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

cv::Mat realPhoto() {
  // Read through Qt: OpenCV's reader may go through GDAL, whose own locks
  // ThreadSanitizer reports.
  QImage image("/usr/lib/python3/dist-packages/skimage/data/hubble_deep_field.jpg");
  if (image.isNull()) return cv::Mat();
  image = image.convertToFormat(QImage::Format_RGB888);
  // Qt may pad its rows, hence the explicit stride. The clone is needed because the pixels belong
  // to the local image.
  return cv::Mat(image.height(), image.width(), CV_8UC3, image.bits(), size_t(image.bytesPerLine())).clone();
}

cv::Mat texture(int width, int height, unsigned seed) {
  cv::RNG rng(seed);
  cv::Mat sum = cv::Mat::zeros(height, width, CV_32FC3);
  for (int scale : {64, 16, 4, 1}) {
    cv::Mat noise(std::max(height / scale, 2), std::max(width / scale, 2), CV_32FC3);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 1);
    cv::Mat up;
    cv::resize(noise, up, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
    sum += up * (scale == 1 ? 0.15 : 0.3);
  }
  cv::Mat out;
  // The weights add up to 3 * 0.3 + 0.15 = 1.05, so full noise maps to 255; cubic overshoot is
  // clipped.
  sum.convertTo(out, CV_8UC3, 255.0 / 1.05);
  return out;
}

double psnr(const cv::Mat& a, const cv::Mat& b) { return cv::PSNR(a, b); }
