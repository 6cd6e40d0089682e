/*
 * Turns a file name into bytes from the app's tables, the private data folder or the assets
 * folder, and passes them through loadAssetImpl to the virtual loadData, where a subclass accepts
 * or refuses them. Each entry point sets `_filename` before it reads, because the log messages
 * take the name from there.
 */
#include "game/core/base_loader.h"

#include <fstream>
#include <sstream>

#include "base/log.h"
#include "engine/scene/assets.h"
#include "engine/storage/stored.h"

using namespace hx;

namespace {

// A dot anywhere in the name counts as an extension: "skin" becomes "skin.asset", while "skin.csv"
// stays.
std::string WithExtension(std::string_view fileName) {
  return std::string(fileName) + (fileName.find('.') == fileName.npos ? ".asset" : "");
}

}  // namespace

bool BaseLoader::loadFileFromResources(std::string_view fileName) {
  _filename = "assets/Resources/" + WithExtension(fileName);
  // The extension is replaced, so "skin" and "skin.csv" both read "tables/skin.csv".
  const std::string resource(fileName.substr(0, fileName.rfind('.')));
  return loadAssetImpl(Assets::ReadFile("tables/" + resource + ".csv"));
}

bool BaseLoader::loadFile(std::string_view fileName) {
  _filename = Stored::Folder() + "/";
  if (!_basename.empty()) _filename += _basename + "/";
  _filename += fileName;
  return loadFileImpl(_filename);
}

bool BaseLoader::loadFileFromStreaming(std::string_view fileName) {
  _filename = WithExtension(fileName);
  const std::optional<std::string> bytes = Assets::ReadFile(_filename);
  // A missing file fails here without reaching the warning in loadAssetImpl.
  return bytes && loadAssetImpl(bytes);
}

bool BaseLoader::loadFileImpl(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("[BaseLoader] load file ({}) error : it cannot be opened", _filename);
    return false;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return loadAssetImpl(bytes.str());
}

bool BaseLoader::loadAssetImpl(const std::optional<std::string>& resource) {
  if (!resource) {
    Log::Warning("[BaseLoader] load asset error: {}", _filename);
    return false;
  }
  _filelength = std::ssize(*resource);
  return loadData(*resource);
}

bool TextLoader::loadData(std::string_view bytes) {
  // Only the big-endian mark is taken for UTF-16; a text that starts FF FE is read as it stands.
  const bool isUtf16 = bytes.starts_with("\xFE\xFF");
  if (bytes.empty() || isUtf16) {
    Log::Error("[TextLoader] load data error : {}", isUtf16 ? "the text is not UTF-8" : "no data");
    // A refused load leaves the text of an earlier one in place.
    return false;
  }
  _data = bytes;
  return true;
}
