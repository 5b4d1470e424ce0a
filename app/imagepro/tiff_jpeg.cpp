#include "imagepro/tiff_jpeg.h"

#include <tiffio.h>

#include <QByteArray>
#include <QFile>
#include <memory>

namespace {
// The strips' sizes come from the file: their sum is bounded before any
// memory is taken for it.
constexpr uint64_t kMaxJpegBytes = uint64_t(256) << 20;

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

void quiet(const char*, const char*, va_list) {}
}  // namespace

// The strips are read as stored, by their offsets and byte counts: libtiff
// itself refuses raw access to strips of some JPEG schemes.
QImage readJpegInTiffFile(const QString& path) {
  TIFFSetErrorHandler(&quiet);
  TIFFSetWarningHandler(&quiet);
  std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"));
  if (!tiff || TIFFNumberOfDirectories(tiff.get()) < 1) return QImage();
  const uint32_t strips = TIFFNumberOfStrips(tiff.get());
  uint64_t* offsets = nullptr;
  uint64_t* counts = nullptr;
  if (strips == 0 || !TIFFGetField(tiff.get(), TIFFTAG_STRIPOFFSETS, &offsets) ||
      !TIFFGetField(tiff.get(), TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
    return QImage();
  uint64_t total = 0;
  for (uint32_t i = 0; i < strips; ++i) {
    if (counts[i] == 0 || counts[i] > kMaxJpegBytes - total) return QImage();
    total += counts[i];
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  QByteArray bytes;
  bytes.reserve(int(total));
  for (uint32_t i = 0; i < strips; ++i) {
    if (offsets[i] > uint64_t(file.size()) || !file.seek(qint64(offsets[i]))) return QImage();
    const QByteArray strip = file.read(qint64(counts[i]));
    if (uint64_t(strip.size()) != counts[i]) return QImage();
    bytes += strip;
  }
  return QImage::fromData(bytes, "JPG");
}
