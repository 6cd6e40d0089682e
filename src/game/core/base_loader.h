#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Finds a file and hands its bytes to `loadData`. Every operation says whether that succeeded.
class BaseLoader {
 public:
  /// `basename` is the sub-folder that `loadFile` looks in.
  explicit BaseLoader(std::string basename = {}) : _basename(std::move(basename)) {}
  virtual ~BaseLoader() = default;

  /// Loads one of the app's tables, such as "skin.csv".
  bool loadFileFromResources(std::string_view fileName);
  /// Loads a file of the app's private data folder.
  bool loadFile(std::string_view fileName);
  /// Loads a file by its path in the assets folder.
  bool loadFileFromStreaming(std::string_view fileName);

 protected:
  virtual bool loadFileImpl(const std::string& path);
  virtual bool loadAssetImpl(const std::optional<std::string>& resource);
  virtual bool loadData(std::string_view /*bytes*/) { return true; }

  std::string _basename;
  int64_t _filelength = 0;
  std::string _filename;
};

/// Keeps a loaded file as UTF-8 text. An empty file and one that starts with the UTF-16 mark FE FF
/// are refused.
class TextLoader : public BaseLoader {
 public:
  const std::string& data() const { return _data; }

 protected:
  bool loadData(std::string_view bytes) override;

 private:
  std::string _data;
};
