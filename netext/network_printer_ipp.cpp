// A real printer answers for the simulated one: one Get-Printer-Attributes request through
// libcups' IPP API per call of the library, bounded in time so that a silent printer
// cannot hold the user's dialog.
#include <sys/socket.h>

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network_printer.h"

namespace zl::netext {
namespace {

// How long connecting, and then each wait for the printer's answer, may take.
constexpr int kConnectMilliseconds = 3000;
constexpr double kAnswerSeconds = 3.0;
constexpr int kMaxOptionalTrays = 4;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Response = std::unique_ptr<ipp_t, IppDeleter>;

// The printer's attributes the equipment is read from; nothing when it cannot be asked.
Response AskAttributes(const std::string& uri) {
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                      &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
    return nullptr;
  int cancel = 0;
  const std::unique_ptr<http_t, HttpCloser> http(
      httpConnect2(host, port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, kConnectMilliseconds, &cancel));
  if (!http) return nullptr;
  // Without a callback, a wait longer than this ends the request with an error.
  httpSetTimeout(http.get(), kAnswerSeconds, nullptr, nullptr);

  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  static const char* const kWanted[] = {"media-source-supported", "printer-input-tray", "sides-supported",
                                        "finishings-supported", "job-password-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  Response response(cupsDoRequest(http.get(), request, resource));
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

}  // namespace

SimulatedPrinter AnsweringPrinter(const SimulatedPrinter& simulated) {
  if (simulated.uri.empty()) return simulated;
  SimulatedPrinter printer = simulated;
  const Response response = AskAttributes(simulated.uri);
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

}  // namespace zl::netext
