/*
 * Vantrel camera library: public C interface.
 *
 * Every export uses the platform's default C calling convention. Wide texts
 * are UTF-16 (two bytes per unit) so that every record keeps its size on
 * every platform. HRESULT values keep their customary values.
 *
 * A camera handle comes from Nerilux_Open and stays valid until
 * Nerilux_Close. Camera exports answer NX_E_INVALIDARG for a null handle,
 * except Nerilux_Close (does nothing), Nerilux_query_Model (null) and the
 * option exports (a null handle sets and reads the library-wide options).
 */
#ifndef NERILUX_H
#define NERILUX_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#define NX_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define NX_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif

#define NERILUX_API __attribute__((visibility("default")))

#ifndef NERILUX_HRESULT_DEFINED
#define NERILUX_HRESULT_DEFINED
typedef int32_t HRESULT;
#endif

/* One UTF-16 code unit. */
typedef char16_t nx_wchar;

#define NX_S_OK ((HRESULT)0x00000000)
#define NX_S_FALSE ((HRESULT)0x00000001)
#define NX_E_NOTIMPL ((HRESULT)0x80004001)
#define NX_E_NOINTERFACE ((HRESULT)0x80004002)
#define NX_E_POINTER ((HRESULT)0x80004003)
#define NX_E_FAIL ((HRESULT)0x80004005)
#define NX_E_PENDING ((HRESULT)0x8000000A)
#define NX_E_UNEXPECTED ((HRESULT)0x8000FFFF)
#define NX_E_ACCESSDENIED ((HRESULT)0x80070005)
#define NX_E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define NX_E_INVALIDARG ((HRESULT)0x80070057)

/* ------------------------------------------------------------------------
 * Event codes: the first argument of the event callbacks, and the wParam of
 * the window messages posted in window-message mode.
 */
#define NX_EVENT_EXPOSURE 0x0001          /* automatic exposure changed the exposure */
#define NX_EVENT_TEMPTINT 0x0002          /* white-balance one-push done (temperature and tint) */
#define NX_EVENT_CHROME 0x0003            /* colour or monochrome output changed */
#define NX_EVENT_IMAGE 0x0004             /* a live frame is ready to pull */
#define NX_EVENT_STILLIMAGE 0x0005        /* a still is ready to pull */
#define NX_EVENT_WBGAIN 0x0006            /* white-balance one-push done (gains) */
#define NX_EVENT_BLACK 0x0008             /* black-balance one-push done */
#define NX_EVENT_FFC 0x0009               /* flat-field correction done */
#define NX_EVENT_DFC 0x000A               /* dark-field correction done */
#define NX_EVENT_ROI 0x000B               /* region of interest changed */
#define NX_EVENT_LEVELRANGE 0x000C        /* level range changed (taken from the frame) */
#define NX_EVENT_AUTOEXPO_CONV 0x000D     /* automatic exposure reached its target band */
#define NX_EVENT_AUTOEXPO_CONVFAIL 0x000E /* one-shot automatic exposure gave up */
#define NX_EVENT_FPNC 0x000F              /* fixed-pattern-noise correction done */
#define NX_EVENT_ERROR 0x0080             /* streaming ended on an error */
#define NX_EVENT_DISCONNECTED 0x0081      /* the camera was removed */
#define NX_EVENT_NOFRAMETIMEOUT 0x0082    /* no frame within NX_OPTION_NOFRAME_TIMEOUT */
#define NX_EVENT_FOCUSPOS 0x0084          /* focus position changed */
#define NX_EVENT_NOPACKETTIMEOUT 0x0085   /* no packet within NX_OPTION_NOPACKET_TIMEOUT */
/* Hardware events, each switched on with NX_OPTION_EVENT_HARDWARE + code. */
#define NX_EVENT_EXPO_START 0x4000
#define NX_EVENT_EXPO_STOP 0x4001
#define NX_EVENT_TRIGGER_ALLOW 0x4002
#define NX_EVENT_HWEVENT_238 0x4003 /* the device's hardware event 238 */
#define NX_EVENT_TRIGGER_IN 0x4004
#define NX_EVENT_FACTORY 0x8001 /* settings restored to their defaults */
/* Codes above this one stay inside the library. */
#define NX_EVENT_LAST_PUBLIC 0xFFFFFF

/* ------------------------------------------------------------------------
 * Option codes of Nerilux_put_Option and Nerilux_get_Option.
 */
#define NX_OPTION_NOFRAME_TIMEOUT 0x01 /* ms: 0 off, 1 automatic, 500 or more */
#define NX_OPTION_THREAD_PRIORITY 0x02 /* 0..3 */
#define NX_OPTION_RAW 0x04             /* 1: pulls hand out the sensor's data */
#define NX_OPTION_HISTOGRAM 0x05       /* 1: one histogram per colour channel */
#define NX_OPTION_BITDEPTH 0x06        /* 0: 8 bits; 1: the deepest raw format */
#define NX_OPTION_FAN 0x07
#define NX_OPTION_TEC 0x08
#define NX_OPTION_LINEAR 0x09
#define NX_OPTION_CURVE 0x0A
#define NX_OPTION_TRIGGER 0x0B /* 0 video, 1 software, 2 external, 3 both, 4 self */
#define NX_OPTION_RGB 0x0C
#define NX_OPTION_COLORMATRIX 0x0D
#define NX_OPTION_WBGAIN 0x0E
#define NX_OPTION_TECTARGET 0x0F /* 0.1 degree units */
#define NX_OPTION_AUTOEXP_POLICY 0x10
#define NX_OPTION_FRAMERATE 0x11 /* frames per second, 0 = no limit */
#define NX_OPTION_DEMOSAIC 0x12
#define NX_OPTION_DEMOSAIC_VIDEO 0x13
#define NX_OPTION_DEMOSAIC_STILL 0x14
#define NX_OPTION_BLACKLEVEL 0x15
#define NX_OPTION_MULTITHREAD 0x16
#define NX_OPTION_BINNING 0x17
#define NX_OPTION_ROTATE 0x18
#define NX_OPTION_CG 0x19
#define NX_OPTION_PIXEL_FORMAT 0x1A /* NX_PIXELFORMAT_* */
/* Correction control: 0 off, 1 on, -1 delete, 0xFF0000nn average nn frames. */
#define NX_OPTION_FFC 0x1B
#define NX_OPTION_DDR_DEPTH 0x1C
#define NX_OPTION_DFC 0x1D
#define NX_OPTION_SHARPENING 0x1E
#define NX_OPTION_FACTORY 0x1F
#define NX_OPTION_TEC_VOLTAGE 0x20
#define NX_OPTION_TEC_VOLTAGE_MAX 0x21
#define NX_OPTION_DEVICE_RESET 0x22
#define NX_OPTION_UPSIDE_DOWN 0x23
#define NX_OPTION_FOCUSPOS 0x24
#define NX_OPTION_AFMODE 0x25
#define NX_OPTION_LENS_VALUE 0x27 /* the lens controller's state */
#define NX_OPTION_TESTPATTERN 0x28
#define NX_OPTION_AUTOEXP_THRESHOLD 0x29
#define NX_OPTION_BYTEORDER 0x2A
#define NX_OPTION_NOPACKET_TIMEOUT 0x2B
#define NX_OPTION_MAX_PRECISE_FRAMERATE 0x2C
#define NX_OPTION_PRECISE_FRAMERATE 0x2D
#define NX_OPTION_BANDWIDTH 0x2E
#define NX_OPTION_RELOAD 0x2F
#define NX_OPTION_CALLBACK_THREAD 0x30
#define NX_OPTION_FRONTEND_DEQUE_LENGTH 0x31
#define NX_OPTION_MIN_PRECISE_FRAMERATE 0x32
#define NX_OPTION_SEQUENCER_ONOFF 0x33
#define NX_OPTION_SEQUENCER_NUMBER 0x34
#define NX_OPTION_DENOISE 0x35
#define NX_OPTION_HEAT_MAX 0x36
#define NX_OPTION_HEAT 0x37
#define NX_OPTION_LOW_NOISE 0x38
#define NX_OPTION_POWER 0x39
#define NX_OPTION_GLOBAL_RESET 0x3A
#define NX_OPTION_OPEN_RESULT 0x3B /* the result of the device's first open */
#define NX_OPTION_FLUSH 0x3D
#define NX_OPTION_FRAMES_IN_FLIGHT 0x3E /* frames grabbed but not yet handed on */
#define NX_OPTION_DUMP_CFG 0x3F
#define NX_OPTION_DEFECT_PIXEL 0x40
#define NX_OPTION_BACKEND_DEQUE_LENGTH 0x41
#define NX_OPTION_LIGHTSOURCE_MAX 0x42
#define NX_OPTION_LIGHTSOURCE 0x43
#define NX_OPTION_HEARTBEAT 0x44
#define NX_OPTION_EVENTS_WAITING 0x45   /* events waiting for the callback thread */
#define NX_OPTION_FRAMES_WAITING 0x46   /* frames waiting for a pull */
#define NX_OPTION_PACKETS_RECEIVED 0x47 /* packets received (USB) */
#define NX_OPTION_FILTERWHEEL_SLOT 0x48
#define NX_OPTION_FILTERWHEEL_POSITION 0x49
#define NX_OPTION_AUTOEXP_PERCENT 0x4A
#define NX_OPTION_ANTI_SHUTTER 0x4B
#define NX_OPTION_CHAMBER_HT 0x4C /* humidity high half, temperature low half */
#define NX_OPTION_ENV_HT 0x4D
#define NX_OPTION_EXPOSURE_PRE_DELAY 0x4E
#define NX_OPTION_EXPOSURE_POST_DELAY 0x4F
#define NX_OPTION_AUTOEXP_STATE 0x50   /* -1 unknown, 1 converged, 0 not */
#define NX_OPTION_AUTOEXP_TRIGGER 0x51 /* 1: automatic exposure also in trigger mode */
#define NX_OPTION_LINE_PRE_DELAY 0x52
#define NX_OPTION_LINE_POST_DELAY 0x53
#define NX_OPTION_TEC_VOLTAGE_MAX_RANGE 0x54
#define NX_OPTION_HIGH_FULLWELL 0x55
#define NX_OPTION_DYNAMIC_DEFECT 0x56
#define NX_OPTION_HDR_KB 0x57
#define NX_OPTION_HDR_THRESHOLD 0x58
#define NX_OPTION_GIGE_TIMEOUT 0x5A
#define NX_OPTION_DEVICE_WORD 0x5B
#define NX_OPTION_OVERCLOCK_MAX 0x5C
#define NX_OPTION_OVERCLOCK 0x5D
#define NX_OPTION_RESET_SENSOR 0x5E
#define NX_OPTION_ISP 0x5F
#define NX_OPTION_AUTOEXP_EXPOTIME_DAMP 0x60
#define NX_OPTION_AUTOEXP_GAIN_DAMP 0x61
#define NX_OPTION_MOTOR_NUMBER 0x62
#define NX_OPTION_PSEUDO_COLOR_START 0x63
#define NX_OPTION_PSEUDO_COLOR_END 0x64
#define NX_OPTION_PSEUDO_COLOR_ENABLE 0x65
#define NX_OPTION_LOW_POWERCONSUMPTION 0x66
#define NX_OPTION_FPNC 0x67
#define NX_OPTION_OVEREXP_POLICY 0x68
#define NX_OPTION_READOUT_MODE 0x69
#define NX_OPTION_TAILLIGHT 0x6A
#define NX_OPTION_LENSSTATE 0x6B
#define NX_OPTION_AWB_CONTINUOUS 0x6C
#define NX_OPTION_TECTARGET_RANGE 0x6D
#define NX_OPTION_CDS 0x6E
#define NX_OPTION_LOW_POWER_EXPOTIME 0x6F
#define NX_OPTION_ZERO_OFFSET 0x70
#define NX_OPTION_GVCP_TIMEOUT 0x71
#define NX_OPTION_GVCP_RETRY 0x72
#define NX_OPTION_GVSP_WAIT_PERCENT 0x73
#define NX_OPTION_RESET_SEQ_TIMESTAMP 0x74
#define NX_OPTION_TRIGGER_CANCEL_MODE 0x75
#define NX_OPTION_MECHANICAL_SHUTTER 0x76
#define NX_OPTION_DEVICE_QUERY 0x77
#define NX_OPTION_ZERO_PADDING 0x78
#define NX_OPTION_UPTIME 0x79
#define NX_OPTION_BITRANGE 0x7A
#define NX_OPTION_MODE_SEQ_TIMESTAMP 0x7B
#define NX_OPTION_TIMED_TRIGGER_NUM 0x7C
#define NX_OPTION_AUTOEXP_THRESHOLD_TRIGGER 0x7D
#define NX_OPTION_LANE 0x7E
#define NX_OPTION_VOLTAGE_BIAS 0x7F
#define NX_OPTION_VOLTAGE_BIAS_RANGE 0x80
#define NX_OPTION_DIGITAL_GAIN 0x1001
#define NX_OPTION_EXT_FEATURE 0x1002
#define NX_OPTION_FPNC_HW 0x1003
#define NX_OPTION_HDR_GAIN 0x1004
#define NX_OPTION_DEFECT_HW 0x1005
#define NX_OPTION_DEFECT_SW 0x1006
/* Library-wide options, set and read with a null handle (0 to 10000). */
#define NX_OPTION_GVSP_LOST 0x1007
#define NX_OPTION_GVCP_LOST 0x1008
/* Indexed forms: the code plus an index or type in the low 24 bits. */
#define NX_OPTION_SEQUENCER_EXPOTIME 0x01000000
#define NX_OPTION_SEQUENCER_EXPOGAIN 0x02000000
#define NX_OPTION_EVENT_HARDWARE 0x04000000 /* + 0 switches hardware events; + NX_EVENT_* one */
#define NX_OPTION_MOTOR_POS 0x10000000
#define NX_OPTION_TIMED_TRIGGER_LOW 0x20000000
#define NX_OPTION_TIMED_TRIGGER_HIGH 0x40000000
/* The black level in the sensor's native width, whatever the pixel format. */
#define NX_OPTION_BLACKLEVEL_NATIVE 0x80000015u

/* ------------------------------------------------------------------------
 * Pixel formats (NX_OPTION_PIXEL_FORMAT, Nerilux_get_PixelFormatSupport,
 * Nerilux_get_PixelFormatName).
 */
#define NX_PIXELFORMAT_RAW8 0x00
#define NX_PIXELFORMAT_RAW10 0x01
#define NX_PIXELFORMAT_RAW12 0x02
#define NX_PIXELFORMAT_RAW14 0x03
#define NX_PIXELFORMAT_RAW16 0x04
#define NX_PIXELFORMAT_YUV411 0x05
#define NX_PIXELFORMAT_VUYY 0x06
#define NX_PIXELFORMAT_YUV444 0x07
#define NX_PIXELFORMAT_RGB888 0x08
#define NX_PIXELFORMAT_GMCY8 0x09
#define NX_PIXELFORMAT_GMCY12 0x0A
#define NX_PIXELFORMAT_UYVY 0x0B
#define NX_PIXELFORMAT_RAW12PACK 0x0C
#define NX_PIXELFORMAT_RAW11 0x0D
#define NX_PIXELFORMAT_HDR8HL 0x0E
#define NX_PIXELFORMAT_HDR10HL 0x0F
#define NX_PIXELFORMAT_HDR11HL 0x10
#define NX_PIXELFORMAT_HDR12HL 0x11
#define NX_PIXELFORMAT_HDR14HL 0x12
#define NX_PIXELFORMAT_RAW10PACK 0x13

/* ------------------------------------------------------------------------
 * Model flag bits (NxModel.flag; NxModelV1.flag holds the low 32).
 */
#define NX_MODEL_FLAG_VARIANT0 0x0000000000000001ULL /* sensor kind: exactly one of */
#define NX_MODEL_FLAG_VARIANT1 0x0000000000000002ULL /* VARIANT0 to VARIANT2 is set */
#define NX_MODEL_FLAG_VARIANT2 0x0000000000000004ULL
#define NX_MODEL_FLAG_ROI_HARDWARE 0x0000000000000008ULL
#define NX_MODEL_FLAG_MONO 0x0000000000000010ULL
#define NX_MODEL_FLAG_BINSKIP 0x0000000000000020ULL /* bin and skip modes (Nerilux_put_Mode) */
#define NX_MODEL_FLAG_USB30 0x0000000000000040ULL
#define NX_MODEL_FLAG_TEC 0x0000000000000080ULL /* cooled sensor */
#define NX_MODEL_FLAG_USB30_OVER_USB20 0x0000000000000100ULL
#define NX_MODEL_FLAG_ST4 0x0000000000000200ULL
#define NX_MODEL_FLAG_GETTEMPERATURE 0x0000000000000400ULL /* sensor temperature readable */
#define NX_MODEL_FLAG_HIGH_FULLWELL 0x0000000000000800ULL
#define NX_MODEL_FLAG_RAW10 0x0000000000001000ULL
#define NX_MODEL_FLAG_RAW12 0x0000000000002000ULL
#define NX_MODEL_FLAG_RAW14 0x0000000000004000ULL
#define NX_MODEL_FLAG_RAW16 0x0000000000008000ULL
#define NX_MODEL_FLAG_FAN 0x0000000000010000ULL
#define NX_MODEL_FLAG_TEC_ONOFF 0x0000000000020000ULL /* cooler switch and target */
#define NX_MODEL_FLAG_ISP 0x0000000000040000ULL
#define NX_MODEL_FLAG_TRIGGER_SOFTWARE 0x0000000000080000ULL
#define NX_MODEL_FLAG_TRIGGER_EXTERNAL 0x0000000000100000ULL
#define NX_MODEL_FLAG_TRIGGER_SINGLE 0x0000000000200000ULL
#define NX_MODEL_FLAG_BLACKLEVEL 0x0000000000400000ULL
#define NX_MODEL_FLAG_AUTOFOCUS 0x0000000000800000ULL
#define NX_MODEL_FLAG_DDR_ANY 0x0000000001000000ULL /* set whenever DDR is */
#define NX_MODEL_FLAG_DDR 0x0000000002000000ULL     /* frame memory on the camera */
#define NX_MODEL_FLAG_CG 0x0000000004000000ULL      /* conversion gain */
#define NX_MODEL_FLAG_YUV411 0x0000000008000000ULL
#define NX_MODEL_FLAG_VUYY 0x0000000010000000ULL
#define NX_MODEL_FLAG_YUV444 0x0000000020000000ULL
#define NX_MODEL_FLAG_RGB888 0x0000000040000000ULL
#define NX_MODEL_FLAG_RAW8 0x0000000080000000ULL
#define NX_MODEL_FLAG_GMCY8 0x0000000100000000ULL
#define NX_MODEL_FLAG_GMCY12 0x0000000200000000ULL
#define NX_MODEL_FLAG_UYVY 0x0000000400000000ULL
#define NX_MODEL_FLAG_CGHDR 0x0000000800000000ULL       /* HDR conversion gain; implies CG */
#define NX_MODEL_FLAG_VARIANT_ANY 0x0000001000000000ULL /* set with VARIANT1 or VARIANT2 */
#define NX_MODEL_FLAG_FOCUSMOTOR 0x0000002000000000ULL
#define NX_MODEL_FLAG_PRECISE_FRAMERATE 0x0000004000000000ULL
#define NX_MODEL_FLAG_HEAT 0x0000008000000000ULL
#define NX_MODEL_FLAG_LOW_NOISE 0x0000010000000000ULL
#define NX_MODEL_FLAG_LEVELRANGE_HARDWARE 0x0000020000000000ULL
#define NX_MODEL_FLAG_EVENT_HARDWARE 0x0000040000000000ULL /* hardware events, heartbeat */
#define NX_MODEL_FLAG_LIGHTSOURCE 0x0000080000000000ULL
#define NX_MODEL_FLAG_FILTERWHEEL 0x0000100000000000ULL /* not a camera */
#define NX_MODEL_FLAG_GIGE1 0x0000200000000000ULL
#define NX_MODEL_FLAG_GIGE2 0x0000400000000000ULL
#define NX_MODEL_FLAG_GIGE3 0x0000800000000000ULL
#define NX_MODEL_FLAG_GIGE4 0x0001000000000000ULL
#define NX_MODEL_FLAG_AUTOFOCUS_ADAPTER 0x0002000000000000ULL /* not a camera */
#define NX_MODEL_FLAG_ACCESSORY 0x0004000000000000ULL         /* not a camera */
#define NX_MODEL_FLAG_PCIE 0x0008000000000000ULL
#define NX_MODEL_FLAG_GRABBER 0x0010000000000000ULL
#define NX_MODEL_FLAG_RAW12PACK 0x0020000000000000ULL
#define NX_MODEL_FLAG_SELF_TRIGGER 0x0040000000000000ULL
#define NX_MODEL_FLAG_RAW11 0x0080000000000000ULL
#define NX_MODEL_FLAG_CG3 0x0100000000000000ULL /* three conversion-gain values */
#define NX_MODEL_FLAG_RAW10PACK 0x0200000000000000ULL
#define NX_MODEL_FLAG_USB32 0x0400000000000000ULL
#define NX_MODEL_FLAG_USB32_OVER_USB30 0x0800000000000000ULL

/* ------------------------------------------------------------------------
 * Handles and records
 */
typedef struct NxCamera* HNerilux; /* camera handle */
/* A model's public catalogue record and its legacy form. */
#define NERILUX_MODEL_RECORDS 1
typedef struct NxResolution {
  uint32_t width;
  uint32_t height;
} NxResolution;
typedef struct NxModel {
  const nx_wchar* name; /* display name */
  uint64_t flag;        /* NX_MODEL_FLAG_* bits */
  uint32_t maxspeed;    /* highest speed level; 0 = no speed setting */
  uint32_t preview;     /* number of preview resolutions */
  uint32_t still;       /* number of still resolutions */
  uint32_t maxfanspeed; /* highest fan speed; 0 = no fan control */
  uint32_t ioctrol;     /* number of I/O lines */
  float xpixsz;         /* pixel pitch in micrometres */
  float ypixsz;
  NxResolution res[16];
} NxModel;
typedef struct NxModelV1 {
  const nx_wchar* name;
  uint32_t flag; /* low 32 bits of the model flags */
  uint32_t maxspeed;
  uint32_t preview;
  uint32_t still;
  NxResolution res[16];
} NxModelV1;
/* Records whose layouts belong to their camera families. */
typedef struct NxSelfTrigger NxSelfTrigger;
typedef struct NxFocusMotor NxFocusMotor;
typedef struct NxLensInfo NxLensInfo;

typedef struct NxRect {
  int32_t left, top, right, bottom;
} NxRect;
NX_STATIC_ASSERT(sizeof(NxRect) == 16, "NxRect is 16 bytes");

/* One enumerated device. Callers pass arrays of 128. */
typedef struct NxCamDevice {
  nx_wchar displayname[64];
  nx_wchar id[64]; /* what Nerilux_Open takes */
  const NxModel* model;
} NxCamDevice;
NX_STATIC_ASSERT(sizeof(NxCamDevice) == 264, "NxCamDevice is 264 bytes");

typedef struct NxCamDeviceV1 {
  nx_wchar displayname[64];
  nx_wchar id[64];
  const NxModelV1* model;
} NxCamDeviceV1;
NX_STATIC_ASSERT(sizeof(NxCamDeviceV1) == 264, "NxCamDeviceV1 is 264 bytes");

/* Frame information; the shorter forms are prefixes of the full record. */
typedef struct NxFrameInfoV2 {
  uint32_t width;
  uint32_t height;
  uint32_t flag; /* validity bits of the fields below (NX_FRAMEINFO_FLAG_*) */
  uint32_t seq;
  uint64_t timestamp; /* microseconds */
} NxFrameInfoV2;
NX_STATIC_ASSERT(sizeof(NxFrameInfoV2) == 24, "NxFrameInfoV2 is 24 bytes");

typedef struct NxFrameInfoV3 {
  uint32_t width;
  uint32_t height;
  uint32_t flag;
  uint32_t seq;
  uint64_t timestamp;
  uint32_t devWord;
  uint32_t expoTime; /* microseconds */
  uint16_t expoGain;
  uint16_t devHalf;
  uint32_t reserved;
} NxFrameInfoV3;
NX_STATIC_ASSERT(sizeof(NxFrameInfoV3) == 40, "NxFrameInfoV3 is 40 bytes");

typedef struct NxFrameInfoV4 {
  uint32_t width;
  uint32_t height;
  uint32_t flag;
  uint32_t seq;
  uint64_t timestamp;
  uint32_t devWord;
  uint32_t expoTime;
  uint16_t expoGain;
  uint16_t devHalf;
  uint32_t reserved1[2];
  uint32_t lum;
  uint64_t fv;
  uint64_t devLong;
  uint32_t devValueA;
  uint32_t devValueB;
  uint64_t utcstart;
  uint64_t utcend;
  int32_t longitude; /* millionths of a degree, west negative */
  int32_t latitude;  /* millionths of a degree, south negative */
  int32_t altitude;
  uint16_t satellite;
  uint16_t reserved2;
} NxFrameInfoV4;
NX_STATIC_ASSERT(sizeof(NxFrameInfoV4) == 104, "NxFrameInfoV4 is 104 bytes");

/* The whole record, as DllPullImageExt and the fourth push form hand it out. */
typedef struct NxFrameInfo {
  NxFrameInfoV4 v4;
  uint32_t reserved[2];
} NxFrameInfo;
NX_STATIC_ASSERT(sizeof(NxFrameInfo) == 112, "NxFrameInfo is 112 bytes");

#define NX_FRAMEINFO_FLAG_SEQ 0x1
#define NX_FRAMEINFO_FLAG_TIMESTAMP 0x2
#define NX_FRAMEINFO_FLAG_EXPOTIME 0x4
#define NX_FRAMEINFO_FLAG_EXPOGAIN 0x8
#define NX_FRAMEINFO_FLAG_DEVHALF 0x10
#define NX_FRAMEINFO_FLAG_DEVWORD 0x20
#define NX_FRAMEINFO_FLAG_GPS 0x40
#define NX_FRAMEINFO_FLAG_FOCUS 0x80
#define NX_FRAMEINFO_FLAG_DEVSTATS 0x100
#define NX_FRAMEINFO_FLAG_STILL 0x8000

/* The header of the first push form (Windows BITMAPINFOHEADER layout). */
typedef struct NxBitmapHeader {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;
  uint16_t biPlanes;
  uint16_t biBitCount;
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
} NxBitmapHeader;
NX_STATIC_ASSERT(sizeof(NxBitmapHeader) == 40, "NxBitmapHeader is 40 bytes");

/* A window handle: the host's poster of window messages. */
typedef struct NxPoster {
  void (*post)(void* self, uint32_t msg, uintptr_t wparam, intptr_t lparam);
} NxPoster;

/* ------------------------------------------------------------------------
 * Callbacks; ctx is the context the host gave beside each.
 */
typedef void (*NxEventCallback)(uint32_t event, void* ctx);
typedef void (*NxEventCallbackExt)(uint32_t event, const void* data, uint32_t length, void* ctx);
typedef void (*NxDataCallbackV1)(const void* data, const NxBitmapHeader* header, int32_t still, void* ctx);
typedef void (*NxDataCallbackV2)(const void* data, const NxFrameInfoV2* info, int32_t still, void* ctx);
typedef void (*NxDataCallbackV4)(const void* data, const NxFrameInfo* info, int32_t still, void* ctx);
typedef void (*NxExpoCallback)(void* ctx);
typedef void (*NxChromeCallback)(void* ctx);
typedef void (*NxHistogramCallback)(const float* histY, const float* histR, const float* histG, const float* histB,
                                    void* ctx);
/* The full-depth histogram of each frame: 2^d counters per channel (one
 * channel for a grey frame; red, green, blue otherwise), valid during the
 * call; depth is d, with 0x8000 added for a grey frame. */
typedef void (*NxHistogramCallbackV2)(const uint32_t* counts, uint32_t depth, void* ctx);
/* Replaces the library's demosaic: the raw frame (the FourCC of its Bayer
 * order, or "YYYY" for a grey frame), width x height samples of the given
 * bit depth, to be written into out as the output image. */
typedef void (*NxDemosaicCallback)(uint32_t fourcc, int32_t width, int32_t height, const void* raw, void* out,
                                   uint8_t depth, void* ctx);
/* Called at fixed points of a frame's processing: stage 'F' on entry, 'B'
 * after the corrections, 'D' before demosaicing or the grey output; still
 * is 1 for a still; fourcc is "YYYY" (0x59595959); data is the frame at
 * that point, of the given pixel format. */
typedef void (*NxProcessCallback)(uint8_t stage, uint8_t still, uint32_t fourcc, int32_t width, int32_t height,
                                  const void* data, uint8_t format, void* ctx);
typedef void (*NxTempTintCallback)(int32_t temp, int32_t tint, void* ctx);
typedef void (*NxWhiteBalanceCallback)(const int32_t gain[3], void* ctx);
typedef void (*NxBlackBalanceCallback)(const uint16_t level[3], void* ctx);
typedef void (*NxHotplugCallback)(void* ctx);
typedef void (*NxProgressCallback)(int32_t percent, void* ctx);

/* ------------------------------------------------------------------------
 * Library identity, trace log and conversions (no camera)
 */
NERILUX_API const char* DllPrefix(void);
NERILUX_API const char* DllVersion(void);
NERILUX_API const nx_wchar* Nerilux_Version(void);
NERILUX_API const nx_wchar* DllCamName(void);
NERILUX_API const nx_wchar* DllMmgrName(void);
NERILUX_API const nx_wchar* DllCompany(void);
NERILUX_API void DllAppName(const char* name);
NERILUX_API HRESULT Nerilux_log_File(const nx_wchar* path);
NERILUX_API HRESULT Nerilux_log_Level(int32_t level);
/* The global flag word: value OR (flags AND NOT mask); returns 0. */
NERILUX_API uint32_t DllputPrivateFlag(uint32_t value, uint32_t mask);
NERILUX_API uint32_t DllgetPrivateFlag(void);
NERILUX_API const char* Nerilux_get_PixelFormatName(int32_t format);
NERILUX_API HRESULT Nerilux_get_ProcessMode(HNerilux h, int32_t* mode);
NERILUX_API HRESULT Nerilux_put_ProcessMode(HNerilux h, int32_t mode);
NERILUX_API HRESULT DllGetDefAE(int32_t* time, int16_t* gain);
NERILUX_API int32_t DllAfStep(void);
NERILUX_API const char* DllLensName(uint16_t lens);
NERILUX_API const NxModel* Nerilux_get_Model(uint16_t vid, uint16_t pid);
NERILUX_API const NxModel* const* Nerilux_all_Model(void);
NERILUX_API HRESULT Nerilux_Gain2TempTint(const int32_t gain[3], int32_t* temp, int32_t* tint);
// Answers the green gain it wrote (not a result code), E_POINTER for a null array.
NERILUX_API HRESULT Nerilux_TempTint2Gain(int32_t temp, int32_t tint, int32_t gain[3]);
NERILUX_API double Nerilux_calc_ClarityFactor(const void* image, int32_t bits, uint32_t width, uint32_t height);
NERILUX_API double Nerilux_calc_ClarityFactorV2(const void* image, int32_t bits, uint32_t width, uint32_t height,
                                                uint32_t left, uint32_t top, uint32_t rectWidth, uint32_t rectHeight);
NERILUX_API void Nerilux_deBayerV2(uint32_t fourcc, int32_t width, int32_t height, const void* input, void* output,
                                   uint8_t inBits, uint8_t outBits);
NERILUX_API void Nerilux_deBayer(uint32_t fourcc, int32_t width, int32_t height, const void* input, void* output,
                                 uint8_t inBits);
/* Grey-world balance of a caller's bottom-up BGR image: 0 balanced, 1 unchanged. */
NERILUX_API int32_t DllAwbOnce(uint8_t* data, int32_t width, int32_t height, int32_t left, int32_t top, int32_t right,
                               int32_t bottom, int32_t bits);
NERILUX_API HRESULT DllReadPtr(HNerilux h, const char* key, uint32_t size, void* value);
NERILUX_API HRESULT DllWritePtr(HNerilux h, const char* key, uint32_t size, const void* value);

/* ------------------------------------------------------------------------
 * Enumeration and open. The enumerations return the number of records and
 * write at most 128; a null array returns only the count.
 */
NERILUX_API uint32_t Nerilux_EnumV2(NxCamDevice* list);
NERILUX_API uint32_t DllEnumV2(NxCamDevice* list);
NERILUX_API uint32_t Nerilux_Enum(NxCamDeviceV1* list);
NERILUX_API uint32_t Nerilux_EnumWithName(NxCamDevice* list);
NERILUX_API uint32_t DllEnumCamera(NxCamDevice* list);
NERILUX_API HNerilux Nerilux_Open(const nx_wchar* text);
NERILUX_API HNerilux DllOpen(const nx_wchar* text);
NERILUX_API HNerilux Nerilux_OpenByIndex(uint32_t index);
NERILUX_API void Nerilux_Close(HNerilux h);

/* ------------------------------------------------------------------------
 * Transports and devices without a handle
 */
NERILUX_API HRESULT Nerilux_GigeEnable(NxHotplugCallback fn, void* ctx);
NERILUX_API HRESULT DllGigeEnable(NxHotplugCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_PciEnable(NxHotplugCallback fn, void* ctx);
NERILUX_API HRESULT DllInitPci(NxHotplugCallback fn, void* ctx);
/* GenTL producers: `paths` holds the producer files one after another, each
 * ended by a zero, the list ended by an empty text; null: the known producer
 * files in the folders of GENICAM_GENTL64_PATH. Only the first call starts. */
NERILUX_API HRESULT Nerilux_CtiEnable(NxHotplugCallback fn, void* ctx, const nx_wchar* paths);
NERILUX_API HRESULT DllInitCti(const nx_wchar* paths, NxHotplugCallback fn, void* ctx);
NERILUX_API HRESULT DllGigeWriteId(const nx_wchar* id, const char* kind, uint32_t length, const void* record);
NERILUX_API HRESULT DllGigeReadId(const nx_wchar* id, const char* kind, uint32_t length, void* buffer);
NERILUX_API HRESULT Nerilux_Replug(const nx_wchar* id);
NERILUX_API HRESULT DllReplug(const nx_wchar* id);
NERILUX_API HRESULT Nerilux_Enable(const nx_wchar* id, int32_t enable);
/* One text per parent node of the camera's device node, nearest first, into
 * the caller's buffers: `texts` ends at a null entry and each buffer holds
 * NX_STACK_TEXT_CHARS wide characters (a longer text is cut). */
#define NX_STACK_TEXT_CHARS 1024
NERILUX_API void DllDumpStack(const nx_wchar* id, nx_wchar** texts);
NERILUX_API HRESULT Nerilux_put_Name(const nx_wchar* id, const char* name);
NERILUX_API HRESULT DllputName(const nx_wchar* id, const char* name);
NERILUX_API HRESULT Nerilux_get_Name(const nx_wchar* id, char* name);
NERILUX_API HRESULT DllgetName(const nx_wchar* id, char* name);
/* The name buffer of Nerilux_get_Name holds NX_NAME_CHARS bytes. */
#define NX_NAME_CHARS 64
/* A package whose model list is "*" fits only with ";force" among the
 * identifier's parameters. The package digest guards against damage, not
 * against a package from someone else. */
NERILUX_API HRESULT Nerilux_Update(const nx_wchar* id, const nx_wchar* path, NxProgressCallback fn, void* ctx);
/* The guide port of the first guide camera or adapter. */
NERILUX_API int32_t DllST4Connect(int32_t connect);
NERILUX_API void DllST4PlusGuide(uint32_t direction, uint32_t duration);
NERILUX_API int32_t DllST4PlusGuideState(void);

/* ------------------------------------------------------------------------
 * Streaming
 */
NERILUX_API HRESULT Nerilux_StartPushMode(HNerilux h, NxDataCallbackV1 fn, void* ctx);
NERILUX_API HRESULT Nerilux_StartPushModeV2(HNerilux h, NxDataCallbackV2 fn, void* ctx);
NERILUX_API HRESULT Nerilux_StartPushModeV3(HNerilux h, NxDataCallbackV2 fn, void* ctx, NxEventCallback eventFn,
                                            void* eventCtx);
NERILUX_API HRESULT Nerilux_StartPushModeV4(HNerilux h, NxDataCallbackV4 fn, void* ctx, NxEventCallback eventFn,
                                            void* eventCtx);
NERILUX_API HRESULT Nerilux_StartPullModeWithCallback(HNerilux h, NxEventCallback fn, void* ctx);
NERILUX_API HRESULT DllStartPullModeWithCallback(HNerilux h, NxEventCallback fn, void* ctx);
NERILUX_API HRESULT DllStartPullModeWithCallbackExt(HNerilux h, NxEventCallbackExt fn, void* ctx);
NERILUX_API HRESULT Nerilux_StartPullModeWithWndMsg(HNerilux h, NxPoster* window, uint32_t msg);
NERILUX_API HRESULT Nerilux_Stop(HNerilux h);
NERILUX_API HRESULT Nerilux_Pause(HNerilux h, int32_t pause);
NERILUX_API HRESULT Nerilux_Snap(HNerilux h, uint32_t res);
NERILUX_API HRESULT Nerilux_SnapN(HNerilux h, uint32_t res, uint32_t count);
NERILUX_API HRESULT Nerilux_SnapR(HNerilux h, uint32_t res, uint32_t count);
NERILUX_API HRESULT Nerilux_Trigger(HNerilux h, uint16_t count);
NERILUX_API HRESULT Nerilux_TriggerSync(HNerilux h, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV3* info);
NERILUX_API HRESULT Nerilux_TriggerSyncV4(HNerilux h, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                                          NxFrameInfoV4* info);
NERILUX_API HRESULT Nerilux_Flush(HNerilux h);

/* Pulls. A null buffer asks only for the next frame's size or information. */
NERILUX_API HRESULT Nerilux_PullImage(HNerilux h, void* buffer, int32_t bits, uint32_t* width, uint32_t* height);
NERILUX_API HRESULT Nerilux_PullImageWithRowPitch(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                  uint32_t* width, uint32_t* height);
NERILUX_API HRESULT Nerilux_PullStillImage(HNerilux h, void* buffer, int32_t bits, uint32_t* width, uint32_t* height);
NERILUX_API HRESULT Nerilux_PullStillImageWithRowPitch(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                       uint32_t* width, uint32_t* height);
NERILUX_API HRESULT Nerilux_PullImageV2(HNerilux h, void* buffer, int32_t bits, NxFrameInfoV2* info);
NERILUX_API HRESULT Nerilux_PullImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                    NxFrameInfoV2* info);
NERILUX_API HRESULT DllPullImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                               NxFrameInfoV2* info);
NERILUX_API HRESULT Nerilux_PullStillImageV2(HNerilux h, void* buffer, int32_t bits, NxFrameInfoV2* info);
NERILUX_API HRESULT Nerilux_PullStillImageWithRowPitchV2(HNerilux h, void* buffer, int32_t bits, int32_t rowPitch,
                                                         NxFrameInfoV2* info);
NERILUX_API HRESULT Nerilux_PullImageV3(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV3* info);
NERILUX_API HRESULT DllPullImageV3(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                   NxFrameInfoV3* info);
NERILUX_API HRESULT Nerilux_WaitImageV3(HNerilux h, uint32_t wait, void* buffer, int32_t still, int32_t bits,
                                        int32_t rowPitch, NxFrameInfoV3* info);
NERILUX_API HRESULT Nerilux_PullImageV4(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                        NxFrameInfoV4* info);
NERILUX_API HRESULT DllPullImageV4(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                   NxFrameInfoV4* info);
NERILUX_API HRESULT Nerilux_WaitImageV4(HNerilux h, uint32_t wait, void* buffer, int32_t still, int32_t bits,
                                        int32_t rowPitch, NxFrameInfoV4* info);
NERILUX_API HRESULT DllPullImageExt(HNerilux h, void* buffer, int32_t still, int32_t bits, int32_t rowPitch,
                                    NxFrameInfo* info);

/* ------------------------------------------------------------------------
 * Settings
 */
NERILUX_API HRESULT Nerilux_put_Size(HNerilux h, uint32_t width, uint32_t height);
NERILUX_API HRESULT Nerilux_get_Size(HNerilux h, int32_t* width, int32_t* height);
NERILUX_API HRESULT Nerilux_put_eSize(HNerilux h, uint32_t res);
NERILUX_API HRESULT Nerilux_get_eSize(HNerilux h, uint32_t* res);
NERILUX_API HRESULT Nerilux_get_FinalSize(HNerilux h, int32_t* width, int32_t* height);
NERILUX_API HRESULT Nerilux_get_ResolutionNumber(HNerilux h);
NERILUX_API HRESULT Nerilux_get_Resolution(HNerilux h, uint32_t index, int32_t* width, int32_t* height);
NERILUX_API HRESULT Nerilux_get_ResolutionRatio(HNerilux h, uint32_t index, int32_t* numerator, int32_t* denominator);
NERILUX_API HRESULT Nerilux_get_Field(HNerilux h);
NERILUX_API HRESULT Nerilux_get_PixelSize(HNerilux h, uint32_t index, float* x, float* y);
NERILUX_API HRESULT Nerilux_get_RawFormat(HNerilux h, uint32_t* fourCC, uint32_t* bitsPerPixel);
NERILUX_API HRESULT Nerilux_get_PixelFormatSupport(HNerilux h, int8_t index, int32_t* format);
NERILUX_API HRESULT Nerilux_get_MaxBitDepth(HNerilux h);
NERILUX_API HRESULT Nerilux_get_MonoMode(HNerilux h);
NERILUX_API HRESULT Nerilux_put_Option(HNerilux h, uint32_t option, int32_t value);
NERILUX_API HRESULT Nerilux_get_Option(HNerilux h, uint32_t option, int32_t* value);
NERILUX_API HRESULT DllIspEnable(HNerilux h, int32_t value);

NERILUX_API HRESULT Nerilux_put_ExpoCallback(HNerilux h, NxExpoCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_put_AutoExpoEnable(HNerilux h, int32_t mode);
NERILUX_API HRESULT Nerilux_get_AutoExpoEnable(HNerilux h, int32_t* mode);
NERILUX_API HRESULT Nerilux_put_AutoExpoTarget(HNerilux h, uint16_t target);
NERILUX_API HRESULT Nerilux_get_AutoExpoTarget(HNerilux h, uint16_t* target);
NERILUX_API HRESULT Nerilux_put_ExpoTime(HNerilux h, uint32_t time);
NERILUX_API HRESULT Nerilux_get_ExpoTime(HNerilux h, uint32_t* time);
NERILUX_API HRESULT Nerilux_get_RealExpoTime(HNerilux h, uint32_t* time);
NERILUX_API HRESULT Nerilux_get_ExpTimeRange(HNerilux h, uint32_t* min, uint32_t* max, uint32_t* def);
NERILUX_API HRESULT Nerilux_put_ExpoAGain(HNerilux h, uint16_t gain);
NERILUX_API HRESULT Nerilux_get_ExpoAGain(HNerilux h, uint16_t* gain);
NERILUX_API HRESULT Nerilux_get_ExpoAGainRange(HNerilux h, uint16_t* min, uint16_t* max, uint16_t* def);
NERILUX_API HRESULT Nerilux_put_MaxAutoExpoTimeAGain(HNerilux h, uint32_t time, uint16_t gain);
NERILUX_API HRESULT Nerilux_get_MaxAutoExpoTimeAGain(HNerilux h, uint32_t* time, uint16_t* gain);
NERILUX_API HRESULT Nerilux_put_MinAutoExpoTimeAGain(HNerilux h, uint32_t time, uint16_t gain);
NERILUX_API HRESULT Nerilux_get_MinAutoExpoTimeAGain(HNerilux h, uint32_t* time, uint16_t* gain);
NERILUX_API HRESULT Nerilux_put_AutoExpoRange(HNerilux h, uint32_t maxTime, uint32_t minTime, uint16_t maxGain,
                                              uint16_t minGain);
NERILUX_API HRESULT Nerilux_get_AutoExpoRange(HNerilux h, uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain,
                                              uint16_t* minGain);
NERILUX_API HRESULT Nerilux_put_AEAuxRect(HNerilux h, const NxRect* rect);
NERILUX_API HRESULT Nerilux_get_AEAuxRect(HNerilux h, NxRect* rect);
NERILUX_API HRESULT Nerilux_put_AWBAuxRect(HNerilux h, const NxRect* rect);
NERILUX_API HRESULT Nerilux_get_AWBAuxRect(HNerilux h, NxRect* rect);
NERILUX_API HRESULT Nerilux_put_ABBAuxRect(HNerilux h, const NxRect* rect);
NERILUX_API HRESULT Nerilux_get_ABBAuxRect(HNerilux h, NxRect* rect);
NERILUX_API HRESULT Nerilux_GetHistogram(HNerilux h, NxHistogramCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_GetHistogramV2(HNerilux h, NxHistogramCallbackV2 fn, void* ctx);

NERILUX_API HRESULT Nerilux_put_Hue(HNerilux h, int32_t hue);
NERILUX_API HRESULT Nerilux_get_Hue(HNerilux h, int32_t* hue);
NERILUX_API HRESULT Nerilux_put_Saturation(HNerilux h, int32_t saturation);
NERILUX_API HRESULT Nerilux_get_Saturation(HNerilux h, int32_t* saturation);
NERILUX_API HRESULT Nerilux_put_Brightness(HNerilux h, int32_t brightness);
NERILUX_API HRESULT Nerilux_get_Brightness(HNerilux h, int32_t* brightness);
NERILUX_API HRESULT Nerilux_put_Contrast(HNerilux h, int32_t contrast);
NERILUX_API HRESULT Nerilux_get_Contrast(HNerilux h, int32_t* contrast);
NERILUX_API HRESULT Nerilux_put_Gamma(HNerilux h, int32_t gamma);
NERILUX_API HRESULT Nerilux_get_Gamma(HNerilux h, int32_t* gamma);
NERILUX_API HRESULT Nerilux_put_Chrome(HNerilux h, int32_t mono);
NERILUX_API HRESULT Nerilux_get_Chrome(HNerilux h, int32_t* mono);
NERILUX_API HRESULT Nerilux_put_ChromeCallback(HNerilux h, NxChromeCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_put_VFlip(HNerilux h, int32_t flip);
NERILUX_API HRESULT Nerilux_get_VFlip(HNerilux h, int32_t* flip);
NERILUX_API HRESULT Nerilux_put_HFlip(HNerilux h, int32_t flip);
NERILUX_API HRESULT Nerilux_get_HFlip(HNerilux h, int32_t* flip);
NERILUX_API HRESULT Nerilux_put_Negative(HNerilux h, int32_t negative);
NERILUX_API HRESULT Nerilux_get_Negative(HNerilux h, int32_t* negative);
NERILUX_API HRESULT Nerilux_put_Speed(HNerilux h, uint16_t level);
NERILUX_API HRESULT Nerilux_get_Speed(HNerilux h, uint16_t* level);
NERILUX_API HRESULT Nerilux_get_MaxSpeed(HNerilux h);
NERILUX_API HRESULT Nerilux_get_FanMaxSpeed(HNerilux h);
NERILUX_API HRESULT Nerilux_put_HZ(HNerilux h, int32_t frequency);
NERILUX_API HRESULT Nerilux_get_HZ(HNerilux h, int32_t* frequency);
NERILUX_API HRESULT Nerilux_put_Mode(HNerilux h, int32_t skip);
NERILUX_API HRESULT Nerilux_get_Mode(HNerilux h, int32_t* skip);
NERILUX_API HRESULT Nerilux_put_RealTime(HNerilux h, int32_t mode);
NERILUX_API HRESULT Nerilux_get_RealTime(HNerilux h, int32_t* mode);
NERILUX_API HRESULT Nerilux_put_TempTint(HNerilux h, int32_t temp, int32_t tint);
NERILUX_API HRESULT Nerilux_get_TempTint(HNerilux h, int32_t* temp, int32_t* tint);
NERILUX_API HRESULT Nerilux_put_WhiteBalanceGain(HNerilux h, const int32_t gain[3]);
NERILUX_API HRESULT Nerilux_get_WhiteBalanceGain(HNerilux h, int32_t gain[3]);
NERILUX_API HRESULT Nerilux_put_BlackBalance(HNerilux h, const uint16_t level[3]);
NERILUX_API HRESULT Nerilux_get_BlackBalance(HNerilux h, uint16_t level[3]);
NERILUX_API HRESULT Nerilux_put_InitWBGain(HNerilux h, const uint16_t gain[3]);
NERILUX_API HRESULT Nerilux_put_ColorMatrix(HNerilux h, const double matrix[9]);
NERILUX_API HRESULT Nerilux_put_Linear(HNerilux h, const uint8_t* v8, const uint16_t* v16);
NERILUX_API HRESULT Nerilux_put_Curve(HNerilux h, const uint8_t* v8, const uint16_t* v16);
NERILUX_API HRESULT Nerilux_put_LevelRange(HNerilux h, const uint16_t low[4], const uint16_t high[4]);
NERILUX_API HRESULT Nerilux_get_LevelRange(HNerilux h, uint16_t low[4], uint16_t high[4]);
NERILUX_API HRESULT Nerilux_put_LevelRangeV2(HNerilux h, uint16_t mode, const NxRect* roi, const uint16_t low[4],
                                             const uint16_t high[4]);
NERILUX_API HRESULT Nerilux_get_LevelRangeV2(HNerilux h, uint16_t* mode, NxRect* roi, uint16_t low[4],
                                             uint16_t high[4]);
NERILUX_API HRESULT Nerilux_put_VignetEnable(HNerilux h, int32_t enable);
NERILUX_API HRESULT Nerilux_get_VignetEnable(HNerilux h, int32_t* enable);
NERILUX_API HRESULT Nerilux_put_VignetAmountInt(HNerilux h, int32_t amount);
NERILUX_API HRESULT Nerilux_get_VignetAmountInt(HNerilux h, int32_t* amount);
NERILUX_API HRESULT Nerilux_put_VignetMidPointInt(HNerilux h, int32_t midpoint);
NERILUX_API HRESULT Nerilux_get_VignetMidPointInt(HNerilux h, int32_t* midpoint);
NERILUX_API HRESULT Nerilux_put_Temperature(HNerilux h, int16_t temperature);
NERILUX_API HRESULT Nerilux_get_Temperature(HNerilux h, int16_t* temperature);
NERILUX_API HRESULT Nerilux_put_XY(HNerilux h, int32_t x, int32_t y);
NERILUX_API HRESULT Nerilux_put_Roi(HNerilux h, uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight);
NERILUX_API HRESULT Nerilux_get_Roi(HNerilux h, uint32_t* xOffset, uint32_t* yOffset, uint32_t* xWidth,
                                    uint32_t* yHeight);
NERILUX_API HRESULT Nerilux_put_RoiN(HNerilux h, const uint32_t* xOffset, const uint32_t* yOffset,
                                     const uint32_t* xWidth, const uint32_t* yHeight, uint32_t num);
NERILUX_API HRESULT Nerilux_put_RoiMode(HNerilux h, int32_t mode, uint32_t a, uint32_t b);
NERILUX_API HRESULT Nerilux_get_RoiMode(HNerilux h, int32_t* mode, uint32_t* a, uint32_t* b);
NERILUX_API HRESULT Nerilux_put_Binning(HNerilux h, const char* value, const char* method);
NERILUX_API HRESULT Nerilux_get_Binning(HNerilux h, const char** value, const char** method);
NERILUX_API HRESULT Nerilux_get_BinningNumber(HNerilux h);
NERILUX_API HRESULT Nerilux_get_BinningValue(HNerilux h, uint32_t index, const char** value);
NERILUX_API HRESULT Nerilux_get_BinningMethod(HNerilux h, uint32_t index, const char** method);
NERILUX_API HRESULT Nerilux_put_SelfTrigger(HNerilux h, const NxSelfTrigger* record);
NERILUX_API HRESULT Nerilux_get_SelfTrigger(HNerilux h, NxSelfTrigger* record);
NERILUX_API HRESULT Nerilux_put_Demosaic(HNerilux h, NxDemosaicCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_put_Process(HNerilux h, NxProcessCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_put_LEDState(HNerilux h, uint16_t led, uint16_t state, uint16_t period);
NERILUX_API HRESULT Nerilux_get_FrameRate(HNerilux h, uint32_t* frames, uint32_t* time, uint32_t* total);
NERILUX_API HRESULT Nerilux_get_FocusMotor(HNerilux h, NxFocusMotor* record);
NERILUX_API const NxModel* Nerilux_query_Model(HNerilux h);
NERILUX_API HRESULT Nerilux_query_Name(HNerilux h, char* name);
NERILUX_API HRESULT Nerilux_set_Name(HNerilux h, const char* name);
NERILUX_API HRESULT Nerilux_export_Cfg(HNerilux h, const char* text);

/* Auto focus and lens. */
NERILUX_API HRESULT Nerilux_put_AFMode(HNerilux h, uint32_t mode, int32_t fixedWindow, uint32_t nearLimit,
                                       uint32_t farLimit);
NERILUX_API HRESULT Nerilux_put_AFRoi(HNerilux h, uint32_t xOffset, uint32_t yOffset, uint32_t xWidth,
                                      uint32_t yHeight);
NERILUX_API HRESULT Nerilux_get_AFRoi(HNerilux h, int32_t* xOffset, int32_t* yOffset, int32_t* xWidth,
                                      int32_t* yHeight);
NERILUX_API HRESULT Nerilux_put_AFAperture(HNerilux h, int32_t aperture);
NERILUX_API HRESULT Nerilux_put_AFFMPos(HNerilux h, int32_t position);
NERILUX_API HRESULT Nerilux_get_AFState(HNerilux h, int32_t* mode, int32_t* state1, int32_t* state2);
NERILUX_API HRESULT Nerilux_get_LensInfo(HNerilux h, NxLensInfo* info);
NERILUX_API HRESULT Nerilux_AAF(HNerilux h, int32_t action, int32_t value, void* data);

/* ------------------------------------------------------------------------
 * One-push operations and correction files
 */
NERILUX_API HRESULT Nerilux_AwbOnce(HNerilux h, NxTempTintCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_AwbOnePush(HNerilux h, NxTempTintCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_put_TempTintInit(HNerilux h, NxTempTintCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_AwbInit(HNerilux h, NxWhiteBalanceCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_AbbOnce(HNerilux h, NxBlackBalanceCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_AbbOnePush(HNerilux h, NxBlackBalanceCallback fn, void* ctx);
NERILUX_API HRESULT Nerilux_LevelRangeAuto(HNerilux h);
NERILUX_API HRESULT Nerilux_FfcOnce(HNerilux h);
NERILUX_API HRESULT Nerilux_FfcOnePush(HNerilux h);
NERILUX_API HRESULT Nerilux_DfcOnce(HNerilux h);
NERILUX_API HRESULT Nerilux_DfcOnePush(HNerilux h);
NERILUX_API HRESULT Nerilux_FpncOnce(HNerilux h);
NERILUX_API HRESULT Nerilux_FfcImport(HNerilux h, const nx_wchar* path);
NERILUX_API HRESULT Nerilux_DfcImport(HNerilux h, const nx_wchar* path);
NERILUX_API HRESULT Nerilux_FpncImport(HNerilux h, const nx_wchar* path);
NERILUX_API HRESULT Nerilux_FfcExport(HNerilux h, const nx_wchar* path);
NERILUX_API HRESULT Nerilux_DfcExport(HNerilux h, const nx_wchar* path);
NERILUX_API HRESULT Nerilux_FpncExport(HNerilux h, const nx_wchar* path);

/* ------------------------------------------------------------------------
 * Device input and output
 */
NERILUX_API HRESULT Nerilux_read_EEPROM(HNerilux h, int32_t address, uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_write_EEPROM(HNerilux h, int32_t address, const uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_read_UART(HNerilux h, uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_write_UART(HNerilux h, const uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_read_Pipe(HNerilux h, uint32_t pipe, void* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_write_Pipe(HNerilux h, uint32_t pipe, const void* buffer, uint32_t length);
NERILUX_API HRESULT Nerilux_feed_Pipe(HNerilux h, uint32_t pipe);
NERILUX_API HRESULT Nerilux_IoControl(HNerilux h, uint32_t line, uint32_t code, int32_t value, int32_t* out);
NERILUX_API HRESULT Nerilux_rwc_Flash(HNerilux h, uint32_t action, uint32_t address, uint32_t length, void* data);
NERILUX_API HRESULT DllRwcFlash(HNerilux h, uint32_t action, uint32_t address, uint32_t length, void* data);
NERILUX_API HRESULT DllVenReq(HNerilux h, uint32_t mask, uint8_t request, uint8_t direction, uint16_t index,
                              uint16_t value, void* data, uint32_t length, uint32_t* transferred);
NERILUX_API HRESULT DllRdEEPROM(HNerilux h, uint32_t address, uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT DllWrEEPROM(HNerilux h, uint32_t address, const uint8_t* buffer, uint32_t length);
NERILUX_API HRESULT DllResetDefect(HNerilux h);
NERILUX_API HRESULT DllSetHwEvent(HNerilux h, uint32_t port, int32_t enable, uint32_t value);
NERILUX_API HRESULT DllWriteFlashBlock(HNerilux h, int32_t noVerify, uint32_t zone, const void* data, uint32_t length,
                                       uint32_t address, uint32_t blockSize);

/* ------------------------------------------------------------------------
 * Secondary interfaces: NX_E_NOTIMPL when the camera lacks the interface
 */
NERILUX_API HRESULT Nerilux_get_StillResolutionNumber(HNerilux h);
NERILUX_API HRESULT Nerilux_get_StillResolution(HNerilux h, uint32_t index, int32_t* width, int32_t* height);
NERILUX_API HRESULT Nerilux_get_SerialNumber(HNerilux h, char* sn);
NERILUX_API HRESULT Nerilux_get_FwVersion(HNerilux h, char* version);
NERILUX_API HRESULT Nerilux_get_HwVersion(HNerilux h, char* version);
NERILUX_API HRESULT Nerilux_get_ProductionDate(HNerilux h, char* date);
NERILUX_API HRESULT Nerilux_get_FpgaVersion(HNerilux h, char* version);
NERILUX_API HRESULT Nerilux_get_Revision(HNerilux h, uint16_t* revision);
NERILUX_API HRESULT Nerilux_ST4PlusGuide(HNerilux h, uint32_t direction, uint32_t duration);
NERILUX_API HRESULT HandleST4PlusGuide(HNerilux h, uint32_t direction, uint32_t duration);
NERILUX_API HRESULT Nerilux_ST4PlusGuideState(HNerilux h);
NERILUX_API HRESULT HandleST4PlusGuideState(HNerilux h);

#ifdef __cplusplus
}
#endif

#endif /* NERILUX_H */
