// TIFF files whose strips hold a JPEG stream, from an untrusted file: any
// bytes give an image or none without reading outside them, and no image
// larger than the reader's limit is ever made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>

#include "imagepro/tiff_jpeg.h"

namespace {
// Qt's JPEG plugin explains every damaged stream; the run only needs speed.
const bool kQuiet = (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return 0;
  const QImage image = readJpegInTiff(&buffer);
  if (!image.isNull() && qint64(image.width()) * image.height() > kMaxJpegInTiffPixels) std::abort();
  return 0;
}
