#include "base/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace hx {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "helix-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::string file = std::filesystem::path(_path) / name;
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace hx
