// vantrel-gige-sim: simulated GigE cameras in one process. Each camera has
// its own address (bound by the order "up", once its network is configured)
// and answers discovery, open, close, keep-alive,
// put and get of its register space, and acknowledgements of its events.
// It takes orders on standard input, one per line, and answers each with
// one line on standard output:
//   up                    binds every camera to its address; "ok"
//   stat <i>              "stat <i> open=<0|1> keepalive=<n> acks=<n> commands=<puts and gets>"
//   reg <i> <code> [k]    "reg <i> <value>": value k (0 to 3, 0 when absent) of the last put
//   event <i> <code> [n]  sends event <code> n times with one sequence (n = 1); "ok"
//   mute <i> <0|1>        a muted camera answers nothing; "ok"
//   hold <i> <0|1>        a held camera takes puts and gets but answers none; "ok"
//   refuse <i> <code> <k> puts of that code whose value 0 is k are answered with
//                         result E_FAIL and not taken (k -1: none refused); "ok"
//   count <i> <code>      "count <i> <puts and gets of that code>"
//   data <i> <code> [n]   "data <i> <hex bytes>": the first n bytes (all when absent) behind
//                         the header of the last put of that code, as a data block arrived
//   name <i> <text>       "ok"
//   ip <i> <address>      the camera answers from the new address; "ok"
//   stream <i> <fps> <mbps>   frame rate and paced bit rate (0: unpaced); "ok"
//   faults <i> <seed> <drop> <dup> <reorder>  per 10000 first transmissions; "ok"
//   lose <i> <frame>      that frame is never completed; "ok"
//   sstat <i>             "sstat <i> frames=<n> packets=<n> dropped=<n> ..." (gige/stream.h)
//   eeprom <i> <addr> <n> "eeprom <i> <hex bytes>"
//   flash <i> <zone> <addr> <n>  "flash <i> <hex bytes>"
// Identity commands (set MAC, set address) by broadcast are answered too.
//   quit
// Usage: vantrel-gige-sim <ip>,<sn>,<name>,<model>[,<key>=<value>...] ...  (sn and name may be "-"
// for none); keys: eeprom=<bytes>, extra=<trailer bytes> (with the sequence number and time stamp),
// res=<w>x<h> (the first resolution), kind=<1..4> (the GigE class), flags=<hex> (more description
// flags), flash=<zone size>:..., para=<code>:<min>:<max>:<default> (one more parameter),
// isp=<word>:... (the processor offsets), list2=<word>:... (the version-2 list).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gige/record.h"
#include "gige/stream.h"

namespace {

using vantrel::gigesim::Record;

constexpr uint16_t kDiscoveryPort = 59018;
constexpr uint16_t kCommandPort = 59019;

struct Camera {
  Record record;
  std::string ip;
  int sock = -1;
  bool muted = false;
  bool held = false;                     // takes commands but answers none
  std::map<uint32_t, int64_t> refused;   // code -> the value 0 of the puts answered E_FAIL
  std::map<uint32_t, unsigned> perCode;  // put and get datagrams by code
  uint8_t session = 0;
  sockaddr_in host{};
  unsigned keepalives = 0, acks = 0, commands = 0;
  uint32_t eventSeq = 0;
  std::map<uint32_t, uint32_t> regs;
  std::map<uint32_t, uint32_t> later[3];          // values 1 to 3 of the last put of a code
  std::map<uint32_t, std::vector<uint8_t>> body;  // what followed the header of the last put of a code
  std::vector<uint8_t> eeprom;
  std::map<uint32_t, std::vector<uint8_t>> flash;  // by zone
};

int Bound(const char* ip, uint16_t port, bool broadcast) {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  if (broadcast) setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, ip, &a.sin_addr);
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
    std::perror("bind");
    std::exit(2);
  }
  return s;
}

uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

vantrel::gigesim::Streamer* g_streamer = nullptr;

std::string Hex(const uint8_t* bytes, size_t n) {
  std::string text;
  char hex[3];
  for (size_t k = 0; k < n; ++k) {
    std::snprintf(hex, sizeof hex, "%02x", bytes[k]);
    text += hex;
  }
  return text;
}

std::vector<uint8_t>& Zone(Camera& c, uint32_t zone) {
  std::vector<uint8_t>& z = c.flash[zone];
  const uint32_t size = zone < c.record.flash.size() ? c.record.flash[zone] : 65536;
  if (z.size() != size) z.assign(size, 0xFF);
  return z;
}

// EEPROM and flash transfers; false when the code is none of them.
bool Storage(Camera& c, char type, uint32_t code, const uint8_t* d, size_t n, std::vector<uint8_t>& r) {
  const uint32_t v0 = n >= 16 ? Get32(d + 12) : 0, v1 = n >= 20 ? Get32(d + 16) : 0;
  if (type == 'G' && code == 0x4010) {
    std::vector<uint8_t> body(1288, 0);
    const uint32_t size = static_cast<uint32_t>(c.eeprom.size());
    const uint32_t count = v1 < size ? std::min({v0, size - v1, 1280u}) : 0;
    std::memcpy(body.data(), &count, 4);
    if (count) std::memcpy(body.data() + 8, c.eeprom.data() + v1, count);
    r.insert(r.end(), body.begin(), body.end());
    return true;
  }
  if (type == 'P' && code == 0x4011) {
    for (uint32_t i = 0; i < v0 && 20 + i < n && v1 + i < c.eeprom.size(); ++i) c.eeprom[v1 + i] = d[20 + i];
    return true;
  }
  const uint32_t zone = (code >> 16) & 0xFF, op = code & 0xFF00FFFF;
  if (type == 'G' && op == 0x4004) {
    std::vector<uint8_t>& z = Zone(c, zone);
    std::vector<uint8_t> body(1032, 0);
    const uint32_t k = 1024;
    std::memcpy(body.data(), &k, 4);
    if (v0 + 1024 <= z.size()) std::memcpy(body.data() + 8, z.data() + v0, 1024);
    r.insert(r.end(), body.begin(), body.end());
    return true;
  }
  if (type == 'P' && op == 0x4005) {
    std::vector<uint8_t>& z = Zone(c, zone);
    for (uint32_t i = 0; i < 1024 && 20 + i < n && v0 + i < z.size(); ++i) z[v0 + i] = d[20 + i];
    return true;
  }
  if (type == 'P' && op == 0x4006) {
    std::vector<uint8_t>& z = Zone(c, zone);
    for (uint32_t i = 0; i < v1 && v0 + i < z.size(); ++i) z[v0 + i] = 0xFF;
    return true;
  }
  return false;
}

void SendTo(Camera& c, std::vector<uint8_t> d, const sockaddr_in& to) {
  if (d.size() < 30) d.resize(30, 0);
  sendto(c.sock, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

std::vector<uint8_t> Header(uint8_t session, char type, uint32_t seq, uint32_t code) {
  std::vector<uint8_t> d = {'X', 'W', session, static_cast<uint8_t>(type), 0, 0, 0, 0, 0, 0, 0, 0};
  std::memcpy(d.data() + 4, &seq, 4);
  std::memcpy(d.data() + 8, &code, 4);
  return d;
}

void Command(Camera& c, const uint8_t* d, size_t n, const sockaddr_in& from) {
  const char type = static_cast<char>(d[3]);
  if (type == 'O') {
    std::vector<uint8_t> r = {'X', 'W', d[2], 'O', 0};
    if (c.session && c.session != d[2]) {
      r[4] = 'B';
    } else {
      c.session = d[2];
      c.host = from;
    }
    SendTo(c, r, from);
    return;
  }
  if (!c.session || d[2] != c.session || n < 12) return;
  if (type == 'C') {
    c.session = 0;
    SendTo(c, {'X', 'W', d[2], 'C'}, c.host);
    return;
  }
  if (type == 'A') {
    ++c.acks;
    return;
  }
  const uint32_t seq = Get32(d + 4), code = Get32(d + 8);
  if (type == 'P' && code == 0x3E) {
    ++c.keepalives;
    return;
  }
  ++c.commands;  // puts and gets, keep-alives not counted
  ++c.perCode[code];
  const auto refusal = c.refused.find(code);
  if (type == 'P' && n >= 16 && refusal != c.refused.end() && refusal->second == int64_t{Get32(d + 12)}) {
    std::vector<uint8_t> r = Header(c.session, 'r', seq, code);
    const uint32_t fail = 0x80004005;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&fail);
    r.insert(r.end(), b, b + 4);
    if (!c.held) SendTo(c, r, c.host);
    return;
  }
  std::vector<uint8_t> r = Header(c.session, 'R', seq, code);
  if (Storage(c, type, code, d, n, r)) {
  } else if (type == 'P' && n >= 16) {
    c.body[code].assign(d + 12, d + n);
    c.regs[code] = Get32(d + 12);
    for (size_t k = 0; k < 3; ++k) c.later[k][code] = n >= 20 + 4 * k ? Get32(d + 16 + 4 * k) : 0;
  } else if (type == 'G') {
    const uint32_t v = c.regs[code];
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
    r.insert(r.end(), b, b + 4);
    // A short answer is padded by the wire to 30 bytes; the host reads only
    // what the get asked for.
  }
  if (!c.held) SendTo(c, r, c.host);
}

// One "key=value" of a camera's argument.
bool Option(Record& r, const std::string& kv) {
  const size_t eq = kv.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
  std::istringstream in(value);
  char sep = 0;
  if (key == "eeprom") {
    in >> r.eeprom;
  } else if (key == "extra") {
    in >> r.extrabytes;
    r.frameinfo = {{0, 24}, {1, 12}};
  } else if (key == "res") {
    uint32_t w = 0, h = 0;
    in >> w >> sep >> h;
    r.res[0].width = w;
    r.res[0].height = h;
    r.res[1].width = w / 2;  // the binned resolution follows
    r.res[1].height = h / 2;
  } else if (key == "kind") {
    int kind = 1;
    in >> kind;
    r.flags = (r.flags & ~(uint64_t{0xF} << 45)) | (uint64_t{1} << (44 + kind));
  } else if (key == "flags") {
    uint64_t more = 0;
    in >> std::hex >> more;
    r.flags |= more;
  } else if (key == "flash") {
    r.flash.clear();
    for (uint32_t z = 0; in >> z; in >> sep) r.flash.push_back(z);
  } else if (key == "isp" || key == "list2") {
    std::vector<uint16_t>& list = key == "isp" ? r.ispoffset : r.list2;
    for (uint16_t v = 0; in >> v; in >> sep) list.push_back(v);
  } else if (key == "para") {
    vantrel::gigesim::Para p{};
    in >> p.code >> sep >> p.min >> sep >> p.max >> sep >> p.def;
    r.paras.push_back(p);
  } else {
    return false;
  }
  return true;
}

void Rebind(Camera& c, const std::string& ip) {
  if (c.sock >= 0) close(c.sock);
  c.ip = ip;
  c.sock = Bound(ip.c_str(), kCommandPort, true);
}

// Identity commands arrive by broadcast and name the camera by its MAC:
// code 0 {new MAC, MAC}, code 1 {address (network order), MAC, gateway, mode}.
void Identity(std::vector<Camera>& cams, const uint8_t* d, size_t n, const sockaddr_in& from) {
  const uint32_t code = Get32(d + 8);
  const size_t macAt = code == 0 ? 18 : 16;
  if ((code != 0 && code != 1) || n < macAt + 6) return;
  for (Camera& c : cams) {
    if (c.muted || std::memcmp(c.record.mac, d + macAt, 6) != 0) continue;
    if (code == 0) {
      std::memcpy(c.record.mac, d + 12, 6);
    } else {
      char text[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, d + 12, text, sizeof(text));
      Rebind(c, text);
    }
    SendTo(c, Header(0, 'R', Get32(d + 4), code), from);
  }
}

std::string Order(std::vector<Camera>& cams, const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  size_t i = 0;
  in >> verb;
  if (verb == "up") {
    for (Camera& c : cams) Rebind(c, c.ip);
    g_streamer->Up();
    return "ok";
  }
  in >> i;
  if (i >= cams.size()) return "error";
  Camera& c = cams[i];
  std::ostringstream out;
  if (verb == "stat") {
    out << "stat " << i << " open=" << (c.session ? 1 : 0) << " keepalive=" << c.keepalives << " acks=" << c.acks
        << " commands=" << c.commands;
  } else if (verb == "reg") {
    uint32_t code = 0, k = 0;
    in >> std::hex >> code >> std::dec >> k;
    out << "reg " << i << " " << (k >= 1 && k <= 3 ? c.later[k - 1][code] : c.regs[code]);
  } else if (verb == "event") {
    uint32_t code = 0, times = 1;
    in >> std::hex >> code >> std::dec >> times;
    if (!c.session) return "closed";
    ++c.eventSeq;
    std::vector<uint8_t> e = Header(c.session, 'E', c.eventSeq, code);
    for (uint8_t b : {0xDE, 0xAD}) e.push_back(b);
    for (uint32_t k = 0; k < (times ? times : 1); ++k) SendTo(c, e, c.host);
    out << "ok";
  } else if (verb == "count") {
    uint32_t code = 0;
    in >> std::hex >> code;
    out << "count " << i << " " << c.perCode[code];
  } else if (verb == "data") {
    uint32_t code = 0;
    size_t count = SIZE_MAX;
    in >> std::hex >> code >> std::dec >> count;
    const std::vector<uint8_t>& bytes = c.body[code];
    out << "data " << i << " " << Hex(bytes.data(), std::min(count, bytes.size()));
  } else if (verb == "hold") {
    int on = 0;
    in >> on;
    c.held = on != 0;
    out << "ok";
  } else if (verb == "refuse") {
    uint32_t code = 0;
    int64_t k = -1;
    in >> std::hex >> code >> std::dec >> k;
    c.refused[code] = k;
    out << "ok";
  } else if (verb == "mute") {
    int on = 0;
    in >> on;
    c.muted = on != 0;
    out << "ok";
  } else if (verb == "name") {
    std::string name;
    in >> name;
    c.record.name = name;
    out << "ok";
  } else if (verb == "stream") {
    uint32_t fps = 30, mbps = 0;
    in >> fps >> mbps;
    g_streamer->SetRate(i, fps, mbps);
    out << "ok";
  } else if (verb == "faults") {
    vantrel::gigesim::StreamFaults f;
    in >> f.seed >> f.drop >> f.dup >> f.reorder;
    g_streamer->SetFaults(i, f);
    out << "ok";
  } else if (verb == "lose") {
    uint32_t frame = 0;
    in >> frame;
    g_streamer->Lose(i, frame);
    out << "ok";
  } else if (verb == "sstat") {
    out << "sstat " << i << " " << g_streamer->Stat(i);
  } else if (verb == "eeprom" || verb == "flash") {
    uint32_t zone = 0, at = 0, count = 0;
    if (verb == "flash") in >> zone;
    in >> at >> count;
    const std::vector<uint8_t>& bytes = verb == "flash" ? Zone(c, zone) : c.eeprom;
    const size_t from = std::min<size_t>(at, bytes.size());
    out << verb << " " << i << " " << Hex(bytes.data() + from, std::min<size_t>(count, bytes.size() - from));
  } else if (verb == "ip") {
    std::string ip;
    in >> ip;
    Rebind(c, ip);
    out << "ok";
  } else {
    return "error";
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Camera> cams;
  for (int a = 1; a < argc; ++a) {
    std::vector<std::string> f;
    std::istringstream in(argv[a]);
    for (std::string part; std::getline(in, part, ',');) f.push_back(part);
    if (f.size() < 4) return 2;
    Camera c;
    c.ip = f[0];
    c.record.sn = f[1] == "-" ? "" : f[1];
    c.record.name = f[2] == "-" ? "" : f[2];
    c.record.model = f[3];
    c.record.mac[5] = static_cast<uint8_t>(a);
    c.record.cmdPort = kCommandPort;
    for (size_t k = 4; k < f.size(); ++k)
      if (!Option(c.record, f[k])) return 2;
    c.eeprom.assign(c.record.eeprom, 0);
    cams.push_back(c);
  }
  std::vector<vantrel::gigesim::StreamCamera> streams;
  for (const Camera& c : cams) {
    vantrel::gigesim::StreamCamera s;
    s.ip = c.ip;
    s.port = c.record.streamPort;
    for (const auto& r : c.record.res) s.res.emplace_back(r.width, r.height);
    s.extrabytes = c.record.extrabytes;
    streams.push_back(s);
  }
  vantrel::gigesim::Streamer streamer(streams);
  g_streamer = &streamer;
  const int discovery = Bound("0.0.0.0", kDiscoveryPort, true);
  const int commands = Bound("0.0.0.0", kCommandPort, true);  // commands sent by broadcast
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("ready\n");
  std::string pendingLine;
  for (;;) {
    std::vector<pollfd> fds = {{0, POLLIN, 0}, {discovery, POLLIN, 0}, {commands, POLLIN, 0}};
    for (const Camera& c : cams) fds.push_back({c.sock, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 1000) < 0) continue;
    if (fds[0].revents) {
      char buffer[512];
      const ssize_t n = read(0, buffer, sizeof(buffer));
      if (n <= 0) return 0;
      pendingLine.append(buffer, static_cast<size_t>(n));
      for (size_t nl; (nl = pendingLine.find('\n')) != std::string::npos;) {
        const std::string line = pendingLine.substr(0, nl);
        pendingLine.erase(0, nl + 1);
        if (line == "quit") return 0;
        std::printf("%s\n", Order(cams, line).c_str());
      }
    }
    uint8_t d[1500];
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    if (fds[1].revents) {
      const ssize_t n = recvfrom(discovery, d, sizeof(d), 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n >= 4 && d[0] == 'X' && d[1] == 'W' && d[3] == 'B')
        for (Camera& c : cams)
          if (!c.muted && c.sock >= 0) SendTo(c, vantrel::gigesim::Reply(c.record), from);
      if (n >= 12 && d[0] == 'X' && d[1] == 'W' && d[3] == 'P' && d[2] == 0)
        Identity(cams, d, static_cast<size_t>(n), from);
    }
    for (size_t k = 2; k < fds.size(); ++k) {
      if (!fds[k].revents) continue;
      len = sizeof(from);
      const int s = k == 2 ? commands : cams[k - 3].sock;
      const ssize_t n = recvfrom(s, d, sizeof(d), 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n < 4 || d[0] != 'X' || d[1] != 'W') continue;
      for (Camera& c : cams) {
        // Broadcast commands reach the camera whose session they carry.
        const bool mine = k == 2 ? (c.session && d[2] == c.session) : &c == &cams[k - 3];
        if (mine && !c.muted) Command(c, d, static_cast<size_t>(n), from);
      }
    }
  }
}
