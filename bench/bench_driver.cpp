#include "bench_driver.h"

#include "core/private_devmode.h"
#include "host_error.h"
#include "ppd/ppd_reader.h"

namespace zl::bench {
namespace {

host::PrinterSetupRequest SampleRequest() {
  host::PrinterSetupRequest request;
  request.installDriver = true;
  return request;
}

}  // namespace

SampleDriver& SampleDriver::Get() {
  static SampleDriver driver;
  return driver;
}

SampleDriver::SampleDriver() : printer_(SampleRequest()), plugin_(WString()), model_(host::ReadPpd(PpdPath())) {}

std::filesystem::path SampleDriver::Scratch() const { return PpdPath().parent_path(); }

std::vector<unsigned char> SampleDriver::DefaultDevmode() {
  std::vector<unsigned char> record(kPrivateDevmodeSize, 0);
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer_.Handle();
  param.hModule = plugin_.Library();
  param.pOEMDMOut = record.data();
  param.cbBufSize = kPrivateDevmodeSize;
  if (plugin_.Plugin().DevMode(OEMDM_DEFAULT, &param) != S_OK) throw host::HostError("DevMode default failed");
  return record;
}

}  // namespace zl::bench
