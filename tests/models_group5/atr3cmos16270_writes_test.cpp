// The cooled 4640 x 3506 cameras' writes read from their documentation,
// apart from the models' code: ATR3CMOS16270KMA on the first board
// generation (0x106D, its USB 2.0 row 0x1076) and on the later one (0x11F6,
// 0x11F7), ATR3CMOS16270KPA on both (0x106B, 0x11EA). A started camera is
// at resolution 0 with 8-bit samples, speed 3 and in video mode unless a
// case says otherwise; every board and bridge write is read ('B'), with the
// FIFO resets ('R') and the register reads ('Q').
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16270_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t k1622 = 0x106D, k1622u2 = 0x1076, k1623 = 0x11F6, k1623u2 = 0x11F7, k1624 = 0x106B, k1625 = 0x11EA;
const char kSuite[] = "Atr3cmos16270Writes";

constexpr HRESULT kFailed31 = static_cast<HRESULT>(0x8007001F);
// A temperature step that finds no temperature (the runner's form of a failure).
constexpr Step NoTemperature() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004005u;
  return s;
}

// A camera opened at `res` with pixel format `format`, then started.
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The exposure's writes: the shutter's high part cleared, the shutter
// (frame length - lines, at least 10), the frame length's two words
// (first generation 0x4000/0x5000, later 0x4000/0x4100).
Rows Exposure(uint32_t shutter, uint32_t frame, uint16_t low) {
  return Join<Row>({S(0x56, 0), S(0x57, shutter), {B(0x4000, frame >> 16), B(low, frame & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Join<Row>({S(0x52, code), S(0x54, 256)}); }

// The single frame of the later generation's normal readout.
const Rows kSingleShot =
    Join<Row>({{B(0x0A00, 0)},
               Sensor({{0x000A, 1}, {0x001C, 8}, {0x0000, 83}, {0x000A, 0}, {0x000A, 0}, {0x000A, 0}}),
               {P(30)},
               Sensor({{0x0005, 0x1000},
                       {0x005F, 7},
                       {0x0061, 2167},
                       {0x001C, 8},
                       {0x0011, 0x3C43},
                       {0x0006, 0x7400},
                       {0x0000, 371},
                       {0x0000, 371}}),
               {B(0x0A00, 1)}});
// The stop list that every mode switch begins with.
const Rows kStopList = {B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3)};
// The re-arm that ends the long readout's programming.
const Rows kReArm = Join<Row>({{P(1)},
                               S(0x0006, 0x73FF),
                               {P(1)},
                               S(0x0011, 0x3C42),
                               {P(1)},
                               S(0x001C, 0),
                               {P(1)},
                               S(0x0000, 0),
                               {P(1)},
                               S(0xD600, 16),
                               {P(1)},
                               S(0x0005, 0x1000)});

// The later generation's full window at 8 bits (W 4640, H 3506): rows to H
// + 28 / 29 / 28, first row Y + 35 (34 in the long readout), last H + Y +
// 50 (49), end H + 80; crop 4640 >> 2 = 1160, H + 20 = 3526 rows, left 13,
// top 20 (8); packets 4640 >> 9 = 9 full and (580 & 63) = 4 rest: 0x0409,
// 10 a row, 35,260 in all.
Rows LaterFullWindow(bool longReadout) {
  const uint16_t shift = longReadout ? 0 : 1;
  return Join<Row>({Sensor({{0x0218, 3534},
                            {0x021C, 3535},
                            {0x021E, 3534},
                            {0x02DC, 34 + shift},
                            {0x02DD, 3555 + shift},
                            {0x0209, 3586}}),
                    {P(10), B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13), B(0xA800, longReadout ? 8 : 20), kAny,
                     B(0x5200, 0), B(0x5A00, 0x0409), B(0x5C00, 35260), B(0x5E00, 0), B(0x5200, 1)}});
}

const bool kCases = AddCases({
    // Lines of 53.539 MHz (first generation) or 54 MHz (later), the frame
    // the window's height + 101 (+ 303) lines unless the exposure needs
    // more, the shutter counted from its end.
    {kSuite,
     "Exposure",
     {// Speed 0 on the USB 2.0 row: line 11880. 1000 us: 1000 x 53.539 /
      // 11880 + 0.5 = 5 lines, frame 3607, shutter 3602. 6 s: 27,039.9 +
      // 0.5 = 27,040 lines, frame 27,050, shutter 10.
      {k1622u2,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3602, 3607, 0x5000)},
        {"6 s", {ExpoTime(6000000)}, Exposure(10, 27050, 0x5000)}},
       Reader::Lists},
      // Speed 0 on the plain row: line 1980. 1000 us: (54,000 + 990) / 1980
      // = 27 lines, frame 3809, shutter 3782. 139,242 us: 3798 lines (frame
      // - 11), shutter 11; 139,279 us: 3799 lines (frame - 10): the frame
      // stretches to 3809, shutter 10. 6 s: 163,636 lines, frame 163,646.
      {k1623,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3782, 3809, 0x4100)},
        {"11 lines short", {ExpoTime(139242)}, Exposure(11, 3809, 0x4100)},
        {"10 lines short", {ExpoTime(139279)}, Exposure(10, 3809, 0x4100)},
        {"6 s", {ExpoTime(6000000)}, Exposure(10, 163646, 0x4100)}},
       Reader::Lists},
      // Binned by 2 the frame is 2051 lines whatever the window: speed 3 on
      // USB 3 is line 600 there; 1000 us is (54,000 + 300) / 600 = 90
      // lines, shutter 1961.
      {k1623, Started(1), {{"binned", {ExpoTime(1000)}, Exposure(1961, 2051, 0x4100)}}, Reader::Lists}}},
    // 20 log10(g / 100) dB, 3 dB more (first generation) or none (later) at
    // full resolution with wide samples, else 9 dB less, in 0.09375 dB steps
    // above 256, kept within 160 to 576.
    {kSuite,
     "Gain",
     {{k1622, Started(), {{"100 %", {ExpoGain(100)}, Gain(160)}, {"200 %", {ExpoGain(200)}, Gain(224)}}, Reader::Lists},
      {k1622, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoGain(100)}, Gain(288)}}, Reader::Lists},
      {k1623, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoGain(100)}, Gain(256)}}, Reader::Lists},
      {k1623, StartedAs(1, NX_PIXELFORMAT_RAW12), {{"binned wide", {ExpoGain(100)}, Gain(160)}}, Reader::Lists}}},
    // The line by speed level, resolution and sample width; binned wide
    // samples take twice the line on a USB 2.0 row, the full resolution
    // never does.
    {kSuite,
     "LineLengths",
     {SpeedWrites(k1622u2, 1, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 21600)}),
      SpeedWrites(k1622, 1, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 1800)}),
      SpeedWrites(k1622u2, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 19800)}),
      SpeedWrites(k1622, 1, NX_PIXELFORMAT_RAW12, 3, {B(0x8000, 720)}),
      SpeedWrites(k1622, 1, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 600)}),
      SpeedWrites(k1623u2, 0, NX_PIXELFORMAT_RAW8, 1, {B(0x4200, 15840)}),
      SpeedWrites(k1623u2, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x4200, 47808)}),
      SpeedWrites(k1623, 2, NX_PIXELFORMAT_RAW8, 2, {B(0x4200, 960)}),
      SpeedWrites(k1623, 0, NX_PIXELFORMAT_RAW8, 4, {B(0x4200, 6440)})}},
    // The window {96, 100, 336, 340} (240 x 240 at 96, 100) and the full
    // one; the later generation holds its stream while it writes and tells
    // the board the packets.
    {kSuite,
     "Windows",
     {// Rows to 268 / 269 / 268, first 134, last 389; crop 240 >> 3 = 30,
      // 260 rows, left (96 >> 3) + 10 = 22, top 26.
      WindowWrites(k1622, 0, {96, 100, 336, 340},
                   Join<Row>({{B(0x0200, 0)},
                              Sensor({{0x0218, 268}, {0x021C, 269}, {0x021E, 268}, {0x02DC, 134}, {0x02DD, 389}}),
                              {P(10), B(0xA200, 30), B(0xA400, 260), B(0xA600, 22), B(0xA800, 26)}})),
      // First 135, last 390, end 320; crop 240 >> 2 = 60, left 24 + 13 =
      // 37, top 20; packets: none full, (240 >> 3) & 63 = 30 rest: 0x1E00,
      // one a row, 260.
      {k1623,
       Started(),
       {{"region",
         {WriteRoi(96, 100, 336, 340)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 0)},
                    Sensor({{0x0218, 268}, {0x021C, 269}, {0x021E, 268}, {0x02DC, 135}, {0x02DD, 390}, {0x0209, 320}}),
                    {P(10), B(0xA200, 60), B(0xA400, 260), B(0xA600, 37), B(0xA800, 20), kAny, B(0x5200, 0),
                     B(0x5A00, 0x1E00), B(0x5C00, 260), B(0x5E00, 0), B(0x5200, 1), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst},
        {"full",
         {WriteRoi(0, 0, 0, 0)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 0)}, LaterFullWindow(false), {B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists},
      // Wide samples: the fixed crop 1160 x 3526 at 13, top 22; packets
      // 4640 >> 8 = 18 full and (1160 & 63) = 8 rest: 0x0812, 19 a row,
      // 66,994 = 0x1_05B2 in all.
      {k1623,
       StartedAs(0, NX_PIXELFORMAT_RAW12),
       {{"wide",
         {WriteRoi(0, 0, 0, 0)},
         {B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 1), B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13), B(0xA800, 22),
          kAny, B(0x5200, 0), B(0x5A00, 0x0812), B(0x5C00, 1458), B(0x5E00, 1), B(0x5200, 1), B(0x0A00, 0xFFFF)},
         Match::FromFirst}},
       Reader::Lists}}},
    // Triggers in trigger mode at 100 ms: the later generation takes single
    // frames alone, the first any count.
    {kSuite,
     "Triggers",
     {{k1623,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(100000)}}),
       {{"3 frames", {Trigger(3)}, {}}, {"1 frame", {Trigger(1)}, kSingleShot}},
       Reader::Lists},
      {k1622,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(100000)}}),
       {{"3 frames", {Trigger(3)}, Join<Row>({S(0x0A, 1), {B(0x0A00, 0), B(0x0A00, 3)}})}},
       Reader::Lists},
      // Exactly 5 s is still a normal frame.
      {k1623,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(5000000)}}),
       {{"5 s", {Trigger(1)}, kSingleShot}},
       Reader::Lists}}},
    // Past 5 s a single frame goes to the long readout: the long window
    // (first row 34, top 8), the sensor's mode switch, gain and black level
    // again, then the restart: 1000 us first (line 660 at speed 3: (54,000 +
    // 330) / 660 = 82 lines, shutter 3809 - 82 = 3727), the slow line 660,
    // the readout cleared, one short run; the exposure of 5,000,001 us
    // ((270,000,054 + 330) / 660 = 409,091 lines, frame 409,101 =
    // 0x6_3E0D), the readout's rows, one frame asked for and the sensor
    // re-armed. A second long frame keeps the window; a short one leaves
    // the readout and takes its single frame.
    {kSuite,
     "LongExposureLater",
     {{k1623,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(5000001)}}),
       {{"enter",
         {Trigger(1)},
         Join<Row>({{B(0x0200, 0)},
                    LaterFullWindow(true),
                    {B(0x1200, 5), P(3), kAny},
                    Exposure(3727, 3809, 0x4100),
                    {B(0x4200, 660), B(0xB600, 0), B(0xE600, 0)},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 1), P(150), B(0x0A00, 0)},
                    Exposure(10, 409101, 0x4100),
                    {kAny, B(0xE600, 1), B(0xB600, 1)},
                    Sensor({{0x01DC, 32}, {0x01DD, 3556}, {0x000A, 1}}),
                    {B(0x0A00, 0)},
                    S(0x60, 0x11),
                    {B(0x0A00, 1)},
                    kReArm}),
         Match::FromFirst},
        {"again", {Trigger(1)}, {B(0x1200, 5)}, Match::Leading},
        {"leave",
         {ExportExpoTime(1000000), Clear(), Trigger(1)},
         Join<Row>(
             {{B(0x1200, 5), P(3), kAny, B(0xB600, 0), B(0xE600, 1), B(0x0A00, 0), P(1), kFifo, kAny, B(0x5200, 1)},
              kSingleShot}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The first generation: the long window (crop 580 x 3526 at 10, top 12),
    // 1000 us first (line 660: 1000 x 53.539 / 660 + 0.5 = 81 lines,
    // shutter 3607 - 81 = 3526), 6 s (486,718 lines, frame 486,728 =
    // 0x7_6D48), the readout enabled in one list and its rows with the
    // black level cleared.
    {kSuite,
     "LongExposureFirst",
     {{k1622,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(6000000)}}),
       {{"enter",
         {Trigger(1)},
         Join<Row>(
             {{B(0x0200, 0)},
              Sensor({{0x0218, 3534}, {0x021C, 3535}, {0x021E, 3534}, {0x02DC, 34}, {0x02DD, 3555}}),
              {P(10), B(0xA200, 580), B(0xA400, 3526), B(0xA600, 10), B(0xA800, 12), kAny, B(0x1200, 5), P(3), kAny},
              Exposure(3526, 3607, 0x5000),
              {B(0x8000, 660), B(0xB600, 0), B(0xE600, 0)},
              S(0x0A, 1),
              {B(0x0A00, 0), B(0x0A00, 1), P(150)},
              Exposure(10, 486728, 0x5000),
              {kAny, B(0x0A00, 0), B(0xE600, 1), B(0xB600, 1)},
              Sensor({{0x01DC, 32}, {0x01DD, 3556}, {0x01CC, 0}, {0x000A, 1}}),
              {B(0x0A00, 0)},
              S(0x60, 0x11),
              {B(0x0A00, 1)},
              kReArm}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The depth switched to wide samples at full resolution. First generation: the long
    // readout's slots off (request 0x0D, not read here), the readout
    // enabled, the sensor woken (0x2400, 50 ms, 0x2800, 200 ms), its mode 4
    // and set-up after 100 ms, the window again (crop 580 x 3526 at 10).
    // Later: the stream held, the depth, the slots off, the readout
    // enabled, mode 4 and the set-up, the window again.
    {kSuite,
     "Depth",
     {{k1622,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide",
         {HighBitDepth(1)},
         Join<Row>({{B(0xE600, 1), B(0x2400, 1), P(50), B(0x2800, 1), P(200), B(0x1200, 4), P(100)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0200, 1), B(0xA200, 580), B(0xA400, 3526), B(0xA600, 10), B(0xA800, 26)}}),
         Match::Within}},
       Reader::Lists},
      {k1623,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide",
         {HighBitDepth(1)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x5200, 0), B(0x0200, 1), B(0xB600, 0), B(0xE600, 1),
                     B(0x1200, 4), P(100)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 1), B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13),
                     B(0xA800, 22)}}),
         Match::Within}},
       Reader::Lists}}},
    // The trigger-mode switch: the stop list, gain and black level, the
    // window again (the stream opened only in video mode), 20 ms, the FIFO
    // reset.
    {kSuite,
     "TriggerModes",
     {{k1623,
       Started(),
       {{"trigger mode 1",
         {TriggerMode(1)},
         Join<Row>({kStopList, {kAny, B(0x5200, 1), P(20), kFifo}}),
         Match::FromFirst},
        {"trigger mode 0",
         {TriggerMode(0)},
         Join<Row>({kStopList, {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x0A00, 0xFFFF), P(20), kFifo}}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The later generation's own switches; the first keeps the family's
    // real-time register.
    {kSuite,
     "Switches",
     {{k1623,
       Started(),
       {{"real time", {Realtime(1)}, {B(0x5100, 1)}},
        {"flush", {DdrFlush()}, {B(0x5200, 0), P(1), kFifo, P(30), B(0x5200, 1)}},
        {"reset trigger in video", {ResetTrigger()}, {B(0x5F00, 0)}},
        {"reset trigger in trigger mode", {TriggerModeStored(1), ResetTrigger()}, {B(0x5F00, 0), B(0x5F00, 1)}},
        // 8 bits: the level x 4 in both black-level registers.
        {"black level", {BlackLevel(5)}, Join<Row>({S(0x01CC, 20), S(0x02CC, 20)})}},
       Reader::Lists},
      {k1622, Started(), {{"real time", {Realtime(1)}, {B(0xB000, 1)}}}, Reader::Lists},
      {k1623,
       StartedAs(1, NX_PIXELFORMAT_RAW12),
       {{"binned wide black level", {BlackLevel(20)}, Join<Row>({S(0x01CC, 5), S(0x02CC, 5)})}},
       Reader::Lists}}},
    // The cooler: its target after 20 ms; the TEC powered down, its drive
    // set up, then powered; a drive that fails leaves it unpowered and
    // reports the failure. The temperature wakes the converter while the
    // TEC is unpowered; a failing wake or a reading at -273.0 degrees is no
    // temperature.
    {kSuite,
     "Cooling",
     {{k1622,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        // Woken, the simulated board reads its surroundings' 25.0 degC.
        {"asleep", {Temperature(250)}, {B(0x6000, 0), P(1), B(0x6000, 0)}, Match::Leading},
        {"failing wake", {FailWrites(0x6000, 1), NoTemperature()}, {}, Match::Leading},
        {"on",
         {Tec(1)},
         {P(20), B(0x2700, 0), P(100), P(20), B(0xB000, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20), P(20),
          B(0x2700, 1)}},
        // Powered, the register is read without a wake: 0xFF38 is -20.0 degrees.
        {"powered", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {{'Q', 0x6000, 0}}, Match::Leading},
        {"absolute zero", {SetRegister(0x6000, 0x955C), NoTemperature()}, {{'Q', 0x6000, 0}}, Match::Leading},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed31, Tec(1))}, {B(0x2700, 0)}, Match::Last},
        {"off", {Tec(0)}, {P(20), B(0x2700, 0), P(100), P(20), B(0xF000, 0)}}},
       Reader::Lists}}},
    // The start of the later generation binned by 3: the stream held, the
    // modes (bin 2, sensor 3), the window 1536 x 1160 (crop 384 x 1180 at
    // 15, top 14; 1536 >> 9 = 3 packets a row, 3540), the sensor's set-up,
    // the readout's clock, 1000 us, the run-in, the stream and the start
    // flag.
    {kSuite,
     "StartUp",
     {{k1623,
       {Open(), Size(2)},
       {{"binned by 3",
         {Start(2)},
         Join<Row>({{B(0x0A00, 0),    P(50),
                     B(0x5200, 0),    B(0x2000, 2),
                     B(0x1200, 3),    P(100),
                     B(0x0A00, 0),    P(1),
                     kFifo,           P(1),
                     B(0x0200, 0),    B(0xA200, 384),
                     B(0xA400, 1180), B(0xA600, 15),
                     B(0xA800, 14),   kAny,
                     B(0x5200, 0),    B(0x5A00, 3),
                     B(0x5C00, 3540), B(0x5E00, 0),
                     B(0x5200, 1),    B(0x0A00, 0xFFFF)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0200, 0), kAny, B(0xB400, 0), B(0xB600, 0), B(0xE800, 20), P(20)},
                    // 1000 us at line 600: (54,000 + 300) / 600 = 90 lines, frame 1540.
                    Exposure(1450, 1540, 0x4100),
                    kStopList,
                    {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x0A00, 0xFFFF), P(600)},
                    kStopList,
                    {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x5200, 1)},
                    kStopList,
                    {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x0A00, 0xFFFF), B(0xEE00, 1)}}),
         Match::FromFirst}},
       Reader::Lists},
      // The first generation's start binned by 3: the modes, the window
      // (crop 256 x 1180 at 17, top 16; line 600 at speed 3 on USB 3), the
      // set-up, the depth, the trigger's arming and slots (the readout's
      // clock goes as request 0x0D, not read here), 1000 us (1000 x 53.539
      // / 600 + 0.5 = 89 lines, shutter 1540 - 89 = 1451), then the run-in:
      // continuous, 600 ms, stopped, continuous again, each after the stop
      // list and the window.
      {k1622,
       {Open(), Size(2)},
       {{"binned by 3",
         {Start(2)},
         Join<Row>({{B(0x2000, 2), B(0x1200, 3), P(100), B(0x0200, 0), B(0xA200, 256), B(0xA400, 1180), B(0xA600, 17),
                     B(0xA800, 16), B(0x8000, 600), kAny},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0200, 0), P(20), kAny, B(0xB400, 1), B(0xB600, 0), P(20)},
                    Exposure(1451, 1540, 0x5000),
                    kStopList,
                    {kAny, B(0x0A00, 0xFFFF)},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(600)},
                    kStopList,
                    {kAny},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 0)},
                    kStopList,
                    {kAny, B(0x0A00, 0xFFFF)},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists},
      // The stop: the stop list, then the sensor to standby.
      {k1625,
       Started(),
       {{"stop", {Stop()}, Join<Row>({kStopList, {kAny}, S(0x0000, 0)}), Match::Within}},
       Reader::Lists},
      // The first generation's colour twin starts too.
      {k1624,
       {Open(), Size(2)},
       {{"binned by 3", {Start(2)}, {B(0x2000, 2), B(0x1200, 3)}, Match::Within}},
       Reader::Lists}}},
});

// The full resolution at 8 bits takes a window of 24-pixel columns and even
// rows, at least 240 x 240, grown toward the side with more room; all zero
// is the whole frame; binned or wide it is always the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{k1622, 0, {100, 101, 130, 120}, {96, 100, 336, 340}},
                                    {k1623, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
                                    {k1623, 0, {4600, 3400, 4630, 3505}, {4392, 3266, 4632, 3506}},
                                    {k1623, 1, {10, 10, 300, 300}, {0, 0, 2304, 1750}},
                                    {k1622, 2, {0, 0, 0, 0}, {0, 0, 1536, 1160}}}}});

}  // namespace atr3cmos16270_writes_test
}  // namespace vantrel::test::cases
