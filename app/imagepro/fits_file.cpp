/*
 * Encodes sample buffers and QImages as FITS and decodes FITS images into QImages. Writing runs
 * from writeFitsImage, which packs the rows, through OxFitsWriter::write to encodeFits, which
 * builds the whole file in memory before it goes to disk. readFitsImage checks dimensions and file
 * length before it allocates the picture, then reads one plane at a time as doubles and scales it.
 * The CFITSIO calls share a running status: an earlier error makes later reads and writes return
 * at once, so it is tested after a group of calls.
 */
#include "imagepro/fits_file.h"

#include <fitsio.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The sample types the writer takes, by their BITPIX.
struct SampleType {
  int bitpix;
  int imageType;  // what fits_create_img is given
  // LONG_IMG means 32-bit integers in the file, but TLONG would mean the C long, 8 bytes on some
  // platforms; TINT matches the 4 bytes stated here.
  int dataType;   // what the pixel writes are given
  int bytes;
};

// clang-format off
constexpr SampleType kSampleTypes[] = {
    {8, BYTE_IMG, TBYTE, 1},          {16, USHORT_IMG, TUSHORT, 2},
    {32, LONG_IMG, TINT, 4},          {64, LONGLONG_IMG, TLONGLONG, 8},
    {-32, FLOAT_IMG, TFLOAT, 4},      {-64, DOUBLE_IMG, TDOUBLE, 8},
};
// clang-format on

const SampleType* sampleType(int bitpix) {
  for (const SampleType& t : kSampleTypes)
    if (t.bitpix == bitpix) return &t;
  return nullptr;
}

// The largest picture either side handles: QByteArray and QImage stay
// below 2 GiB.
constexpr qint64 kMaxBytes = std::numeric_limits<int>::max() - 65536;
// With both sides capped at 2^20, the reader's w * h * 8 is at most 2^43 and cannot overflow
// qint64.
constexpr qint64 kMaxSide = 1 << 20;

// Closes with a status of its own, so the error that the caller is about to report is not
// overwritten.
void closeQuietly(fitsfile* f) {
  int ignored = 0;
  fits_close_file(f, &ignored);
}

// Sample c of every pixel, one plane after the other, in one buffer.
std::vector<char> planesOf(const char* data, qint64 pixels, int channels, int bytes) {
  // Two RGB pixels r0 g0 b0 r1 g1 b1 come out as r0 r1 g0 g1 b0 b1.
  std::vector<char> planes(size_t(pixels * channels * bytes));
  char* out = planes.data();
  for (int c = 0; c < channels; ++c)
    for (qint64 i = 0; i < pixels; ++i, out += bytes)
      std::memcpy(out, data + (i * channels + c) * bytes, size_t(bytes));
  return planes;
}

}  // namespace

QByteArray encodeFits(int width, int height, const void* data, int channels, int bitpix) {
  const SampleType* type = sampleType(bitpix);
  // The samples may take about 1 GiB, half of kMaxBytes, so the length with header and padding
  // still fits the int given to QByteArray.
  if (!data || !type || width <= 0 || height <= 0 || channels <= 0 || width > kMaxSide || height > kMaxSide ||
      qint64(width) * height * channels * type->bytes > kMaxBytes / 2)
    return QByteArray();
  const qint64 pixels = qint64(width) * height;
  std::vector<char> planes = planesOf(static_cast<const char*>(data), pixels, channels, type->bytes);

  // One FITS block to start with. CFITSIO enlarges the buffer through realloc and updates memory
  // and size through their pointers, so the buffer must come from malloc and both variables must
  // outlive the open file.
  size_t size = 2880;
  void* memory = std::malloc(size);
  fitsfile* f = nullptr;
  int status = 0;
  if (!memory || fits_create_memfile(&f, &memory, &size, 2880, std::realloc, &status)) {
    std::free(memory);
    return QByteArray();
  }
  LONGLONG axes[3] = {width, height, channels};
  fits_create_imgll(f, type->imageType, channels > 1 ? 3 : 2, axes, &status);
  for (int c = 0; c < channels && status == 0; ++c) {
    // CFITSIO counts pixels and planes from 1.
    LONGLONG first[3] = {1, 1, c + 1};
    fits_write_pixll(f, type->dataType, first, pixels, planes.data() + c * pixels * type->bytes, &status);
  }
  // The data's end has to be asked for while the file is open, but the bytes are copied only after
  // the close has flushed them. The buffer may be larger than the file, so its size is no
  // substitute. Rounding up to whole blocks turns 2881 into 5760 and leaves 5760 alone.
  LONGLONG head = 0, start = 0, end = 0;
  fits_get_hduaddrll(f, &head, &start, &end, &status);
  fits_close_file(f, &status);
  QByteArray bytes;
  const qint64 length = (end + 2879) / 2880 * 2880;
  if (status == 0 && length > 0 && size_t(length) <= size)
    bytes = QByteArray(static_cast<const char*>(memory), int(length));
  else
    fits_report_error(stderr, status);
  std::free(memory);
  return bytes;
}

OxFitsWriter* OxFitsWriter::instance() {
  static OxFitsWriter writer;
  return &writer;
}

bool OxFitsWriter::write(const char* path, int width, int height, const void* data, int channels, int bitpix) const {
  if (!path || !*path) return false;
  const QByteArray bytes = encodeFits(width, height, data, channels, bitpix);
  if (bytes.isEmpty()) return false;
  QSaveFile file(QString::fromUtf8(path));
  // commit is reached only when all bytes were accepted; otherwise the QSaveFile is destroyed
  // uncommitted and the old target stays.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeFitsImage(const QString& path, const QImage& image) {
  if (image.isNull()) return false;
  QImage copy;
  int channels = 3, bitpix = 8;
  switch (image.format()) {
    case QImage::Format_Grayscale8:
      copy = image, channels = 1;
      break;
    case QImage::Format_Grayscale16:
      copy = image, channels = 1, bitpix = 16;
      break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
      copy = image.convertToFormat(QImage::Format_RGBX64), channels = 4, bitpix = 16;
      break;
    default:
      copy = image.convertToFormat(QImage::Format_RGB888);
  }
  // Rows back to back, without the image's row padding; 16-bit colour drops
  // its padding channel.
  const int sampleBytes = bitpix / 8;
  // A count of 4 marks the RGBX64 copy. At 100 pixels wide its row holds 800 bytes, of which 600
  // are packed: the first 6 of each 8.
  const int outChannels = channels == 4 ? 3 : channels;
  const int rowBytes = copy.width() * outChannels * sampleBytes;
  QByteArray packed;
  packed.reserve(rowBytes * copy.height());
  for (int y = 0; y < copy.height(); ++y) {
    const char* row = reinterpret_cast<const char*>(copy.constScanLine(y));
    if (channels != 4) {
      packed.append(row, rowBytes);
      continue;
    }
    for (int x = 0; x < copy.width(); ++x) packed.append(row + x * 8, 6);
  }
  return OxFitsWriter::instance()->write(path.toUtf8().constData(), copy.width(), copy.height(), packed.constData(),
                                         outChannels, bitpix);
}

namespace {

// Spreads samples of any type over 0..65535, or keeps 8-bit and unsigned
// 16-bit values as they are. Samples are halved before the offset is taken:
// the span between the largest and the most negative double does not fit in
// a double, and a span of infinity would scale every sample to nothing.
struct Scaling {
  // The factor 2 undoes the halving in of(), so a default Scaling returns x unchanged.
  double offset = 0, factor = 2;
  double of(double x) const { return (x / 2 - offset / 2) * factor; }
};

// Non-finite samples do not take part in the range. For -100..300 the factor is 65535 / 200 =
// 327.675, so a sample of 100 scales to 32767.5 and is stored as 32768.
Scaling scalingOf(const std::vector<double>& v, int equivType) {
  if (equivType == BYTE_IMG || equivType == USHORT_IMG || equivType == SBYTE_IMG) return {};
  double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
  for (double x : v)
    if (std::isfinite(x)) lo = std::min(lo, x), hi = std::max(hi, x);
  // A flat plane has no span to divide by. A constant such as 500 keeps its value; one outside
  // 0..65535, such as -7, becomes the offset and so maps to 0.
  if (!(hi > lo)) return {lo > 0 && lo <= 65535 ? 0.0 : (std::isfinite(lo) ? lo : 0.0), 2};
  return {lo, 65535.0 / (hi / 2 - lo / 2)};
}

quint16 sampleOf(double x, const Scaling& s, double top) {
  const double scaled = s.of(x);
  if (!(scaled > 0)) return 0;  // NaN and infinities included
  // Clamping comes before the rounding, so the largest value is 65535.5, which truncates to 65535
  // instead of overflowing quint16.
  return quint16(std::min(scaled, top) + 0.5);
}

QImage::Format formatOf(int planes, bool wide) {
  if (planes == 3) return wide ? QImage::Format_RGBX64 : QImage::Format_RGB888;
  if (planes == 4) return wide ? QImage::Format_RGBA64 : QImage::Format_RGBA8888;
  return wide ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
}

}  // namespace

QImage readFitsImage(const QString& path, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return QImage();
  };
  fitsfile* f = nullptr;
  int status = 0;
  if (fits_open_diskfile(&f, QFile::encodeName(path).constData(), READONLY, &status))
    return fail(QStringLiteral("cannot open %1 as FITS (status %2)").arg(path).arg(status));
  int dims = 0, equivType = 0;
  // The depth starts at 1 because a 2-D image fills only the first two axes.
  LONGLONG axes[3] = {0, 0, 1};
  fits_get_img_dim(f, &dims, &status);
  fits_get_img_equivtype(f, &equivType, &status);
  if (status == 0 && (dims == 2 || dims == 3)) fits_get_img_sizell(f, dims, axes, &status);
  const qint64 w = axes[0], h = axes[1], depth = axes[2];
  // The 8 is the size of a double in the plane buffer, and also of the widest output pixel, four
  // 16-bit samples.
  if (status || (dims != 2 && dims != 3) || w <= 0 || h <= 0 || depth <= 0 || w > kMaxSide || h > kMaxSide ||
      w * h * 8 > kMaxBytes) {
    closeQuietly(f);
    return fail(QStringLiteral("%1 holds no readable 2-D or 3-D image").arg(path));
  }
  const int planes = depth == 3 || depth == 4 ? int(depth) : 1;
  // The samples read must be in the file: a header alone may claim a
  // 16000 x 16000 image, which would take gigabytes before the read failed.
  int bitpix = 0;
  LONGLONG headStart = 0, dataStart = 0, dataEnd = 0;
  // This is the type as stored, which sets the length in the file; equivType also takes BSCALE and
  // BZERO into account and decides the output format.
  fits_get_img_type(f, &bitpix, &status);
  fits_get_hduaddrll(f, &headStart, &dataStart, &dataEnd, &status);
  const qint64 needed = dataStart + qint64(std::abs(bitpix) / 8) * w * h * planes;
  if (status || needed > QFileInfo(path).size()) {
    closeQuietly(f);
    return fail(QStringLiteral("%1 is cut short: its image needs %2 bytes").arg(path).arg(needed));
  }
  const bool wide = equivType != BYTE_IMG && equivType != SBYTE_IMG;
  QImage image(int(w), int(h), formatOf(planes, wide));
  if (image.isNull()) {
    closeQuietly(f);
    return fail(QStringLiteral("%1 is too large").arg(path));
  }
  const int step = planes == 3 && wide ? 4 : planes;  // RGBX64 keeps a fourth sample
  // The loop below never writes the fourth sample of RGBX64, so it is set to full here.
  if (wide && planes == 3) image.fill(Qt::white);
  std::vector<double> plane(size_t(w * h));
  for (int c = 0; c < planes && status == 0; ++c) {
    LONGLONG first[3] = {1, 1, c + 1};
    int anyNull = 0;
    fits_read_pixll(f, TDOUBLE, first, w * h, nullptr, plane.data(), &anyNull, &status);
    // Each plane gets its own range: with red up to 100 and green up to 1000 in a float cube, both
    // maxima reach 65535.
    const Scaling s = scalingOf(plane, equivType);
    for (qint64 y = 0; y < h && status == 0; ++y) {
      uchar* row = image.scanLine(int(y));
      for (qint64 x = 0; x < w; ++x) {
        const double v = plane[size_t(y * w + x)];
        if (wide)
          reinterpret_cast<quint16*>(row)[x * step + c] = sampleOf(v, s, 65535.0);
        else
          row[x * step + c] = uchar(sampleOf(v, s, 255.0));
      }
    }
  }
  closeQuietly(f);
  if (status) return fail(QStringLiteral("cannot read the image of %1 (status %2)").arg(path).arg(status));
  return image;
}
