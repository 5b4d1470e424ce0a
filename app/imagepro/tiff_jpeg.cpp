#include "imagepro/tiff_jpeg.h"

#include <tiffio.h>

#include <QByteArray>
#include <QFile>
#include <memory>

namespace {
// The strips' sizes come from the file: their sum is bounded before any
// memory is taken for it.
constexpr tmsize_t kMaxJpegBytes = tmsize_t(256) << 20;

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

void quiet(const char*, const char*, va_list) {}
}  // namespace

QImage readJpegInTiffFile(const QString& path) {
  TIFFSetErrorHandler(&quiet);
  TIFFSetWarningHandler(&quiet);
  std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"));
  if (!tiff || TIFFNumberOfDirectories(tiff.get()) < 1) return QImage();
  const uint32_t strips = TIFFNumberOfStrips(tiff.get());
  tmsize_t total = 0;
  for (uint32_t i = 0; i < strips; ++i) {
    const tmsize_t size = TIFFRawStripSize(tiff.get(), i);
    if (size <= 0 || size > kMaxJpegBytes - total) return QImage();
    total += size;
  }
  if (total == 0) return QImage();
  QByteArray bytes;
  bytes.resize(int(total));
  tmsize_t offset = 0;
  for (uint32_t i = 0; i < strips; ++i) {
    const tmsize_t got = TIFFReadRawStrip(tiff.get(), i, bytes.data() + offset, total - offset);
    if (got <= 0) return QImage();
    offset += got;
  }
  bytes.truncate(int(offset));
  return QImage::fromData(bytes, "JPG");
}
