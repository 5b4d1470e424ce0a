#pragma once
// FITS files through CFITSIO: a primary image of one plane, or a cube of one
// plane per channel, written from an interleaved sample buffer, and read
// back into an image for the open command.
//
// No file name ever reaches CFITSIO's extended name syntax ("[", "!",
// "mem://", ...): the writer builds the file in memory and replaces the
// target through a temporary file, and the reader opens the name as a plain
// disk file.

#include <QByteArray>
#include <QImage>
#include <QString>

class OxFitsWriter {
 public:
  static OxFitsWriter* instance();

  // Writes `width` x `height` pixels of `channels` interleaved samples
  // (rows back to back, the first row becoming FITS row 1) to `path`
  // (UTF-8), replacing a file that is there. `bitpix` names the sample:
  // 8 unsigned 8-bit, 16 unsigned 16-bit (stored with BZERO 32768), 32 and
  // 64 signed integers, -32 and -64 floats. One channel gives NAXIS 2,
  // several a cube with NAXIS3 = channels. False, with nothing written, for
  // a null buffer, an empty size, another bitpix or a failed write.
  bool write(const char* path, int width, int height, const void* data, int channels, int bitpix) const;

 private:
  OxFitsWriter() = default;
};

// The bytes of such a FITS file; empty on any error.
QByteArray encodeFits(int width, int height, const void* data, int channels, int bitpix);

// Writes an image as FITS: grey images as one plane (8 or 16 bits),
// 16-bit colour as three 16-bit planes, anything else as three 8-bit planes.
bool writeFitsImage(const QString& path, const QImage& image);

// The primary image of a FITS file: one plane as grey, three as RGB, four as
// RGBA, any other count shows its first plane. 8-bit and unsigned 16-bit
// samples keep their values; other sample types are spread over 16 bits
// from their smallest to their largest value. A null image, with `error`
// set, for a file that is not a readable 2-D or 3-D image.
QImage readFitsImage(const QString& path, QString* error = nullptr);
