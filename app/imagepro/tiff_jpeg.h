#pragma once
// TIFF files whose strips hold one JPEG stream (as some camera software
// writes them), which the standard TIFF reader rejects.

#include <QImage>
#include <QString>

// The JPEG image in the strips of the file's first directory; a null image
// for a missing file, a file that is not a TIFF, strips that do not add up to
// a sane size, a failed read or data that is not JPEG.
QImage readJpegInTiffFile(const QString& path);
