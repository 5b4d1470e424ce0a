// FITS files written and read back: the cube layout, the sample types, file
// names that CFITSIO's name syntax would otherwise reinterpret, and two
// outside judges, fitsverify and astropy, when they are installed.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imagepro/fits_file.h"

namespace {

const char kPython[] = "/usr/bin/python3";

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  // Waited for without a deadline of real time: on a loaded machine an
  // interpreter's start alone has taken more than half a minute; the
  // test's own time-out still bounds a tool that hangs.
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(-1);
  if (exitCode) *exitCode = p.exitCode();
  return QString::fromLocal8Bit(p.readAll());
}

// astropy's view of each file, one line each: shape, sample kind, then the
// samples in FITS order (plane, row, column) after the data's scaling.
QStringList astropyView(const QStringList& paths) {
  const QString script =
      "import sys\nfrom astropy.io import fits\n"
      "for p in sys.argv[1:]:\n"
      "  d = fits.getdata(p)\n"
      "  print(list(d.shape), d.dtype.kind, ' '.join(str(x) for x in d.flatten().tolist()))\n";
  return run(kPython, QStringList{"-c", script} + paths).trimmed().split('\n');
}

template <typename T>
bool writeBuffer(const QString& path, int w, int h, const std::vector<T>& v, int channels, int bitpix) {
  return OxFitsWriter::instance()->write(path.toUtf8().constData(), w, h, v.data(), channels, bitpix);
}

}  // namespace

class FitsFileTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(m_dir.isValid()); }

  // What astropy reads: the buffer's first row is FITS row 1 and sample c
  // of every pixel goes to plane c + 1; camera samples are unsigned, so
  // 40000 reads back as 40000, not as a negative number. One interpreter
  // judges every file, as starting it is the slow part.
  void astropyReadsWhatWasWritten() {
    std::vector<uint8_t> cube(18);
    for (int i = 0; i < 18; ++i) cube[i] = uint8_t(i);
    // clang-format off
    const QString paths[] = {m_dir.filePath("cube.fits"), m_dir.filePath("mono16.fits"),
                             m_dir.filePath("float4.fits"), m_dir.filePath("int32.fits")};
    // clang-format on
    QVERIFY(writeBuffer(paths[0], 3, 2, cube, 3, 8));
    QVERIFY(writeBuffer(paths[1], 2, 1, std::vector<uint16_t>{40000, 7}, 1, 16));
    QVERIFY(writeBuffer(paths[2], 1, 1, std::vector<float>{0.5f, -1.0f, 2.0f, 3.25f}, 4, -32));
    QVERIFY(writeBuffer(paths[3], 2, 1, std::vector<int32_t>{-5, 2000000000}, 1, 32));
    const QStringList seen = astropyView({paths[0], paths[1], paths[2], paths[3]});
    if (seen.join('\n').contains("No module named")) QSKIP("astropy is not installed");
    const QStringList expected = {
        "[3, 2, 3] u 0 3 6 9 12 15 1 4 7 10 13 16 2 5 8 11 14 17",
        "[1, 2] u 40000 7",
        "[4, 1, 1] f 0.5 -1.0 2.0 3.25",
        "[1, 2] i -5 2000000000",
    };
    QCOMPARE(seen, expected);
  }

  void fitsverifyFindsNothingWrong_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitpix");
    QTest::newRow("8-bit mono") << 1 << 8;
    QTest::newRow("16-bit mono") << 1 << 16;
    QTest::newRow("8-bit colour") << 3 << 8;
    QTest::newRow("16-bit colour") << 3 << 16;
  }
  void fitsverifyFindsNothingWrong() {
    if (QStandardPaths::findExecutable("fitsverify").isEmpty()) QSKIP("fitsverify is not installed");
    QFETCH(int, channels);
    QFETCH(int, bitpix);
    std::vector<uint16_t> v(size_t(7 * 5 * channels));
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i * 997);
    const QString path = m_dir.filePath(QString("verify-%1-%2.fits").arg(channels).arg(bitpix));
    QVERIFY(OxFitsWriter::instance()->write(path.toUtf8().constData(), 7, 5, v.data(), channels, bitpix));
    int exitCode = -1;
    const QString report = run("fitsverify", {path}, &exitCode);
    QVERIFY2(exitCode == 0 && report.contains("0 warning(s) and 0 error(s)"), qPrintable(report));
  }

  // Names are names: brackets, a leading "!" and "mem://" neither select,
  // overwrite nor redirect anything.
  void namesAreTakenLiterally() {
    const std::vector<uint8_t> v{1, 2, 3, 4};
    for (const QString name : {"a[1].fits", "!bang.fits", "mem:x.fits"}) {
      const QString path = m_dir.filePath(name);
      QVERIFY2(writeBuffer(path, 2, 2, v, 1, 8), qPrintable(name));
      QVERIFY2(QFile::exists(path), qPrintable(name));
      const QImage back = readFitsImage(path);
      QCOMPARE(back.format(), QImage::Format_Grayscale8);
      QCOMPARE(back.pixelColor(1, 1).red(), 4);
    }
  }

  // Saving over a FITS file replaces it; refused inputs leave no file.
  void overwritesAndRefusals() {
    const QString path = m_dir.filePath("again.fits");
    QVERIFY(writeBuffer(path, 1, 1, std::vector<uint8_t>{9}, 1, 8));
    QVERIFY(writeBuffer(path, 1, 1, std::vector<uint8_t>{200}, 1, 8));
    QCOMPARE(readFitsImage(path).pixelColor(0, 0).red(), 200);
    const QString none = m_dir.filePath("none.fits");
    QVERIFY(!OxFitsWriter::instance()->write(none.toUtf8().constData(), 2, 2, nullptr, 1, 8));
    QVERIFY(!writeBuffer(none, 1, 1, std::vector<uint8_t>{1}, 1, 12));
    QVERIFY(!writeBuffer(none, 0, 1, std::vector<uint8_t>{1}, 1, 8));
    QVERIFY(!QFile::exists(none));
  }

  // What the canvas saves opens again with the same pixels and depth.
  void imagesRoundTrip_data() {
    QTest::addColumn<QImage>("image");
    QImage rgb(5, 3, QImage::Format_RGB888);
    QImage grey(4, 3, QImage::Format_Grayscale8);
    QImage grey16(3, 2, QImage::Format_Grayscale16);
    QImage rgb16(2, 2, QImage::Format_RGBX64);
    for (QImage* img : {&rgb, &grey, &grey16, &rgb16})
      for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x)
          img->setPixelColor(
              x, y, QColor::fromRgba64(quint16(x * 9000 + 11), quint16(y * 20000 + 3), quint16((x + y) * 7000), 65535));
    QTest::newRow("rgb 8-bit") << rgb;
    QTest::newRow("grey 8-bit") << grey;
    QTest::newRow("grey 16-bit") << grey16;
    QTest::newRow("rgb 16-bit") << rgb16;
  }
  void imagesRoundTrip() {
    QFETCH(QImage, image);
    const QString path = m_dir.filePath(QString("round-%1.fits").arg(QTest::currentDataTag()));
    QVERIFY(writeFitsImage(path, image));
    QString error;
    const QImage back = readFitsImage(path, &error);
    QVERIFY2(!back.isNull(), qPrintable(error));
    QCOMPARE(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) QCOMPARE(back.pixelColor(x, y).rgba64(), image.pixelColor(x, y).rgba64());
  }

  // Floating-point samples are spread over the 16-bit range, even when they
  // span more than a double can hold, and what is not a number reads as 0.
  void floatSamplesSpreadOverTheRange() {
    QByteArray header;
    for (const char* card :
         {"SIMPLE  =                    T", "BITPIX  =                  -64", "NAXIS   =                    2",
          "NAXIS1  =                    4", "NAXIS2  =                    1", "END"})
      header += QByteArray(card).leftJustified(80, ' ');
    QByteArray data;
    for (double v : {-1.5e308, 1.5e308, 0.0, std::nan("")}) {
      uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      for (int shift = 56; shift >= 0; shift -= 8) data += char(bits >> shift);
    }
    const QString path = m_dir.filePath("wide-floats.fits");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(header.leftJustified(2880, ' ') + data.leftJustified(2880, '\0'));
    out.close();
    QString error;
    const QImage back = readFitsImage(path, &error);
    QVERIFY2(!back.isNull(), qPrintable(error));
    QCOMPARE(back.format(), QImage::Format_Grayscale16);
    const auto* row = reinterpret_cast<const quint16*>(back.constScanLine(0));
    QCOMPARE(row[0], quint16(0));
    QCOMPARE(row[1], quint16(65535));
    QCOMPARE(row[2], quint16(32768));
    QCOMPARE(row[3], quint16(0));
  }

  // Files that are not whole images give a null image and a reason.
  void unreadableFilesGiveNoImage() {
    const QString good = m_dir.filePath("good.fits");
    QVERIFY(writeBuffer(good, 40, 40, std::vector<uint8_t>(1600, 7), 1, 8));
    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QByteArray header1d =
        QByteArray(bytes).replace("NAXIS   =                    2", "NAXIS   =                    1");
    const struct {
      const char* name;
      QByteArray bytes;
    } cases[] = {
        {"truncated.fits", bytes.left(2880 + 100)},
        {"text.fits", QByteArray("not a FITS file at all")},
        {"empty.fits", QByteArray()},
        {"line.fits", header1d},
    };
    for (const auto& c : cases) {
      const QString path = m_dir.filePath(c.name);
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(c.bytes);
      out.close();
      QString error;
      QVERIFY2(readFitsImage(path, &error).isNull(), c.name);
      QVERIFY2(!error.isEmpty(), c.name);
    }
    QVERIFY(readFitsImage(m_dir.filePath("missing.fits")).isNull());
  }

  // A header that claims more samples than the file holds is refused before
  // anything is allocated for them: three kilobytes would otherwise make the
  // reader take gigabytes (16000 x 16000 samples as doubles and the image)
  // and then fail.
  void headersClaimingMoreThanTheFileHoldsAreRefused() {
    const QString good = m_dir.filePath("small.fits");
    QVERIFY(writeBuffer(good, 40, 40, std::vector<uint16_t>(1600, 7), 1, 16));
    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QByteArray huge = QByteArray(bytes)
                                .replace("NAXIS1  =                   40", "NAXIS1  =                16000")
                                .replace("NAXIS2  =                   40", "NAXIS2  =                16000");
    QVERIFY(huge != bytes);
    const struct {
      const char* name;
      QByteArray bytes;
    } cases[] = {
        {"huge.fits", huge.left(2880)},
        {"cut.fits", bytes.left(2880 + 3199)},
    };
    for (const auto& c : cases) {
      const QString path = m_dir.filePath(c.name);
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(c.bytes);
      out.close();
      QString error;
      QVERIFY2(readFitsImage(path, &error).isNull(), c.name);
      QVERIFY2(error.contains("is cut short"), qPrintable(error));
    }
  }

 private:
  QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(FitsFileTest)
#include "fits_file_test.moc"
