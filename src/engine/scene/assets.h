#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/ref.h"
#include "engine/scene/template.h"

namespace hx {

/// Shared data that lives outside any scene for the whole run. Hold it as a `Ref`.
class Asset : public Tracked {
 public:
  const std::string& AssetName() const { return _assetName; }

  /// Once it is wired: at the end of the `Build` that made it, ahead of the components' hooks and
  /// in the order in which the assets' wiring ended.
  virtual void OnLoad() {}
  /// At the end of the run, after all objects are gone, newest first.
  virtual void OnUnload() {}

 private:
  friend class Assets;
  std::string _assetName;
  Asset* (*_clone)(const Asset&) = nullptr;
};

/// The run's shared assets, named templates and files.
class Assets {
 public:
  /// The one `T` of this name. The first call makes it and hands it to `wire`; so a scene that is
  /// built again, and every other scene, gets the same instance with its state.
  template <std::derived_from<Asset> T, std::invocable<T&> Wire>
  static T& Shared(std::string_view name, Wire&& wire) {
    if (const Ref<T> existing = Find<T>(name)) return *existing;
    T* asset = new T();
    if constexpr (std::is_copy_constructible_v<T>) {
      asset->_clone = [](const Asset& from) -> Asset* {
        return new T(static_cast<const T&>(from));
      };
    }
    Add(asset, name, [&] { wire(*asset); });
    return *asset;
  }
  template <std::derived_from<Asset> T>
  static T& Shared(std::string_view name) {
    return Shared<T>(name, [](T&) {});
  }

  /// An asset that exists already, by name, or without one the first that is a `T`.
  template <std::derived_from<Asset> T>
  static Ref<T> Find(std::string_view name = {}) {
    const auto isT = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    return static_cast<T*>(FindFirst(name, isT));
  }

  /// A copy of a shared asset's whole dynamic type. It belongs to the caller and gets no hooks.
  /// Throws when that type cannot be copied.
  template <std::derived_from<Asset> T>
  static std::unique_ptr<T> Clone(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(CloneAny(original)));
  }

  /// For code that asks for a template by a path instead of being handed one.
  static void RegisterTemplate(std::string path, Template source);
  /// No template when the path is unknown.
  static Template FindTemplate(std::string_view path);

  /// Where a file of the assets folder is; the folder is found from the program's own location.
  static std::string FilePath(std::string_view path);
  /// A file of the assets folder, such as "tables/skin.csv". Nothing when it cannot be read.
  static std::optional<std::string> ReadFile(std::string_view path);
  /// For the rest of the run `ReadFile` gives this for `path`: for texts that the build supplies,
  /// and for tests.
  static void ProvideFile(std::string path, std::optional<std::string> content);

 private:
  friend class Engine;
  static void Add(Asset* asset, std::string_view name, Action wire);
  static Asset* FindFirst(std::string_view name, bool (*matches)(const Asset&));
  static Asset* CloneAny(const Asset& original);
  static void UnloadAll();
};

}  // namespace hx
