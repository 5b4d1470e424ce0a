// Images reach their files whole or not at all: every writable type reads
// back as written, PNG and TIFF are compressed, a failed write leaves the
// file that was there, and a JPEG stream inside TIFF strips is read back.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <tiffio.h>

#include "imagepro/image_files.h"
#include "imagepro/tiff_jpeg.h"

namespace {
// Eight vertical colour bars, as a camera's test picture.
QImage colourBars(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  QPainter p(&image);
  const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                         Qt::magenta, Qt::red, Qt::blue, Qt::black};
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
};

QTEST_GUILESS_MAIN(ImageFilesTest)
#include "image_files_test.moc"
