// Images reach their files whole or not at all: every writable type reads
// back as written, PNG and TIFF are compressed, a failed write leaves the
// file that was there, and a JPEG stream inside TIFF strips is read back.
#include <tiffio.h>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "imagepro/image_files.h"
#include "imagepro/tiff_jpeg.h"

namespace {
// Eight vertical colour bars, as a camera's test picture.
QImage colourBars(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  QPainter p(&image);
  // clang-format off
  const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                         Qt::magenta, Qt::red, Qt::blue, Qt::black};
  // clang-format on
  for (int i = 0; i < 8; ++i) p.fillRect(i * width / 8, 0, width / 8 + 1, height, bars[i]);
  return image;
}

// A one-strip TIFF whose strip is a whole JPEG file, as the standard reader
// cannot decode it.
bool writeJpegStripTiff(const QString& path, const QImage& image) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", 95)) return false;
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
  if (!tiff) return false;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(image.height()));
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_OJPEG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
  const bool ok = TIFFWriteRawStrip(tiff, 0, jpeg.data(), jpeg.size()) == jpeg.size();
  TIFFClose(tiff);
  return ok;
}

QByteArray jpegBytes(const QImage& image) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 95);
  return jpeg;
}

void putU32(QByteArray* out, quint32 v) {
  for (int i = 0; i < 4; ++i) out->append(char(v >> (8 * i)));
}
void putEntry(QByteArray* out, quint16 tag, quint16 type, quint32 count, quint32 value) {
  out->append(char(tag)).append(char(tag >> 8)).append(char(type)).append(char(type >> 8));
  putU32(out, count);
  putU32(out, value);
}

// A little-endian TIFF written by hand, so that its strip table can say what
// a damaged or forged file says: strips at the given offsets with the given
// byte counts (a negative offset -1 - k is k bytes into the JPEG stream),
// followed by the stream. A tiled file also names one tile covering the
// picture, while its rows per strip still say one strip per row.
QByteArray forgedTiff(const QByteArray& jpeg, QList<qint64> offsets, QList<quint32> counts, bool tiled = false) {
  const int entries = tiled ? 11 : 9;
  const quint32 tables = 8 + 2 + entries * 12 + 4;
  const int n = offsets.size();
  const quint32 data = tables + (n > 1 ? 8 * n : 0);
  QByteArray out("II*\0", 4);
  putU32(&out, 8);
  out.append(char(entries)).append(char(0));
  putEntry(&out, 256, 4, 1, 64);
  putEntry(&out, 257, 4, 1, 48);
  putEntry(&out, 258, 3, 1, 8);
  putEntry(&out, 259, 3, 1, COMPRESSION_OJPEG);
  putEntry(&out, 262, 3, 1, PHOTOMETRIC_YCBCR);
  for (qint64& o : offsets) o = o < 0 ? data - 1 - o : o;
  putEntry(&out, 273, 4, n, n > 1 ? tables : quint32(offsets[0]));
  putEntry(&out, 277, 3, 1, 3);
  putEntry(&out, 278, 4, 1, tiled ? 1 : 48 / n);
  putEntry(&out, 279, 4, n, n > 1 ? tables + 4 * n : counts[0]);
  if (tiled) {
    putEntry(&out, 322, 4, 1, 64);
    putEntry(&out, 323, 4, 1, 48);
  }
  putU32(&out, 0);
  if (n > 1) {
    for (qint64 o : offsets) putU32(&out, quint32(o));
    for (quint32 c : counts) putU32(&out, c);
  }
  return out + jpeg;
}

// The same JPEG stream with another picture size in its frame header.
QByteArray withFrameSize(QByteArray jpeg, quint16 width, quint16 height) {
  const int sof = jpeg.indexOf("\xFF\xC0");
  if (sof < 0) return QByteArray();
  jpeg[sof + 5] = char(height >> 8);
  jpeg[sof + 6] = char(height);
  jpeg[sof + 7] = char(width >> 8);
  jpeg[sof + 8] = char(width);
  return jpeg;
}

QImage readJpegInTiffBytes(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return readJpegInTiff(&buffer);
}
}  // namespace

class ImageFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void writtenFilesReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");
    QTest::newRow("png") << "bars.png" << true;
    QTest::newRow("tif") << "bars.tif" << true;
    QTest::newRow("tiff") << "bars.tiff" << true;
    QTest::newRow("bmp") << "bars.bmp" << true;
    QTest::newRow("jpg") << "bars.jpg" << false;
  }
  void writtenFilesReadBack() {
    QFETCH(QString, name);
    QFETCH(bool, exact);
    QTemporaryDir dir;
    const QImage bars = colourBars(320, 240);
    const QString path = dir.path() + "/" + name;
    QString error;
    QVERIFY2(writeImageFile(bars, path, 100, &error), qPrintable(error));
    const QImage back = QImageReader(path).read().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(back.size(), bars.size());
    if (exact) QCOMPARE(back, bars);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});  // no temporary left
  }

  // A 1280 x 960 picture of colour bars is a few kilobytes, not megabytes.
  void pngAndTiffAreCompressed() {
    QTemporaryDir dir;
    const QImage bars = colourBars(1280, 960);
    for (const char* name : {"/bars.png", "/bars.tif"}) {
      QVERIFY(writeImageFile(bars, dir.path() + name, 100, nullptr));
      QVERIFY2(QFileInfo(dir.path() + name).size() < 100 * 1024, name);
    }
  }

  void aFailedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown type") << "old.xyz";
    QTest::newRow("no extension") << "old";
  }
  void aFailedWriteKeepsTheOldFile() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.path() + "/" + name;
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("good data");
    old.close();
    QString error;
    QVERIFY(!writeImageFile(colourBars(16, 16), path, 100, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("good data"));
    QVERIFY(!writeImageFile(QImage(), dir.path() + "/null.png", 100, &error));
    QVERIFY(!QFileInfo::exists(dir.path() + "/null.png"));
  }

  void aFolderThatCannotTakeTheFileFails() {
    QString error;
    QVERIFY(!writeImageFile(colourBars(16, 16), "/nonexistent-folder/x.png", 100, &error));
    QVERIFY(!error.isEmpty());
  }

  void jpegInTiffStripsIsRead() {
    QTemporaryDir dir;
    const QImage bars = colourBars(64, 48);
    const QString path = dir.path() + "/jpeg.tif";
    QVERIFY(writeJpegStripTiff(path, bars));
    const QImage image = readJpegInTiffFile(path);
    QCOMPARE(image.size(), bars.size());
    QVERIFY(qAbs(qRed(image.pixel(4, 4)) - 255) < 16);  // the white bar
    // Not a TIFF, missing, or a TIFF of plain pixels: nothing.
    QVERIFY(writeImageFile(bars, dir.path() + "/plain.tif", 100, nullptr));
    QVERIFY(readJpegInTiffFile(dir.path() + "/plain.tif").isNull());
    QVERIFY(readJpegInTiffFile(dir.path() + "/missing.tif").isNull());
    QVERIFY(writeImageFile(bars, dir.path() + "/x.png", 100, nullptr));
    QVERIFY(readJpegInTiffFile(dir.path() + "/x.png").isNull());
  }

  // The strip table and the JPEG header come from the file: what they claim
  // is checked against the bytes there are before anything is allocated for
  // it, and a damaged table gives no image instead of a read outside the file.
  void jpegInTiffRefusesForgedSizes_data() {
    const QByteArray jpeg = jpegBytes(colourBars(64, 48));
    const quint32 n = quint32(jpeg.size());
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");
    QTest::newRow("whole stream") << forgedTiff(jpeg, {-1}, {n}) << true;
    QTest::newRow("stream in two strips") << forgedTiff(jpeg, {-1, -1 - qint64(n / 2)}, {n / 2, n - n / 2}) << true;
    QTest::newRow("strip past the end") << forgedTiff(jpeg, {100000}, {n}) << false;
    QTest::newRow("count past the end") << forgedTiff(jpeg, {-1}, {0xFFFFFFF0u}) << false;
    QTest::newRow("empty strip") << forgedTiff(jpeg, {-1}, {0}) << false;
    QTest::newRow("strips adding up past the file") << forgedTiff(jpeg, {-1, -1, -1}, {n, n, n}) << false;
    QTest::newRow("more strips than the table holds") << forgedTiff(jpeg, {-1}, {n}, true) << false;
    QTest::newRow("huge picture") << forgedTiff(withFrameSize(jpeg, 12000, 12000), {-1}, {n}) << false;
    QTest::newRow("not JPEG") << forgedTiff(QByteArray(int(n), '\x55'), {-1}, {n}) << false;
    QTest::newRow("truncated header") << forgedTiff(jpeg, {-1}, {n}).left(20) << false;
  }
  void jpegInTiffRefusesForgedSizes() {
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    const QImage image = readJpegInTiffBytes(file);
    QCOMPARE(!image.isNull(), read);
    if (read) QCOMPARE(image.size(), QSize(64, 48));
  }
};

QTEST_GUILESS_MAIN(ImageFilesTest)
#include "image_files_test.moc"
