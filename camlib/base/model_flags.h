// Model flag bits: the 64-bit `flag` word of a model's catalogue record.
// Hosts read the same word, so every bit's value lives in nerilux.h
// (NX_MODEL_FLAG_*); these are the library's names for them, one per bit, and
// the masks composed of them. Bit n is the mask 1 << n.
#pragma once

#include <cstdint>

#include "base/named_bits.h"
#include "nerilux.h"

namespace vantrel::modelflag {

constexpr uint64_t Bit(unsigned n) { return uint64_t{1} << n; }

// Sensor kind: exactly one of the three is set. Completion sets kVariantAny
// whenever kVariant1 or kVariant2 is set.
constexpr uint64_t kVariant0 = NX_MODEL_FLAG_VARIANT0;
constexpr uint64_t kVariant1 = NX_MODEL_FLAG_VARIANT1;
constexpr uint64_t kVariant2 = NX_MODEL_FLAG_VARIANT2;
constexpr uint64_t kVariantAny = NX_MODEL_FLAG_VARIANT_ANY;
// ROI in hardware: the model keeps region bounds even.
constexpr uint64_t kRoiHardware = NX_MODEL_FLAG_ROI_HARDWARE;
constexpr uint64_t kMono = NX_MODEL_FLAG_MONO;
// Bin and skip modes: every resolution but the first comes in a bin and a
// skip form (put_Mode, the stored "Skip"), so it has two defect tables.
constexpr uint64_t kBinSkip = NX_MODEL_FLAG_BINSKIP;
// USB links: a USB 3 device (doubles the default block size from 1024 wide),
// the same device on a USB 2 link, a USB 3.2 device, the same on USB 3.0.
constexpr uint64_t kUsb3 = NX_MODEL_FLAG_USB30;
constexpr uint64_t kUsb3OverUsb2 = NX_MODEL_FLAG_USB30_OVER_USB20;
constexpr uint64_t kUsb32 = NX_MODEL_FLAG_USB32;
constexpr uint64_t kUsb32OverUsb30 = NX_MODEL_FLAG_USB32_OVER_USB30;
constexpr uint64_t kTec = NX_MODEL_FLAG_TEC;                     // cooled sensor: TEC target and temperature paths
constexpr uint64_t kTecOnOff = NX_MODEL_FLAG_TEC_ONOFF;          // cooler on/off, target and voltage control
constexpr uint64_t kSt4 = NX_MODEL_FLAG_ST4;                     // ST4 guide port
constexpr uint64_t kTemperature = NX_MODEL_FLAG_GETTEMPERATURE;  // the sensor temperature can be read
constexpr uint64_t kHighFullwell = NX_MODEL_FLAG_HIGH_FULLWELL;
constexpr uint64_t kFan = NX_MODEL_FLAG_FAN;
constexpr uint64_t kIsp = NX_MODEL_FLAG_ISP;  // on-board image signal processor: it colours and applies tones
constexpr uint64_t kTriggerSoftware = NX_MODEL_FLAG_TRIGGER_SOFTWARE;
constexpr uint64_t kTriggerExternal = NX_MODEL_FLAG_TRIGGER_EXTERNAL;  // I/O lines, triggermix and UART traced
constexpr uint64_t kTriggerSingle = NX_MODEL_FLAG_TRIGGER_SINGLE;      // one frame per trigger only
constexpr uint64_t kBlackLevel = NX_MODEL_FLAG_BLACKLEVEL;  // black-level setting; its default scales with depth
constexpr uint64_t kAutoFocus = NX_MODEL_FLAG_AUTOFOCUS;    // motorised lens: a lens controller at open
constexpr uint64_t kDdrAny = NX_MODEL_FLAG_DDR_ANY;         // set by completion whenever kDdr is set
constexpr uint64_t kDdr = NX_MODEL_FLAG_DDR;                // frame memory on the camera
constexpr uint64_t kCg = NX_MODEL_FLAG_CG;                  // conversion gain; completion sets it from kCgHdr
constexpr uint64_t kCgHdr = NX_MODEL_FLAG_CGHDR;            // HDR conversion gain with K/B settings
// With kCgHdr: three conversion-gain values instead of two. The device base
// also reports it as the capability "defect correction in the device".
constexpr uint64_t kCg3 = NX_MODEL_FLAG_CG3;
constexpr uint64_t kFocusMotor = NX_MODEL_FLAG_FOCUSMOTOR;
constexpr uint64_t kPreciseFrameRate = NX_MODEL_FLAG_PRECISE_FRAMERATE;  // and the bandwidth option
constexpr uint64_t kHeat = NX_MODEL_FLAG_HEAT;
constexpr uint64_t kLowNoise = NX_MODEL_FLAG_LOW_NOISE;
// The device applies the level range: 16-bit mono path with a level-range
// step around region writes.
constexpr uint64_t kMono16Range = NX_MODEL_FLAG_LEVELRANGE_HARDWARE;
// Hardware events and the heartbeat option; the lens needs the port bytes
// 0xF001 and 0xF002 set and the event thread at open.
constexpr uint64_t kLensPorts = NX_MODEL_FLAG_EVENT_HARDWARE;
constexpr uint64_t kLight = NX_MODEL_FLAG_LIGHTSOURCE;
constexpr uint64_t kSelfTrigger = NX_MODEL_FLAG_SELF_TRIGGER;  // trigger mode 4

// Pixel formats the model offers.
constexpr uint64_t kRaw8 = NX_MODEL_FLAG_RAW8;
constexpr uint64_t kRaw10 = NX_MODEL_FLAG_RAW10;
constexpr uint64_t kRaw11 = NX_MODEL_FLAG_RAW11;
constexpr uint64_t kRaw12 = NX_MODEL_FLAG_RAW12;
constexpr uint64_t kRaw14 = NX_MODEL_FLAG_RAW14;
constexpr uint64_t kRaw16 = NX_MODEL_FLAG_RAW16;
constexpr uint64_t kRaw10Pack = NX_MODEL_FLAG_RAW10PACK;
constexpr uint64_t kRaw12Pack = NX_MODEL_FLAG_RAW12PACK;
constexpr uint64_t kGmcy8 = NX_MODEL_FLAG_GMCY8;    // complementary colour, converted to a Bayer mosaic
constexpr uint64_t kGmcy12 = NX_MODEL_FLAG_GMCY12;  // the same with 12-bit samples
constexpr uint64_t kYuv411 = NX_MODEL_FLAG_YUV411;
constexpr uint64_t kVuyy = NX_MODEL_FLAG_VUYY;
constexpr uint64_t kYuv444 = NX_MODEL_FLAG_YUV444;
constexpr uint64_t kRgb888 = NX_MODEL_FLAG_RGB888;
constexpr uint64_t kUyvy = NX_MODEL_FLAG_UYVY;

// Device kinds that are not cameras.
constexpr uint64_t kFilterWheel = NX_MODEL_FLAG_FILTERWHEEL;
constexpr uint64_t kAaf = NX_MODEL_FLAG_AUTOFOCUS_ADAPTER;
constexpr uint64_t kAccessory = NX_MODEL_FLAG_ACCESSORY;
// Network and frame-grabber camera kinds.
constexpr uint64_t kGige1 = NX_MODEL_FLAG_GIGE1;
constexpr uint64_t kGige2 = NX_MODEL_FLAG_GIGE2;
constexpr uint64_t kGige3 = NX_MODEL_FLAG_GIGE3;
constexpr uint64_t kGige4 = NX_MODEL_FLAG_GIGE4;
constexpr uint64_t kPcie = NX_MODEL_FLAG_PCIE;
constexpr uint64_t kGrabber = NX_MODEL_FLAG_GRABBER;

// Every bit of the word has exactly one of the names above.
// clang-format off
constexpr uint64_t kNamedBits[] = {
    kVariant0, kVariant1, kVariant2, kRoiHardware, kMono, kBinSkip, kUsb3, kTec, kUsb3OverUsb2, kSt4,
    kTemperature, kHighFullwell, kRaw10, kRaw12, kRaw14, kRaw16, kFan, kTecOnOff, kIsp, kTriggerSoftware,
    kTriggerExternal, kTriggerSingle, kBlackLevel, kAutoFocus, kDdrAny, kDdr, kCg, kYuv411, kVuyy, kYuv444,
    kRgb888, kRaw8, kGmcy8, kGmcy12, kUyvy, kCgHdr, kVariantAny, kFocusMotor, kPreciseFrameRate, kHeat,
    kLowNoise, kMono16Range, kLensPorts, kLight, kFilterWheel, kGige1, kGige2, kGige3, kGige4, kAaf,
    kAccessory, kPcie, kGrabber, kRaw12Pack, kSelfTrigger, kRaw11, kCg3, kRaw10Pack, kUsb32, kUsb32OverUsb30};
// clang-format on
static_assert(OneNamePerBit(kNamedBits, Bit(60) - 1), "bits 0 to 59 each have one name");

// ---------------------------------------------------------------------------
// Masks. Where a mask's value is stated as a number (traces, tables of
// facts), a static_assert holds it to that number.

constexpr uint64_t kSensorKind = kVariant0 | kVariant1 | kVariant2;
// Non-camera devices: no geometry work, hidden by the enumerations; only
// the accessory options.
constexpr uint64_t kNonCamera = kFilterWheel | kAaf | kAccessory;
static_assert(kNonCamera == 0x6100000000000ull, "non-camera devices");
// Network kinds: opened through Cam::Acquire, not the USB open; no block size
// and no grab thread of the camera object.
constexpr uint64_t kGige = kGige1 | kGige2 | kGige3 | kGige4;
constexpr uint64_t kPcieGrabber = kPcie | kGrabber;
constexpr uint64_t kNetwork = kGige | kPcieGrabber;
static_assert(kNetwork == 0x19E00000000000ull, "network kinds");
// The device triggers itself: a trigger request goes to the device.
constexpr uint64_t kTrigger = kTriggerSoftware | kTriggerExternal;
// A cooler with its own switch.
constexpr uint64_t kCooled = kTec | kTecOnOff;
// Frame size rule: three bytes per pixel, or two bytes per sample.
constexpr uint64_t kThreeBytes = kYuv444 | kRgb888;
constexpr uint64_t kTwoBytes =
    kRaw10 | kRaw12 | kRaw14 | kRaw16 | kYuv411 | kVuyy | kGmcy12 | kUyvy | kRaw12Pack | kRaw10Pack;
static_assert(kThreeBytes == 0x60000000ull && kTwoBytes == 0x022000061800F000ull, "frame size rule");

}  // namespace vantrel::modelflag
