// Files the host carries inside itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zl::host {

struct EmbeddedFile {
  std::string name;
  std::basic_string_view<unsigned char> bytes;
};

// The bundled sample driver's files.
std::vector<EmbeddedFile> SampleDriverFiles();

}  // namespace zl::host
