// CUsb: the USB transport below every USB camera model and accessory. It
// opens the device through WinUSB (device-interface paths) or the maker's
// kernel driver (index-product paths), sends vendor requests, and reads
// frames as overlapped block reads.
#pragma once

#include <cstdint>
#include <vector>

#include "device/cam.h"
#include "host/overlapped.h"
#include "host/usb.h"
#include "usb/grab_plan.h"
#include "usb/venreq.h"

namespace vantrel {

constexpr uint32_t kMaxRequestSlots = 26;

// What one frame read ends with.
enum class GrabResult : int {
  kNoPacket = -3,    // no block within the no-packet time-out (video mode)
  kDeviceGone = -2,  // the device went away
  kFailed = -1,      // the read failed
  kNoFrame = 0,      // stopped, timed out or given up: no frame this time
  kFrame = 1,        // a whole frame
};

constexpr size_t kUsbPathChars = 260;

class CUsb : public Cam {
 public:
  // Family slots that CUsb answers.
  // The region of interest: the model's window writers (WriteRoi, WriteRoiN)
  // program it, then the host hears of it (event 11).
  HRESULT bWriteRoi(const RECT* rects, uint32_t count, const RECT* bounding) override;  // 1
  HRESULT bWriteRoi(const RECT* rect) override;                                         // 2
  // The stored region (or regions) sent again through the model's writers
  // after a readout-mode change.
  HRESULT RewriteRoi();
  bool IsOpened() override;
  HRESULT DeviceReset() override;
  HRESULT IspEn(bool on) override;
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override;
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override;
  HRESULT GetWord2B(uint16_t* word) override;
  HRESULT Pause(bool pause) override;
  HRESULT DdrFlush() override;
  HRESULT FeedPipe(uint32_t count) override;
  HRESULT ReadPipe(uint32_t pipe, void* buffer, uint32_t length, void* cancelEvent) override;
  HRESULT WritePipe(uint32_t pipe, const void* data, uint32_t length) override;
  HRESULT WriteUART(const uint8_t* data, uint32_t length) override;
  HRESULT ReadUART(uint8_t* buffer, uint32_t length) override;
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t duration) override;
  HRESULT ST4PlusGuideState() override;
  HRESULT ReadDefect(uint32_t count, void* buffer) override;
  HRESULT ReadDefect(std::vector<uint8_t>& record) override;
  HRESULT WriteDefect(uint32_t count, const void* buffer) override;
  // The on-board image processor's settings (cusb_isp.cpp): white-balance
  // gains, colour matrix, the statistics rectangles {x, width, y, height}
  // and the tone table, on the boards that have the processor (model flag
  // 0x40000; the exposure rectangle also on those of packed raw samples);
  // the others answer E_NOTIMPL. The board has no black balance: those two
  // answer E_NOTIMPL. Boards that take their tone table otherwise replace
  // IspSetGamma.
  HRESULT IspSetWB(const int32_t gain[3]) override;                    // 41
  HRESULT IspSetBB(const uint16_t level[3]) override;                  // 42
  HRESULT IspSetMatrix(const double matrix[9]) override;               // 43
  HRESULT IspSetAWBRect(const RECT* rect) override;                    // 44
  HRESULT IspSetAERect(const RECT* rect) override;                     // 45
  HRESULT IspSetABBRect(const RECT* rect) override;                    // 46
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override;  // 47
  // Board services that every board answers (cusb_board.cpp); models with
  // other registers replace them.
  HRESULT ResetTrigger() override;                                                 // 57
  HRESULT GetSequencerMode(int32_t* mode) override;                                // 67
  HRESULT SetSequencerNumber(uint32_t number) override;                            // 69
  HRESULT GetWord93(uint16_t* word) override;                                      // 72
  HRESULT SetWord92(uint16_t word) override;                                       // 73
  HRESULT GetHwEvent(uint32_t* state) override;                                    // 74
  HRESULT SetPortByte(uint32_t port, uint8_t enable, uint32_t value) override;     // 75
  HRESULT SetTestPattern(int32_t pattern) override;                                // 76
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override;                               // 98
  HRESULT SetHdrThreshold(uint32_t threshold) override;                            // 99
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override;                    // 117
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override;                    // 118
  HRESULT SetReadoutMode(int32_t mode) override;                                   // 120
  HRESULT GetNamedInfo(const char* name, void* out, int32_t arg) override;         // 125
  HRESULT PutNamedInfo(const char* name, const void* data, int32_t arg) override;  // 126
  // Device memory (cusb_memory.cpp): the board flash in pages and sectors.
  HRESULT RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data) override;  // 30
  // The hardware level range (cusb_level_range.cpp).
  HRESULT bEnableLevelRange(bool on) override;  // 77
  HRESULT bWriteLevelRange(uint16_t mode, const RECT* roi, const uint16_t low[4],
                           const uint16_t high[4]) override;  // 80

  // Device handle.
  HRESULT NewHandle();
  void DelHandle();
  uint16_t GetRevision();
  bool IsDeviceGone(DWORD error);
  HRESULT AbortPipe();
  void ResetPipe();
  void ResetPort();

  // Vendor requests and board registers.
  HRESULT VenReq(const VenReqSetup& setup, void* buffer, uint32_t length, uint32_t* transferred, bool raiseEvent);
  // A single write in the device's generation, masked or plain.
  HRESULT SendWrite(uint8_t request, uint16_t value, uint16_t index, bool masked);
  // Masked single writes in order; the first failure ends them.
  HRESULT SendMaskedWrites(const VenReqSetup* writes, uint32_t count);
  HRESULT bReadReg(uint16_t reg, uint16_t* value);
  HRESULT bWriteReg(uint16_t reg, uint16_t value);
  HRESULT bWriteRegTable(const uint16_t* table, uint16_t entries);
  HRESULT bWriteRegBulk(uint32_t length, const void* pairs);
  HRESULT bWriteSonyI2C(uint16_t reg, uint16_t value);
  HRESULT bWriteSensor16(uint16_t address, uint16_t value);
  HRESULT bFifoReset();
  HRESULT ResetHW();
  // An OUT list of pairs or records in pieces of at most `piece` bytes.
  HRESULT SendBulkList(uint8_t request, uint32_t length, const void* data, uint32_t piece, const char* tag,
                       uint32_t recordWords);

  // Open, close and frame reads.
  HRESULT bOpenUSB(bool legacyStart, bool selectInterface);
  virtual void CloseUSB();  // a device that stores settings at close overrides it
  virtual HRESULT bLegacyInit(uint8_t step);
  virtual void bLegacyFini();
  // One frame read as blocks (block count 0: computed from the frame size);
  // the GrabResult as an int, which the models' frame reads pass on.
  int UsbGrabFrame(uint8_t* frame, Event* stop, uint32_t frameSize, uint32_t timeoutMs, uint32_t blocks, void* context);
  GrabResult ReadFrameBlocks(uint8_t* frame, Event* stop, uint32_t frameSize, uint32_t timeoutMs, uint32_t blocks,
                             void* context);
  virtual bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context);
  // Copies an accepted block into the frame and traces the verdict.
  bool TakeBlock(const GrabPlan& plan, uint32_t slot, const BlockVerdict& verdict);
  // Defect memory: the bytes transferred, or 0 when the request fails or
  // reports more than `size`.
  uint32_t bDPRead(void* buffer, uint32_t size, uint32_t address);
  uint32_t bDPWrite(const void* data, uint32_t size, uint32_t address);
  // The serial number behind the defect table (at most 31 characters and a
  // terminator, so `out` holds 32 bytes); E_FAIL when there is none.
  HRESULT ReadSN(char* out);
  virtual uint8_t EepromReadRequest() { return 0xEF; }
  virtual uint8_t EepromWriteRequest() { return 0xEE; }
  // Programs the board's flash FPGA from its data file of `length` bytes
  // through the USB controller's programming bridge (action 1 to 7; the
  // update uses 4): 0 when the action ran and succeeded, else E_FAIL; a
  // file that does not check out is refused before anything is sent.
  HRESULT bWriteFirmwareImage(int action, const uint8_t* file, uint32_t length, ProgressCallback progress,
                              void* context);
  // The board's FPGA version word, for models that report one.
  virtual HRESULT GetFpgaVersion(uint16_t*) { return E_NOTIMPL; }  // 146
  // The cooler target as the device reports it, for models that read it back.
  virtual HRESULT GetTECTarget(int32_t*) { return E_NOTIMPL; }  // 147
  // The model's window-register writers behind bWriteRoi; nothing by default.
  virtual HRESULT WriteRoiN(const RECT*, uint32_t, const RECT*) { return 0; }  // 155
  virtual HRESULT WriteRoi(const RECT*) { return 0; }                          // 156
  // The registers of the level range's 17 pairs; zeros where the board has none.
  virtual void GetLevelRangeDefaults(uint16_t registers[17]);  // 157
  // The two counts of a board that meters the level range itself over the
  // rectangle {left, top, right, bottom}; both stay 0 where it does not.
  virtual void GetLevelRangeCounts(const RECT&, uint32_t*, uint32_t*) {}
  // Flash of the models that have it: busy state, a zone's size and the
  // device address of (zone, address), -1 for none; writes, reads and
  // erases at device addresses.
  virtual bool IsFlashBusy();                                                       // 158
  virtual uint32_t FlashZoneSize(uint32_t) { return 0; }                            // 159
  virtual int64_t FlashDeviceAddress(uint32_t, uint32_t) { return -1; }             // 160
  virtual HRESULT FlashWrite(uint32_t address, const void* data, uint32_t length);  // 161
  virtual HRESULT FlashRead(uint32_t, void*, uint32_t) { return 0; }                // 162
  virtual HRESULT FlashErase(uint32_t address, uint32_t length);                    // 163

  // The user's camera name in the EEPROM's name record: written and read
  // back (a difference is 0x80070017), or read; S_FALSE for a record with
  // an empty name. `out` holds 64 bytes and is always terminated.
  HRESULT PutName(const char* name);
  HRESULT ReadName(char* out);
  // The on-board image processor's start-up steps (model start-ups): on
  // as IspSetupOn says (or as `on` says), its gamma, Bayer order and
  // demosaic method.
  HRESULT IspSetup(uint16_t bayer, uint16_t demosaic);
  HRESULT IspSetupAs(bool on, uint16_t bayer, uint16_t demosaic);
  // The store's processor setting: on, off, or automatic (on unless raw
  // output was asked for).
  bool IspSetupOn() const;
  // A statistics rectangle {x, width, y, height} to the four registers from
  // `base` on: one list of pairs on the later boards, single writes before.
  HRESULT WriteIspRect(uint16_t base, const RECT& rect);

  // Members, in this order.
  uint32_t requestSlots = 0;
  uint32_t blockSize = 0;
  uint8_t endpoint = 0;
  uint8_t blockPlan = 0;
  uint8_t legacyOpen = 1;
  uint8_t deviceGone = 0;
  uint8_t powerSwitch = 0;
  char16_t path[kUsbPathChars] = {};
  uint16_t maskWord = 0;
  uint16_t vid = 0;
  uint16_t pid = 0;
  uint16_t revision = 0;
  uint16_t boardVersion = 0;
  uint32_t blockRetries = 0;
  uint32_t blocksReceived = 0;
  uint32_t badBlocks = 0;
  uint8_t kernelDriver = 1;
  uint8_t shared = 0;
  host::HANDLE device = host::INVALID_HANDLE_VALUE;
  host::WINUSB_INTERFACE_HANDLE winusb = nullptr;
  uint8_t* requestBuffer[kMaxRequestSlots] = {};
  Event* pipeEvent = nullptr;
  Event* requestEvent[kMaxRequestSlots] = {};
  int32_t recoveryBudget = 1;
  uint8_t usbWord = 0;
  uint16_t fpgaVersion = 0;  // read at open by the models that have one
  // Set by model code whose defect table is read at the second start-up
  // step rather than at the first open.
  uint8_t deferDefect = 0;
  // The records of the block reads, one per request slot. They live as long
  // as the object: a read still in flight writes its result into live memory.
  host::OVERLAPPED requestOverlapped[kMaxRequestSlots] = {};

 protected:
  // Model form: every model's constructor.
  CUsb(const std::atomic<uint8_t>* resIndex, uint8_t endpoint, const CamModel* model, Implcfg* cfg,
       const char16_t* path, uint32_t requestSlots, uint8_t blockPlan);
  // Path form: vendor requests on a device without a camera.
  CUsb(const std::atomic<uint8_t>* resIndex, const char16_t* path);
  ~CUsb();

 private:
  template <typename WriteWindow>
  HRESULT WriteRegion(WriteWindow&& write);
  void CtorCommon(const char16_t* path);
  HRESULT OpenInterfacePath();
  HRESULT OpenDriverPath();
  HRESULT CreateOpenResources();
  void FreeOpenResources();
  HRESULT SelectInterface();
  bool IoctlOk(DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned);
  HRESULT ChunkedEeprom(uint8_t request, uint8_t direction, uint32_t address, uint8_t* buffer, uint32_t length,
                        const char* tag);
};

}  // namespace vantrel
