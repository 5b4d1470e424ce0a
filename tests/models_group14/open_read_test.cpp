// The open and the frame forms of the Sony-sensor cameras of group 14 on a
// simulated board reshaped per case into each form, at the frame-read
// level, in small frames: the bytes after the image, the 68-byte trailer at
// each clock, the tag before the image and at its end, the long readout's
// footer in the frame or in a board register; and the chip check's
// pauses, limits and failures.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "device/front_buffer.h"
#include "models/group14/device_io.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "nerilux.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace open_read_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using group14::DeviceIoFor;
using group14::FrameForm;

// A board of chip 0x1200 behind the bridge; each case reshapes its frames.
constexpr uint16_t kHost = 0x106D;
constexpr uint32_t kW = 64, kH = 16;

struct Shape {
  uint16_t width = kW, height = kH;
  uint16_t trailerBytes = 0;
  uint8_t markers = 0, tagByte = 0;
  uint32_t tickKHz = 0;
  uint16_t footer = 0;
  bool footerInRegisters = false;
  uint16_t versionWord = 0x0120;
  uint16_t chipId = 0x1200;
};
Shape g_shape;

void Reshape(VsimConfig& c) {
  c.width = g_shape.width;
  c.height = g_shape.height;
  c.bytesPerPixel = 1;
  c.bitDepthRegister = 0;
  c.cropWidthRegister = c.cropHeightRegister = 0;
  c.modeRegister = 0;
  c.unpaced = 1;
  c.trailerBytes = g_shape.trailerBytes;
  c.frameMarkers = g_shape.markers;
  c.fpgaVersion = g_shape.tagByte;
  c.tickKHz = g_shape.tickKHz;
  c.longReadoutRegister = 0xB600;
  c.footerValue = g_shape.footer;
  c.footerRegisters[0] = g_shape.footerInRegisters ? 0xE200 : 0;
  c.footerRegisters[1] = g_shape.footerInRegisters ? 0xE400 : 0;
  c.versionWord = g_shape.versionWord;
  c.chipId = g_shape.chipId;
}

CSonyCmos& Sony(const CmosCamera& cam) { return dynamic_cast<CSonyCmos&>(cam.Dev()); }

// A frame record over `bytes` of memory, in 8 bits.
struct Frame {
  explicit Frame(size_t bytes) : memory(bytes) {
    record.buffer = record.data = memory.data();
    record.size = static_cast<uint32_t>(memory.size());
    record.pixelFormat = 0;
  }
  size_t Offset() const { return static_cast<size_t>(record.data - record.buffer); }
  std::vector<uint8_t> memory;
  FrontBuffer record{};
};

TEST(Group14Frames, EachFormReadsItsBytesAndDecodesWhatItCarries) {
  const struct {
    const char* name;
    uint16_t pid;
    Shape shape;
    size_t offset;      // where the image starts
    uint16_t recorded;  // trailer bytes kept with the frame
    bool decoded;       // frame number and time stamp taken
  } cases[] = {
      {"plain 4", 0x119C,
       [] {
         Shape s;
         s.trailerBytes = 4;
         return s;
       }(),
       0, 0, false},
      {"plain 12", 0x11C6,
       [] {
         Shape s;
         s.trailerBytes = 12;
         return s;
       }(),
       0, 0, false},
      {"plain 20", 0x11EC,
       [] {
         Shape s;
         s.trailerBytes = 20;
         return s;
       }(),
       0, 0, false},
      {"trailer at 100 MHz", 0x12CD,
       [] {
         Shape s;
         s.trailerBytes = 68;
         s.tickKHz = 100000;
         return s;
       }(),
       0, 68, true},
      {"trailer at 180 MHz", 0x146F,
       [] {
         Shape s;
         s.trailerBytes = 68;
         s.tickKHz = 180000;
         return s;
       }(),
       0, 68, true},
      {"tag on", 0x1009,
       [] {
         Shape s;
         s.markers = 1;
         s.tagByte = 1;
         return s;
       }(),
       4, 8, false},
      {"tag off", 0x10F6,
       [] {
         Shape s;
         s.trailerBytes = 4;
         return s;
       }(),
       0, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_shape = c.shape;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    const group14::DeviceIo& io = *group14::DeviceIoOf(c.pid);
    Sony(cam).boardVersion = c.shape.tagByte;
    Frame f(kW * kH + 256);
    for (int n = 0; n < 2; ++n) {
      ASSERT_EQ(1, group14::ReadFrame(Sony(cam), cam.Pl(), io, nullptr, &f.record, kW, kH, nullptr));
      EXPECT_EQ(c.offset, f.Offset());
      EXPECT_EQ(c.recorded, f.record.trailerBytes);
      EXPECT_EQ(c.decoded ? 0x3u : 0u, f.record.info.flag & 0x3u);
      // The trailer's ticks run 10 ms a frame at the model's clock.
      if (c.decoded) {
        EXPECT_EQ(uint64_t{f.record.info.seq} * 10000u, f.record.info.timestamp);
      }
      f.record.data = f.record.buffer;
      f.record.trailerBytes = 0;
    }
  }
}

TEST(Group14Frames, TaggedFrameWhoseTagsDifferIsDropped) {
  g_shape = Shape{};
  g_shape.markers = 1;
  g_shape.tagByte = 1;
  CmosCamera cam(kHost, Reshape);
  ASSERT_NE(nullptr, cam.handle);
  Sony(cam).boardVersion = 1;
  Frame f(kW * kH + 64);
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_MARKER, 0, 1));
  EXPECT_EQ(0, group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1009), nullptr, &f.record, kW, kH, nullptr));
  f.record.data = f.record.buffer;
  EXPECT_EQ(1, group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1009), nullptr, &f.record, kW, kH, nullptr));
  EXPECT_EQ(4u, f.Offset());
}

// The long readout at resolution 0 in 8 bits sends the window with 20
// leading rows; the footer tells how many of them came, and the image
// starts (base - footer) rows in, never before the buffer.
TEST(Group14Frames, FooterMovesTheImageStartWithinTheBuffer) {
  const struct {
    const char* name;
    uint16_t pid;
    bool inRegister;
    uint8_t resolution;
    uint16_t footer;
    size_t rows;  // rows the image start moves on
  } cases[] = {
      {"in frame, base 18, footer 5", 0x1184, false, 0, 5, 13},
      {"in frame, base 18, footer 17", 0x1184, false, 0, 17, 1},
      {"in frame, base 18, footer 18 (above the bound)", 0x1184, false, 0, 18, 0},
      {"in register, base 15, footer 3", 0x1215, true, 0, 3, 12},
      {"in register, base 15, footer 13 (above the bound)", 0x1215, true, 0, 13, 0},
      // One above the base at the 3-binned readout: the start stays.
      {"in frame, resolution 2, base 16, footer 17", 0x1182, false, 2, 17, 0},
      {"in frame, resolution 2, base 16, footer 16", 0x1182, false, 2, 16, 0},
      {"in frame, resolution 2, base 16, footer 4", 0x1182, false, 2, 4, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_shape = Shape{};
    g_shape.footer = c.footer;
    g_shape.footerInRegisters = c.inRegister;
    const uint32_t w = c.resolution == 2 ? 1536 : kW;
    const uint32_t rows = c.resolution == 2 ? 1180 : kH + 20;
    g_shape.width = static_cast<uint16_t>(w);
    g_shape.height = static_cast<uint16_t>(rows);
    g_shape.trailerBytes = c.inRegister ? 20 : 4;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    cam.Pl().resolution = c.resolution;
    const group14::DeviceIo& io = DeviceIoFor(c.pid);
    // The board sends the long readout's frames while 0xB600 is 1.
    ASSERT_EQ(S_OK, cam.Dev().bWriteReg(0xB600, 1));
    Frame f(w * rows + 64);
    cam.Clear();
    const std::atomic<bool> armed{true};
    ASSERT_EQ(
        1, group14::ReadFrame(Sony(cam), cam.Pl(), io, &armed, &f.record, w, c.resolution == 2 ? 1160 : kH, nullptr));
    EXPECT_EQ(c.rows * w, f.Offset());
    // Each footer step closes the stream gate and re-arms the sensor.
    bool gateClosed = false;
    for (const VsimRecord& r : cam.Records())
      gateClosed = gateClosed || (r.kind == VSIM_RECORD_REGISTER && r.index == 0x0A00 && r.value == 0);
    EXPECT_TRUE(gateClosed);
  }
}

TEST(Group14Frames, FooterIsLeftAloneWhileTheLongReadoutIsNotArmed) {
  const std::atomic<bool> disarmed{false};
  for (const std::atomic<bool>* armed : {static_cast<const std::atomic<bool>*>(nullptr), &disarmed}) {
    SCOPED_TRACE(armed ? "disarmed" : "no armed state");
    g_shape = Shape{};
    g_shape.height = kH + 20;
    g_shape.trailerBytes = 4;
    g_shape.footer = 5;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Dev().bWriteReg(0xB600, 1));
    Frame f(kW * (kH + 20) + 64);
    cam.Clear();
    ASSERT_EQ(1, group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1184), armed, &f.record, kW, kH, nullptr));
    EXPECT_EQ(0u, f.Offset());
    for (const VsimRecord& r : cam.Records()) EXPECT_NE(VSIM_RECORD_REGISTER, r.kind) << "register " << r.index;
  }
}

// A read that began waiting before the long readout was armed (a trigger
// arms it while the grab thread waits for the frame) takes the armed state
// once its frame is in: the footer moves the image start and the sensor is
// re-armed.
TEST(Group14Frames, ArmedWhileTheReadWaitsTakesTheFooterStep) {
  constexpr uint16_t kFreeRun = 0x7F00;  // the simulated board holds its frames while 0
  g_shape = Shape{};
  g_shape.height = kH + 20;
  g_shape.trailerBytes = 4;
  g_shape.footer = 5;
  CmosCamera cam(kHost, [](VsimConfig& c) {
    Reshape(c);
    c.freeRunRegister = kFreeRun;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Dev().bWriteReg(0xB600, 1));
  Frame f(kW * (kH + 20) + 64);
  std::atomic<bool> armed{false};
  int result = 0;
  std::thread grab([&] {
    result = group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1184), &armed, &f.record, kW, kH, nullptr);
  });
  while (vsim_pending_reads(cam.id) == 0) std::this_thread::yield();
  armed = true;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().bWriteReg(kFreeRun, 1));
  grab.join();
  ASSERT_EQ(1, result);
  EXPECT_EQ(size_t{18 - 5} * kW, f.Offset());  // base 18 less the footer's 5 rows
  bool gateClosed = false;
  for (const VsimRecord& r : cam.Records())
    gateClosed = gateClosed || (r.kind == VSIM_RECORD_REGISTER && r.index == 0x0A00 && r.value == 0);
  EXPECT_TRUE(gateClosed);
}

// The control calls write the resolution and the pixel format while the
// grab thread reads frames with them: each frame takes them as they stand
// (no data race, as ThreadSanitizer checks).
TEST(Group14Frames, ControlWritesWhileTheGrabThreadReads) {
  g_shape = Shape{};
  g_shape.height = kH + 20;
  g_shape.trailerBytes = 4;
  CmosCamera cam(kHost, Reshape);
  ASSERT_NE(nullptr, cam.handle);
  std::atomic<bool> done{false};
  std::thread control([&] {
    while (!done.load()) {
      cam.Pl().resolution = 0;
      cam.Pl().pixelFormat = 0;
      std::this_thread::yield();
    }
  });
  Frame f(kW * (kH + 20) + 64);
  int whole = 0;
  for (int n = 0; n < 20; ++n) {
    f.record.data = f.record.buffer;
    whole += group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1184), nullptr, &f.record, kW, kH, nullptr);
    EXPECT_EQ(0u, f.Offset());
  }
  done = true;
  control.join();
  EXPECT_EQ(20, whole);
}

// The register form from FPGA version 0x300 on carries the 68-byte trailer
// of ticks at 118.8 MHz after the block; below it 20 bytes that carry
// nothing.
TEST(Group14Frames, FooterInRegisterCarriesTheTrailerFromItsVersion) {
  const struct {
    uint16_t version;
    uint16_t tail;
    bool decoded;
  } cases[] = {{0x0300, 68, true}, {0x02FF, 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    g_shape = Shape{};
    g_shape.height = kH + 20;
    g_shape.trailerBytes = c.tail;
    g_shape.tickKHz = 118800;
    g_shape.versionWord = c.version;
    g_shape.footerInRegisters = true;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    Sony(cam).fpgaVersion = c.version;
    Frame f(kW * (kH + 20) + 128);
    ASSERT_EQ(1, group14::ReadFrame(Sony(cam), cam.Pl(), DeviceIoFor(0x1213), nullptr, &f.record, kW, kH, nullptr));
    EXPECT_EQ(c.tail, f.record.trailerBytes);
    EXPECT_EQ(c.decoded ? 0x3u : 0u, f.record.info.flag & 0x3u);
    if (c.decoded) {
      EXPECT_EQ(uint64_t{f.record.info.seq} * 10000u, f.record.info.timestamp);
    }
  }
}

// The times of the reads of board register `reg` (each read is two
// requests 1 ms apart: the first's time).
std::vector<uint64_t> ChipReads(const CmosCamera& cam, uint16_t reg) {
  std::vector<uint64_t> at;
  bool second = false;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL || r.request != 0x0A || r.index != reg) continue;
    if (!second) at.push_back(r.timeUs);
    second = !second;
  }
  return at;
}

TEST(Group14Open, ChipThatNeverAnswersFailsAfterItsLimitWithItsPauses) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t limitMs;
    uint64_t firstAfterMs;  // the first read after the transport opened
    uint64_t apartMs;       // pause between reads
  } cases[] = {
      {"timing C", 0x119C, 2000, 100, 130},
      {"timing B", 0x11C2, 2000, 0, 30},
      {"timing A", 0x1162, 2000, 100, 100},
      {"timing B, 3 s", 0x1184, 3000, 0, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_shape = Shape{};
    g_shape.chipId = 0x0BAD;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    cam.Dev().CloseUSB();
    cam.Clear();
    const uint64_t before = vsim_clock_us();
    EXPECT_EQ(kChipTimeout, group14::OpenDevice(cam.Dev(), DeviceIoFor(c.pid)));
    const uint64_t tookMs = (vsim_clock_us() - before) / 1000;
    EXPECT_GE(tookMs + 1, c.limitMs);
    EXPECT_LT(tookMs, c.limitMs + c.apartMs + 100);
    const std::vector<uint64_t> reads = ChipReads(cam, 0xFFFF);
    ASSERT_GE(reads.size(), 3u);
    EXPECT_GE(reads[0] - before, c.firstAfterMs * 1000);
    for (size_t i = 1; i < reads.size(); ++i) EXPECT_GE(reads[i] - reads[i - 1], c.apartMs * 1000) << i;
  }
}

TEST(Group14Open, TagByteAndVersionInTheirPlaces) {
  const struct {
    const char* name;
    uint16_t pid;
    bool tagBeforeChip, tagAfterChip, version;
  } cases[] = {
      {"tag byte before the check", 0x1009, true, false, false},
      {"tag byte after the check, then the version", 0x1302, false, true, true},
      {"the version alone", 0x1213, false, false, true},
      {"the check alone", 0x119C, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const group14::DeviceIo& io = DeviceIoFor(c.pid);
    g_shape = Shape{};
    g_shape.chipId = io.open.id;
    g_shape.tagByte = 1;
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    cam.Dev().CloseUSB();
    cam.Clear();
    // The chip's register of this case.
    ASSERT_EQ(io.open.reg, 0xFFFF);
    ASSERT_EQ(S_OK, group14::OpenDevice(cam.Dev(), io));
    int tag = -1, chip = -1, version = -1, i = 0;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL) continue;
      if (r.request == 0x10 && tag < 0) tag = i;
      if (r.request == 0x0A && r.index == 0xFFFF && chip < 0) chip = i;
      if (r.request == 0x0A && r.index == 0xFEFF && version < 0) version = i;
      ++i;
    }
    ASSERT_GE(chip, 0);
    EXPECT_EQ(c.tagBeforeChip || c.tagAfterChip, tag >= 0);
    if (c.tagBeforeChip) {
      EXPECT_LT(tag, chip);
    }
    if (c.tagAfterChip) {
      EXPECT_GT(tag, chip);
    }
    EXPECT_EQ(c.version, version > chip);
    if (c.tagAfterChip && c.version) {
      EXPECT_LT(tag, version);
    }
  }
}

TEST(Group14Open, FailedVersionReadFailsTheOpenAndTheBypassFlagAcceptsAnyChip) {
  g_shape = Shape{};
  g_shape.chipId = 0x485A;
  {
    CmosCamera cam(kHost, Reshape);
    ASSERT_NE(nullptr, cam.handle);
    cam.Dev().CloseUSB();
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0xFEFF, 8));
    EXPECT_LT(group14::OpenDevice(cam.Dev(), DeviceIoFor(0x1302)), 0);
  }
  g_shape.chipId = 0;
  CmosCamera cam(kHost, Reshape);
  ASSERT_NE(nullptr, cam.handle);
  cam.Dev().CloseUSB();
  cam.Clear();
  const uint32_t was = DllgetPrivateFlag();
  DllputPrivateFlag(0x80000, 0x80000);
  EXPECT_EQ(S_OK, group14::OpenDevice(cam.Dev(), DeviceIoFor(0x119C)));
  DllputPrivateFlag(was, 0x80000);
  EXPECT_EQ(1u, ChipReads(cam, 0xFFFF).size());
}

// Every model's description is found by either entry's product id, and
// each form names what its read needs.
TEST(Group14DeviceIo, EachModelByEitherEntry) {
  for (const group14::DeviceIo& d : group14::kDeviceIo) {
    SCOPED_TRACE(d.pid[0]);
    EXPECT_EQ(&d, group14::DeviceIoOf(d.pid[0]));
    EXPECT_EQ(&d, group14::DeviceIoOf(d.pid[1]));
    EXPECT_NE(0u, d.open.reg);
    if (d.form == FrameForm::kTrailer) {
      EXPECT_GT(d.tickMHz, 0.0);
    }
  }
  EXPECT_EQ(nullptr, group14::DeviceIoOf(0x0001));
  static_assert(DeviceIoFor(0x100E).form == FrameForm::kTagged, "the USB 2.0 twin's id is its model's too");
}

}  // namespace open_read_test
}  // namespace vantrel::test
