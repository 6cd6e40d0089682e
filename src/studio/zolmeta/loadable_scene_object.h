#pragma once

#include <string>

#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace TarsenSDK::Zolmeta {

/// The templates that the kit's components load themselves from, by path.
class LoadableTemplates {
 public:
  static void Register(const std::string& path, hx::Template source);
  /// No template when none was registered.
  static hx::Template Find(const std::string& path);
};

/// Base of a scene component that can bring itself into being. `T` names itself with `kTypeName`.
template <class T>
class LoadableSceneObject : public hx::Component {
 public:
  /// The one already in the scenes; else one from the template "T/T" or "T"; else a bare object
  /// with a `T`. A new one is named after the type.
  static hx::Ref<T> Load(bool keepAcrossScenes) {
    if (const hx::Ref<T> present = hx::Find<T>(hx::Search::IncludeInactive)) return present;
    const std::string name = T::kTypeName;
    hx::Template source = LoadableTemplates::Find(name + "/" + name);
    if (!source) source = LoadableTemplates::Find(name);
    hx::Object& object = source ? hx::Instantiate(source) : hx::Object::Create(name);
    if (!source) object.Add<T>();
    if (keepAcrossScenes) object.KeepAcrossScenes();
    object.SetName(name);
    hx::Ref<T> loaded = object.Get<T>();
    if (!loaded) loaded = object.GetInChildren<T>(hx::Search::IncludeInactive);
    return loaded;
  }

  void Dispose() { hx::Destroy(Owner()); }
};

}  // namespace TarsenSDK::Zolmeta
