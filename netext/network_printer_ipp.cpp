// A real printer answers for the simulated one: one Get-Printer-Attributes request through
// libcups' IPP API, bounded in time as a whole so that a silent or trickling printer cannot
// hold the user's dialog, and its answer kept for a while beside the library, which is
// loaded afresh for every call, so that one sheet pays for a slow printer once.
#include <sys/socket.h>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "network_printer.h"

namespace zl::netext {
namespace {

using Clock = std::chrono::steady_clock;

// How long a whole query may take, connecting included.
constexpr int kQueryMilliseconds = 3000;
// How often a wait for the printer looks at the query's deadline.
constexpr double kWaitSeconds = 0.25;
// How long an answer, or the lack of one, is kept for the calls that follow.
constexpr std::time_t kAnswerKeptSeconds = 60;
constexpr int kMaxOptionalTrays = 4;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Response = std::unique_ptr<ipp_t, IppDeleter>;

// Lets a wait go on until the query's deadline.
int BeforeDeadline(http_t*, void* deadline) { return Clock::now() < *static_cast<const Clock::time_point*>(deadline); }

// The printer's attributes the equipment is read from; nothing when it cannot be asked or
// does not answer in time.
Response AskAttributes(const std::string& uri) {
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                      &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
    return nullptr;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kQueryMilliseconds);
  int cancel = 0;
  const std::unique_ptr<http_t, HttpCloser> http(
      httpConnect2(host, port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, kQueryMilliseconds, &cancel));
  if (!http) return nullptr;
  // A wait that sees nothing gives up at the deadline.
  httpSetTimeout(http.get(), kWaitSeconds, BeforeDeadline, const_cast<Clock::time_point*>(&deadline));

  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  static const char* const kWanted[] = {"media-source-supported", "printer-input-tray", "sides-supported",
                                        "finishings-supported", "job-password-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  auto answer = std::async(std::launch::async, [&] { return Response(cupsDoRequest(http.get(), request, resource)); });
  if (answer.wait_until(deadline) == std::future_status::timeout) {
    // A printer that trickles its answer never lets a wait run out: ending the connection
    // ends the request.
    httpShutdown(http.get());
    answer.wait();
    return nullptr;
  }
  Response response = answer.get();
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return nullptr;
  return response;
}

std::vector<std::string> Texts(ipp_t* response, const char* name) {
  std::vector<std::string> texts;
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
    if (ippGetValueTag(attribute) == IPP_TAG_STRING) {
      int length = 0;
      const auto* bytes = static_cast<const char*>(ippGetOctetString(attribute, i, &length));
      if (bytes != nullptr) texts.emplace_back(bytes, static_cast<std::size_t>(length));
    } else if (const char* text = ippGetString(attribute, i, nullptr); text != nullptr) {
      texts.emplace_back(text);
    }
  }
  return texts;
}

std::vector<int> Numbers(ipp_t* response, const char* name) {
  std::vector<int> numbers;
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) numbers.push_back(ippGetInteger(attribute, i));
  return numbers;
}

// The input sources by name: media-source-supported, else the names of printer-input-tray
// ("type=…;…;name=NAME").
std::vector<std::string> Sources(ipp_t* response) {
  std::vector<std::string> sources = Texts(response, "media-source-supported");
  if (!sources.empty()) return sources;
  for (const std::string& tray : Texts(response, "printer-input-tray")) {
    const auto name = tray.find("name=");
    if (name != std::string::npos) sources.push_back(tray.substr(name + 5, tray.find(';', name) - name - 5));
  }
  return sources;
}

bool IsPaperTray(std::string_view source) {
  return source == "main" || source == "alternate" || source == "large-capacity" || source == "top" ||
         source == "middle" || source == "bottom" || source == "side" || source.substr(0, 5) == "tray-";
}

bool IsFeeder(std::string_view source) { return source == "by-pass-tray" || source == "manual"; }

// finishings enums: staple 4 and 20–31 (staple positions), punch 5 and 70–85 (punch
// positions).
bool Staples(int finishing) { return finishing == 4 || (finishing >= 20 && finishing <= 31); }
bool Punches(int finishing) { return finishing == 5 || (finishing >= 70 && finishing <= 85); }

// What the printer reported, as the equipment fields of a simulated printer.
SimulatedPrinter Equipment(const SimulatedPrinter& simulated, const Response& response) {
  SimulatedPrinter printer = simulated;
  if (!response) {
    printer.capable = false;
    return printer;
  }
  int trays = 0;
  printer.feeder = false;
  for (const std::string& source : Sources(response.get())) {
    if (IsPaperTray(source)) ++trays;
    printer.feeder = printer.feeder || IsFeeder(source);
  }
  // The first paper tray is the printer's own; the others are optional.
  printer.trays = trays > 1 ? std::min(trays - 1, kMaxOptionalTrays) : 0;
  printer.duplex = false;
  for (const std::string& sides : Texts(response.get(), "sides-supported"))
    printer.duplex = printer.duplex || sides.rfind("two-sided", 0) == 0;
  printer.finisher = false;
  printer.punch = 0;
  for (int finishing : Numbers(response.get(), "finishings-supported")) {
    printer.finisher = printer.finisher || Staples(finishing);
    if (Punches(finishing)) printer.punch = 1;
  }
  const std::vector<int> password = Numbers(response.get(), "job-password-supported");
  printer.hardDisk = !password.empty() && password.front() > 0;
  return printer;
}

// The kept answer file holds one line: the URI, the time it was asked, then what it
// answered (capable, trays, feeder, duplex, finisher, punch, hard disk), blank-separated.
std::optional<SimulatedPrinter> KeptAnswer(const SimulatedPrinter& simulated, const std::string& file) {
  std::ifstream in(file);
  std::string uri;
  long long asked = 0;
  SimulatedPrinter printer = simulated;
  if (!(in >> uri >> asked >> printer.capable >> printer.trays >> printer.feeder >> printer.duplex >>
        printer.finisher >> printer.punch >> printer.hardDisk))
    return std::nullopt;
  const std::time_t now = std::time(nullptr);
  if (uri != simulated.uri || now < asked || now - asked >= kAnswerKeptSeconds) return std::nullopt;
  return printer;
}

void KeepAnswer(const SimulatedPrinter& printer, const std::string& file) {
  std::ostringstream line;
  line << printer.uri << ' ' << static_cast<long long>(std::time(nullptr)) << ' ' << printer.capable << ' '
       << printer.trays << ' ' << printer.feeder << ' ' << printer.duplex << ' ' << printer.finisher << ' '
       << printer.punch << ' ' << printer.hardDisk << '\n';
  std::ofstream(file, std::ios::trunc) << line.str();
}

}  // namespace

SimulatedPrinter AnsweringPrinter(const SimulatedPrinter& simulated, const std::string& answerFile) {
  if (simulated.uri.empty() || simulated.uri.find_first_of(" \t\r\n") != std::string::npos) return simulated;
  if (auto kept = KeptAnswer(simulated, answerFile)) return *kept;
  const SimulatedPrinter printer = Equipment(simulated, AskAttributes(simulated.uri));
  KeepAnswer(printer, answerFile);
  return printer;
}

}  // namespace zl::netext
