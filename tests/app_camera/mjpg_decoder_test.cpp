// The second library's MJPG decoder: a frame of the size it was opened for
// decodes to a bottom-up blue-first bitmap; a frame of another size, or a
// stream that is not a JPEG, fails the decode.
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <vector>

#include "palvo.h"

namespace {
constexpr uint32_t kMjpg = 0x47504A4D;

QByteArray jpegOf(const QImage& image) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "JPEG", 100);
  return bytes;
}

int decode(int width, int height, const QByteArray& frame, std::vector<uint8_t>* image) {
  void* decoder = MJPGDecoderOpen(kMjpg, width, height);
  if (!decoder) return -2;
  image->assign(size_t(((width * 24 + 31) / 32) * 4) * size_t(height), 0);
  const int result = MJPGDecoderDecode(decoder, frame.constData(), frame.size(), image->data());
  MJPGDecoderClose(decoder);
  return result;
}
}  // namespace

class MjpgDecoderTest : public QObject {
  Q_OBJECT
 private slots:
  // The picture's top row is the bitmap's last, blue first.
  void framesOfTheOpenedSizeDecode() {
    // Halves of whole blocks, so that subsampled colour stays apart.
    QImage picture(16, 16, QImage::Format_RGB888);
    picture.fill(QColor(20, 120, 220));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, Qt::white);
    std::vector<uint8_t> image;
    QVERIFY(!jpegOf(picture).isEmpty());
    QCOMPARE(decode(16, 16, jpegOf(picture), &image), 0);
    const uint8_t* top = image.data() + 15 * 16 * 3;
    QVERIFY(top[0] > 240 && top[1] > 240 && top[2] > 240);
    QVERIFY(qAbs(image[0] - 220) < 8 && qAbs(image[1] - 120) < 8 && qAbs(image[2] - 20) < 8);
  }

  // A damaged header may claim any size: a progressive frame that claims
  // 57141 x 65296 is refused from its header, not buffered for whole.
  void framesOfAnotherSizeFail() {
    QImage picture(10, 6, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    std::vector<uint8_t> image;
    QCOMPARE(decode(12, 6, jpegOf(picture), &image), -1);
    QCOMPARE(decode(10, 8, jpegOf(picture), &image), -1);
    const QByteArray huge = QByteArray::fromHex(
        "ffd8ffdb004300080470282828282828a82828282828282828282828282828282828282828282828283028282828282828"
        "000100000000000000001141387300ff08ffff74362113c117ffc2001108df35ff10030112000212000312"
        "00ffda000c030100021103110000");
    QCOMPARE(decode(16, 8, huge, &image), -1);
    QCOMPARE(decode(16, 8, QByteArray("not a JPEG at all"), &image), -1);
  }
};

QTEST_GUILESS_MAIN(MjpgDecoderTest)
#include "mjpg_decoder_test.moc"
