#pragma once

#include <string>
#include <string_view>

namespace hx {

/// An empty folder that is removed with everything in it when this object ends.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  /// Writes a file into the folder and returns its path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string _path;
};

}  // namespace hx
