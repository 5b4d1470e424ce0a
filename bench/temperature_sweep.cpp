// The temperature of every model whose flags promise one, as a host reads it:
// libvantrel.so loaded by path, the camera opened, Nerilux_get_Temperature.
// Each reading is set beside the board's simulated temperature
// (vsim_board_temperature, where the simulator has it): a model is
//   OK     when the read succeeds within a degree of it,
//   OFF    when it succeeds further away,
//   E_FAIL or another failure as the export answers.
// The device's clock stands still (VANTREL_SIM_CLOCK=virtual and held), so
// a cooled sensor stays where its open left it while it is read.
//
//   temperature_sweep [product (hex) ...]
// (TEMPERATURE_SWEEP_TRACE=1 prints the device reads each read made.)
//
// One line a model, then the figures: how many answer E_FAIL, how many read
// the simulated temperature.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "nerilux.h"
#include "sweep_host.h"
#include "vantrel_sim.h"

namespace {

using sweephost::Bind;

struct Api : sweephost::CommonApi {
  // Absent from a simulator older than it: the sweep then counts the
  // failures alone.
  int (*boardTemperature)(int, int16_t*);
  HRESULT (*temperature)(HNerilux, int16_t*);
};

// The reads (IN control transfers) the device answered since `from`, and
// the register writes among them.
void PrintReads(const Api& api, int id, size_t from) {
  std::vector<VsimRecord> r(api.transcript(id, nullptr, 0));
  r.resize(api.transcript(id, r.data(), static_cast<uint32_t>(r.size())));
  for (size_t i = from; i < r.size(); ++i) {
    const VsimRecord& x = r[i];
    if (x.kind == VSIM_RECORD_CONTROL && (x.requestType & 0x80))
      std::printf("    read %02X v=%04X i=%04X len=%u\n", x.request, x.value, x.index, x.length);
    else if (x.kind == VSIM_RECORD_REGISTER)
      std::printf("    write %02X %04X = %04X\n", x.request, x.index, x.value);
  }
}

size_t Records(const Api& api, int id) { return api.transcript(id, nullptr, 0); }

}  // namespace

int main(int argc, char** argv) {
  const sweephost::Modules modules = sweephost::Load();
  Api api{};
  sweephost::BindCommon(modules, &api);
  api.boardTemperature = Bind<int(int, int16_t*)>(modules.sim, "vsim_board_temperature", true);
  api.temperature = Bind<HRESULT(HNerilux, int16_t*)>(modules.lib, "Nerilux_get_Temperature");
  const bool trace = std::getenv("TEMPERATURE_SWEEP_TRACE") != nullptr;

  std::vector<uint16_t> products;
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) products.push_back(static_cast<uint16_t>(std::strtoul(argv[i], nullptr, 16)));
  } else {
    for (uint32_t pid = 0; pid <= 0xFFFF; ++pid) {
      const NxModel* m = api.model(0x0547, static_cast<uint16_t>(pid));
      if (m && (m->flag & NX_MODEL_FLAG_GETTEMPERATURE)) products.push_back(static_cast<uint16_t>(pid));
    }
  }
  api.hold(1);
  uint32_t promised = 0, failed = 0, ok = 0, off = 0, noOpen = 0;
  std::map<HRESULT, uint32_t> answers;
  for (uint16_t product : products) {
    const NxModel* m = api.model(0x0547, product);
    if (!m) continue;
    ++promised;
    std::string name;
    for (const nx_wchar* p = m->name; p && *p; ++p) name.push_back(static_cast<char>(*p));
    int id = 0;
    const HNerilux h = api.OpenDefault(product, &id);
    if (!h) {
      ++noOpen;
      std::printf("%04x %-22s NOOPEN\n", product, name.c_str());
      continue;
    }
    const size_t before = Records(api, id);
    int16_t tenths = 0;
    const HRESULT hr = api.temperature(h, &tenths);
    int16_t simulated = 0;
    const bool known = api.boardTemperature && api.boardTemperature(id, &simulated);
    ++answers[hr];
    const char* verdict = "OK    ";
    if (hr == static_cast<HRESULT>(0x80004005)) {
      verdict = "E_FAIL", ++failed;
    } else if (hr < 0) {
      verdict = "FAILS ";
    } else if (known && std::abs(tenths - simulated) > 10) {
      verdict = "OFF   ", ++off;
    } else {
      ++ok;
    }
    std::printf("%04x %-22s %s hr=%08x read=%d simulated=%s%d\n", product, name.c_str(), verdict,
                static_cast<uint32_t>(hr), tenths, known ? "" : "?", known ? simulated : 0);
    if (trace) PrintReads(api, id, before);
    std::fflush(stdout);
    api.close(h);
    api.unplug(id);
  }
  std::printf("%u ids promise a temperature; %u did not open\n", promised, noOpen);
  for (const auto& [hr, n] : answers) std::printf("  hr %08x: %u\n", static_cast<uint32_t>(hr), n);
  std::printf("E_FAIL: %u of %u; within a degree of the simulated temperature: %u; further: %u\n", failed, promised, ok,
              off);
  return 0;
}
