// The pieces of the video-class camera path without a window: the supported
// device table, the extension unit's items and registers, and the sensor
// conversions of the camera models, against the simulated device.
#include <linux/videodev2.h>

#include <QTest>
#include <cstring>
#include <functional>

#include "camera/v4l2/scmos_device.h"
#include "camera/v4l2/supported_devices.h"
#include "camera/v4l2/xu_models.h"
#include "sim_video_device.h"

namespace {
const QVector<QSize> kSizes = {{64, 48}};

// Reads the bytes as 16-bit words in the host's byte order, so the expected values below assume a
// little-endian machine. A trailing odd byte is dropped by the division; an empty array gives an
// empty vector.
QVector<int16_t> words(const QByteArray& bytes) {
  QVector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.constData(), size_t(out.size()) * 2);
  return out;
}
}  // namespace

// Every test starts with a fresh provider and builds its own node, usually through attach(). Tests
// then drive m_xu or an OXSCMOSV4L2 from the host side and inspect or change m_node to see the
// device side of the same exchange.
class UvcUnitTest : public QObject {
  Q_OBJECT
  std::unique_ptr<SimVideoProvider> m_sim;
  // Shared with the provider, so a test can change what the device answers while m_device is open
  // on it.
  std::shared_ptr<SimVideoNode> m_node;
  std::unique_ptr<VideoDevice> m_device;
  // Works on m_device through the raw pointer handed to findXuNodes, so it must be released before
  // the device.
  std::unique_ptr<OXSCMOSXUV4L2> m_xu;

  // A device of the given product, with the unit (or the model) on it.
  void attach(uint16_t vendor, uint16_t product, bool model) {
    // The node has to exist before open(), which finds it by the node name that add() put into its
    // info.
    m_node = m_sim->add("Sim", vendor, product, V4L2_PIX_FMT_YUYV, kSizes);
    m_device = m_sim->open(m_node->info.node);
    const QString path = scmosDevicePath(m_node->info);
    // With model set, the factory picks the class from the ids in the path and gives null for ids
    // without a model. Otherwise the plain base unit is built, whatever the product is.
    m_xu = model ? createXuModel(path) : std::make_unique<OXSCMOSXUV4L2>();
    QVERIFY(m_xu);
    m_xu->findXuNodes(m_device.get(), m_node->info.extensionUnits.constData(), m_node->info.extensionUnits.size());
  }

 private slots:
  // The provider registers itself globally on construction and unregisters on destruction, so it
  // is made anew per test to keep nodes from leaking into the next one.
  void init() { m_sim = std::make_unique<SimVideoProvider>(); }
  // Releases users before what they use: the unit holds the device, the device was opened on the
  // node, and the provider goes last. Tests that never called attach() reset null pointers here,
  // which does nothing.
  void cleanup() {
    m_xu.reset();
    m_device.reset();
    m_node.reset();
    m_sim.reset();
  }

  void supportedTable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    // The end of a product range is inclusive: ab1f still matches, and ab20 in the next row does
    // not.
    QTest::newRow("last of a range") << "usb#vid_0547&pid_ab1f#/dev/video0" << true;
    QTest::newRow("past the range") << "usb#vid_0547&pid_ab20#/dev/video0" << false;
    // Same ids as the first row; the lookup is case-sensitive, so a path must be built with
    // lower-case hex digits.
    QTest::newRow("upper case") << "usb#VID_0547&PID_AB1F#/dev/video0" << false;
    QTest::newRow("listed twice") << "usb#vid_aa47&pid_210c#/dev/video0" << true;
    QTest::newRow("last row") << "usb#vid_aa47&pid_1311#/dev/video0" << true;
    QTest::newRow("unknown vendor") << "usb#vid_1234&pid_5678#/dev/video0" << false;
  }
  void supportedTable() {
    QFETCH(QString, path);
    QFETCH(bool, supported);
    QCOMPARE(isSupportedUsbId({path, "x"}), supported);
  }

  void modelChoiceFollowsTheFirstIdInThePath() {
    // A device without a model of its own yields null, not a base unit.
    QVERIFY(!createXuModel("usb#vid_0547&pid_ab06#/dev/video0"));
    // F answers items it does not handle with E_INVALIDARG, I with
    // E_NOTIMPL: the first id of the table wins.
    auto first = createXuModel("usb#vid_0a47&pid_510a#vid_aa47&pid_12aa");
    QVERIFY(first);
    // The error code tells which class was built. The base unit does answer item 8 with a range,
    // as whiteBalanceItems checks.
    QCOMPARE(first->getRange(8, nullptr, nullptr, nullptr), NX_E_INVALIDARG);
    QCOMPARE(createXuModel("usb#vid_aa47&pid_12aa#")->getRange(8, nullptr, nullptr, nullptr), NX_E_NOTIMPL);
  }

  // The rectangle is kept in current-resolution pixels and sent at the
  // largest resolution, only once its bottom is set.
  void exposureRectangleScalesToTheLargestResolution() {
    attach(0xaa47, 0x12aa, false);
    const int16_t rect[4] = {0, 0, 0, 0};
    m_xu->setGeometry(1280, 720, 2560, 1440, rect);
    // Items 9 to 12 are left, top, right and bottom. The first three are only remembered, so the
    // block checked next is still zero.
    m_xu->setValue(9, 512);
    m_xu->setValue(10, 288);
    m_xu->setValue(11, 768);
    QCOMPARE(words(m_node->items[8]), (QVector<int16_t>{0, 0, 0, 0}));
    m_xu->setValue(12, 432);
    // The block holds x, y, width and height. The largest size is twice the current one, so left
    // 512 and top 288 become 1024 and 576, and the size (768 - 512) x (432 - 288) = 256 x 144
    // becomes 512 x 288.
    QCOMPARE(words(m_node->items[8]), (QVector<int16_t>{1024, 576, 512, 288}));
    // Reading back gives the edges as they were set, in current-resolution pixels, not the scaled
    // origin and size of the block.
    const int expected[4] = {512, 288, 768, 432};
    for (int item = 9; item <= 12; ++item) {
      int v = -1;
      m_xu->getValue(item, &v);
      QCOMPARE(v, expected[item - 9]);
    }
    m_xu->setValue(12, 721);  // below the frame: not sent
    QCOMPARE(words(m_node->items[8]), (QVector<int16_t>{1024, 576, 512, 288}));
  }

  void whiteBalanceItems() {
    attach(0xaa47, 0x12aa, false);
    m_node->items[9] = QByteArray(1, '\1');
    // Value 3 is not stored as a mode: it puts the gains back to 128, 64, 128 and leaves the mode
    // byte in item 9 at 1.
    m_xu->setValue(13, 3);
    QCOMPARE(words(m_node->items[10]), (QVector<int16_t>{128, 64, 128}));
    QCOMPARE(m_node->items[9], QByteArray(1, '\1'));
    // Green is the middle word of the gain block. The block is written whole, so red and blue must
    // come through a green change unaltered.
    m_xu->setValue(19, 300);
    QCOMPARE(words(m_node->items[10]), (QVector<int16_t>{128, 300, 128}));
    int green = 0, mode = 7;
    m_xu->getValue(19, &green);
    QCOMPARE(green, 300);
    m_node->items[9] = QByteArray(1, '\2');  // a mode of 2 or more is not taken
    // The 7 set beforehand shows that a refused mode leaves the caller's variable untouched.
    m_xu->getValue(13, &mode);
    QCOMPARE(mode, 7);
    int lo = 0, hi = 0, def = 0;
    m_xu->getRange(8, &lo, &hi, &def);
    QCOMPARE((QVector<int>{lo, hi, def}), (QVector<int>{16, 208, 48}));
  }

  // Reads stay within the caller's buffer whatever length the device
  // reports; a length beyond any control of the unit is refused.
  void lengthsReportedByTheDeviceBoundTheRequests() {
    attach(0xaa47, 0x12aa, false);
    // Four words, 10 to 13, where the unit's own gain block has three. Blue is the third word, so
    // 0x0c must come back even with the longer reply.
    m_node->items[10] = QByteArray("\x0a\x00\x0b\x00\x0c\x00\x0d\x00", 8);
    m_node->reportedLength[10] = 8;
    int blue = 0;
    m_xu->getValue(20, &blue);
    QCOMPARE(blue, 0x0c);
    // At 200 bytes the request is refused before any data is used: the read yields 0 instead of a
    // value made of 0x11 bytes, and the write fails.
    m_node->items[7] = QByteArray(200, '\x11');
    m_node->reportedLength[7] = 200;
    int target = -1;
    m_xu->getValue(8, &target);
    QCOMPARE(target, 0);
    QCOMPARE(m_xu->setValue(8, 50), NX_E_FAIL);
  }

  void registersThroughTheSecondUnit() {
    attach(0xaa47, 0x12aa, false);
    // The 16-bit and 8-bit accesses land in separate register maps of the simulated node, so each
    // width is checked against its own map.
    QCOMPARE(m_xu->writeReg16(0x3012, 0x1234), NX_S_OK);
    QCOMPARE(m_node->registers16.value(0x3012), uint16_t(0x1234));
    QCOMPARE(m_xu->writeReg8(0x2106, 0x5A), NX_S_OK);
    QCOMPARE(m_node->registers8.value(0x2106), uint8_t(0x5A));
    uint16_t v16 = 0;
    uint8_t v8 = 0;
    QCOMPARE(m_xu->readReg16(0x3012, &v16), NX_S_OK);
    QCOMPARE(v16, uint16_t(0x1234));
    QCOMPARE(m_xu->readReg8(0x2106, &v8), NX_S_OK);
    QCOMPARE(v8, uint8_t(0x5A));
    // Without the register unit nothing comes back.
    m_xu->findXuNodes(m_device.get(), m_node->info.extensionUnits.constData(), 1);
    // The count of 1 offered only the item unit. The repeated search replaces the earlier result,
    // so the register unit found by attach() is no longer used.
    QCOMPARE(m_xu->readReg16(0x3012, &v16), NX_E_INVALIDARG);
  }

  // One model's item and value, and the sensor state it must leave.
  void modelConversions_data() {
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expect");  // "block:hex" or "reg:addr=value,..."
    QTest::addColumn<int>("readBack");    // -1: not checked
    // The block is two little-endian words, frame length then exposure lines: 0x0c1c = 3100 and
    // 0x026e = 622. Whole lines are kept, so 10000 reads back as 9996, about 16.07 µs per line.
    QTest::newRow("I exposure short") << 0x12aa << 6 << 10000 << "block:1c0c6e02" << 9996;
    // 200000 µs needs 12444 lines (0x309c), more than the 3100-line frame, so the frame grows to
    // 12466 (0x30b2), 22 lines above the exposure.
    QTest::newRow("I exposure long") << 0x12aa << 6 << 200000 << "block:b2309c30" << 199992;
    // The frame length stops at 0xffff, and the exposure at 22 lines less, 0xffe9 = 65513, which
    // reads back as 1052887 µs.
    QTest::newRow("I exposure clamped") << 0x12aa << 6 << 1500000 << "block:ffffe9ff" << 1052887;
    QTest::newRow("I gain") << 0x12aa << 5 << 200 << "reg:205=0,204=2" << 200;
    QTest::newRow("B gain low band") << 0x1301 << 5 << 150 << "reg:3e08=3,3e09=48" << 149;
    QTest::newRow("B gain top band") << 0x1301 << 5 << 1000 << "reg:3e08=31,3e09=40" << 1000;
    // Two three-byte little-endian numbers, 0x463 = 1123 and 0x465 = 1125: an exposure of zero
    // still leaves a distance of 2 between them.
    QTest::newRow("C exposure zero") << 0x210a << 6 << 0 << "block:630400650400" << -1;
    QTest::newRow("H gain") << 0x830a << 5 << 200 << "reg:300a=0,300b=4" << 200;
    // The numbers are 9 and 0x2ee9 = 12009. Their distance of 12000 stands for the 100000 µs, and
    // the second number grows to make room for it.
    QTest::newRow("G exposure long") << 0x510b << 6 << 100000 << "block:090000e92e00" << 100000;
    // Five bytes here, a two-byte 0x0c73 = 3187 and a three-byte 0x11c6 = 4550. The distance is
    // 1363 whole steps, hence 9995 on reading back.
    QTest::newRow("H exposure short") << 0x830a << 6 << 10000 << "block:730cc61100" << 9995;
    QTest::newRow("G vertical flip") << 0x510b << 21 << 1 << "reg:304f=1,3081=254,3083=254" << 1;
  }
  void modelConversions() {
    QFETCH(int, product);
    QFETCH(int, item);
    QFETCH(int, value);
    QFETCH(QString, expect);
    QFETCH(int, readBack);
    attach(0xaa47, uint16_t(product), true);
    // The exposure block's length is the model's.
    const QMap<int, int> blockBytes{{0x210a, 6}, {0x510b, 6}, {0x830a, 5}};
    // The simulated device reports an item's size as its control length unless told otherwise, so
    // the block must have the right size before the model writes it. Products not in the map use 4
    // bytes.
    m_node->items[13] = QByteArray(blockBytes.value(product, 4), '\0');
    // Success codes are zero or positive, so the sign is tested instead of one particular code.
    QVERIFY(m_xu->setValue(item, value) >= 0);
    if (expect.startsWith("block:")) {
      QCOMPARE(m_node->items[13].toHex(), expect.mid(6).toLatin1());
    } else {
      // Skips the "reg:" prefix. Addresses are hexadecimal and values decimal, so "3e09=48" means
      // register 0x3e09 holding 48.
      for (const QString& pair : expect.mid(4).split(',')) {
        const int address = pair.section('=', 0, 0).toInt(nullptr, 16);
        QCOMPARE(int(m_node->registers16.value(address)), pair.section('=', 1).toInt());
      }
    }
    if (readBack < 0) return;
    int v = -1;
    m_xu->getValue(item, &v);
    QCOMPARE(v, readBack);
  }

  void modelAFlipsAndGain() {
    // Model A has no product of its own in the supported table.
    m_node = m_sim->add("Sim", 0xaa47, 0x921b, V4L2_PIX_FMT_YUYV, kSizes);
    m_device = m_sim->open(m_node->info.node);
    m_xu = createXuModel(scmosDevicePath(m_node->info));
    QVERIFY(m_xu);
    m_xu->findXuNodes(m_device.get(), m_node->info.extensionUnits.constData(), 2);
    // The register counts sixteenths: 250 percent is 2.5 * 16 = 40 = 0x28, which converts back to
    // 250 without loss.
    m_xu->setValue(5, 250);
    QCOMPARE(m_node->registers16.value(0x350B), uint16_t(0x28));
    int gain = 0;
    m_xu->getValue(5, &gain);
    QCOMPARE(gain, 250);
    m_node->registers16[0x3820] = 0x0B;  // horizontal flip on, low bits 3
    // The write keeps the low two bits, sets bit 2 and leaves bit 3 clear: 0x0B (1011) becomes
    // 0x07 (0111).
    m_xu->setValue(21, 1);
    QCOMPARE(m_node->registers16.value(0x3820), uint16_t(0x07));
  }

  void modelHHasNoHorizontalFlip() {
    attach(0xaa47, 0x830a, true);
    QCOMPARE(m_xu->setValue(22, 1), NX_S_OK);  // the unit's own result
    // The call reports success, yet no 16-bit register may have been written.
    QVERIFY(m_node->registers16.isEmpty());
  }

  // Register-window firmware: what each operation writes and reads through
  // the window, in order, by type code (4: 5001:0547, 5: 0547:abcd,
  // 6: 0547:ab01).
  void registerWindowTraffic() {
    using Picture = OXSCMOSV4L2::Picture;
    using Xu = OXSCMOSXUV4L2;
    // One operation on a fresh device. setUp may be null and otherwise prepares the node before
    // the device is built; log is the complete expected traffic, so an empty list means the
    // operation must not touch the window.
    struct Case {
      const char* name;
      uint16_t vendor, product;
      int type;
      std::function<void(SimVideoNode&)> setUp;
      std::function<void(OXSCMOSV4L2&)> act;
      QStringList log;
    };
    // clang-format off
    const Case cases[] = {
        {"type 6 mains 50 Hz is its 1", 0x0547, 0xab01, 6, nullptr, [](auto& d) { d.setPowerFrequency(0); }, {"w27=1"}},
        {"type 6 mains 60 Hz is its 0", 0x0547, 0xab01, 6, nullptr, [](auto& d) { d.setPowerFrequency(1); }, {"w27=0"}},
        {"type 4 white balance off still writes 1", 0x5001, 0x0547, 4, nullptr, [](auto& d) { d.setAutoWB(0); },
         {"w8=1"}},
        {"type 6 mode 2 re-latches register 10", 0x0547, 0xab01, 6, [](auto& n) { n.window[10] = 77; },
         [](auto& d) { d.setWBMode(2); }, {"w16=2", "r10", "w10=77"}},
        {"type 5 mode 1 does not", 0x0547, 0xabcd, 5, nullptr, [](auto& d) { d.setWBMode(1); }, {"w16=1"}},
        {"type 4 region as edges", 0x5001, 0x0547, 4, nullptr,
         [](auto& d) { d.setWBRect(QRectF(10.7, 20.2, 30.9, 40)); }, {"w113=10", "w114=40", "w115=20", "w116=60"}},
        {"type 6 region as origin and size", 0x0547, 0xab01, 6, nullptr,
         [](auto& d) { d.setWBRect(QRectF(10.7, 20.2, 30.9, 40)); }, {"w6=10", "w7=30", "w8=20", "w10=40"}},
        {"type 6 saturation register", 0x0547, 0xab01, 6, nullptr,
         [](auto& d) { d.setPicture(Picture::Saturation, 9); }, {"w23=9"}},
        {"type 6 has no hue", 0x0547, 0xab01, 6, nullptr, [](auto& d) { d.setPicture(Picture::Hue, 9); }, {}},
        {"type 4 gamma register", 0x5001, 0x0547, 4, nullptr, [](auto& d) { d.setPicture(Picture::Gamma, 40); },
         {"w72=40"}},
        {"type 6 vertical flip", 0x0547, 0xab01, 6, nullptr, [](auto& d) { d.setFlip(1, true); }, {"w3=1"}},
        {"type 4 monochrome", 0x5001, 0x0547, 4, nullptr, [](auto& d) { d.setMonochrome(true); }, {"w1=1"}},
        {"type 5 has no monochrome", 0x0547, 0xabcd, 5, nullptr, [](auto& d) { d.setMonochrome(true); }, {}},
        {"type 4 denoise", 0x5001, 0x0547, 4, nullptr, [](auto& d) { d.setDenoise(4); }, {"w73=4"}},
        {"type 5 denoise", 0x0547, 0xabcd, 5, nullptr, [](auto& d) { d.setDenoise(4); }, {"w5=4"}},
        {"type 4 red and blue", 0x5001, 0x0547, 4, nullptr,
         [](auto& d) {
           // All three gains are set, but the expected log has only red (69) and blue (71): green
           // causes no window traffic on this type.
           d.setColourGain(Xu::kItemWbRed, 5);
           d.setColourGain(Xu::kItemWbGreen, 6);
           d.setColourGain(Xu::kItemWbBlue, 7);
         },
         {"w69=5", "w71=7"}},
        {"type 6 sharpness range", 0x0547, 0xab01, 6, [](auto& n) { n.windowRanges[22] = {0, 10, 4, 0}; },
         [](auto& d) {
           // Starting at -1 shows that all three outputs are filled, including the minimum of 0.
           int lo = -1, hi = -1, def = -1;
           d.getSharpnessRange(&lo, &hi, &def);
           QCOMPARE(QVector<int>({lo, hi, def}), QVector<int>({0, 10, 4}));
         },
         {"range22"}},
        {"type 6 mains read as the register holds it", 0x0547, 0xab01, 6, [](auto& n) { n.window[27] = 1; },
         [](auto& d) { QCOMPARE(d.getPowerFrequency(), 1); }, {"r27"}},
        {"type 4 flips: only readable registers", 0x5001, 0x0547, 4, [](auto& n) { n.window[3] = 0; },
         [](auto& d) {
           // Register 3 holds 0 and still gives true. Register 4 is not in the map, so its read
           // fails and the answer is false; the failed read is logged as well.
           QVERIFY(d.isFlipped(0));
           QVERIFY(!d.isFlipped(1));
         },
         {"r3", "r4"}},
    };
    // clang-format on
    for (const Case& c : cases) {
      // Takes over from m_sim as the global provider and leaves none registered when it goes. The
      // cases are unaffected because they open through sim directly. Declared first, it outlives
      // the node pointer and the device.
      SimVideoProvider sim;
      auto node = sim.add("Sim", c.vendor, c.product, V4L2_PIX_FMT_YUYV, kSizes);
      // The firmware type and the case's registers are in place before the device object exists,
      // so whatever it reads while being built already matches.
      node->windowType = c.type;
      if (c.setUp) c.setUp(*node);
      OXSCMOSV4L2 device(scmosDevicePath(node->info), sim.open(node->info.node), node->info);
      QVERIFY2(device.typeCode() == c.type, c.name);
      QVERIFY2(device.isColor(), c.name);
      c.act(device);
      // The log is not cleared after construction, so building the device and asking for its type
      // and colour must add no entries. Comparing whole lists also catches extra or reordered
      // traffic.
      QVERIFY2(node->windowLog == c.log, qPrintable(QString("%1: %2").arg(c.name, node->windowLog.join(' '))));
    }
  }

  // Type-5 firmware keeps red in the low byte and blue in the high byte of
  // the focus control; each write keeps the other byte.
  void typeFiveColourGainsShareTheFocusControl() {
    attach(0x0547, 0xabcd, false);
    // The fields are minimum, maximum, default and current value. The current 0x3480 therefore
    // means blue 0x34 and red 0x80.
    m_node->controls[V4L2_CID_FOCUS_ABSOLUTE] = {0, 0xffff, 0x1020, 0x3480};
    OXSCMOSV4L2 device(scmosDevicePath(m_node->info), m_sim->open(m_node->info.node), m_node->info);
    device.setColourGain(OXSCMOSXUV4L2::kItemWbRed, 200);
    // 200 is 0xC8 and replaces the low byte only; the blue write below then changes 0x34C8 to
    // 0x12C8.
    QCOMPARE(m_node->controls[V4L2_CID_FOCUS_ABSOLUTE].value, 0x34C8);
    device.setColourGain(OXSCMOSXUV4L2::kItemWbBlue, 0x12);
    QCOMPARE(m_node->controls[V4L2_CID_FOCUS_ABSOLUTE].value, 0x12C8);
    QCOMPARE(device.getColourGain(OXSCMOSXUV4L2::kItemWbRed), 0xC8);
    int lo = -1, hi = -1, def = -1;
    device.getColourGainRange(OXSCMOSXUV4L2::kItemWbBlue, &lo, &hi, &def);
    // The range is split like the value: blue takes the high bytes, so 0xffff gives 0xff and the
    // default 0x1020 gives 0x10.
    QCOMPARE(QVector<int>({lo, hi, def}), QVector<int>({0, 0xff, 0x10}));
  }

  // Plain devices: gain and colour temperature count only with a sane range,
  // and the exposure range is read once per device (kept as log2 seconds;
  // a kept -1, half a second, would be read again).
  void plainRangesAndTheKeptExposureRange() {
    // The first row is accepted for both controls. The others each break one condition: a negative
    // gain minimum, a gain default above the maximum, a temperature minimum of 0, and a
    // temperature range with no width.
    struct {
      SimControl gain;
      bool hasGain;
      SimControl temp;
      bool hasTemp;
    } cases[] = {
        {{0, 100, 50, 50}, true, {2800, 6500, 4600, 0}, true},
        {{-5, 100, 50, 50}, false, {0, 6500, 4600, 0}, false},
        {{0, 100, 150, 50}, false, {2800, 2800, 2800, 0}, false},
    };
    for (const auto& c : cases) {
      SimVideoProvider sim;
      auto node = sim.add("Sim", 0x0547, 0xab06, V4L2_PIX_FMT_YUYV, kSizes);
      node->controls = {{V4L2_CID_GAIN, c.gain},
                        {V4L2_CID_WHITE_BALANCE_TEMPERATURE, c.temp},
                        {V4L2_CID_EXPOSURE_ABSOLUTE, {1, 2500, 156, 156}}};
      OXSCMOSV4L2 device(scmosDevicePath(node->info), sim.open(node->info.node), node->info);
      QCOMPARE(device.hasGain(), c.hasGain);
      QCOMPARE(device.hasWBTemp(), c.hasTemp);
      int lo = 0, hi = 0, def = 0;
      device.getExpTimeRange(&lo, &hi, &def);
      // The control counts in 100 µs. Its limits 1 and 2500 are rounded to 2^-13 s = 122 µs and
      // 2^-2 s = 250000 µs, and the default 156 (15.6 ms) to 2^-6 s = 15625 µs.
      QCOMPARE(QVector<int>({lo, hi, def}), QVector<int>({122, 250000, 15625}));
      // The node now reports a different range, but the same device object must go on answering
      // with the one it kept.
      node->controls[V4L2_CID_EXPOSURE_ABSOLUTE] = {10, 50, 20, 20};
      device.getExpTimeRange(&lo, &hi, &def);
      QCOMPARE(QVector<int>({lo, hi, def}), QVector<int>({122, 250000, 15625}));
    }
  }
};

// Needs no display, since only a core application is created. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(UvcUnitTest)
#include "uvc_unit_test.moc"
