#include "studio/util/locked_singletons.h"

namespace TarsenSDK::Utils {

SingletonUpdateRunner& SingletonUpdateRunner::Ensure() {
  // Recorded here too, since `OnCreate` is held back while a scene is being wired.
  if (!_instance) {
    _instance = hx::Object::Create("[SingletonUpdateRunner]").Add<SingletonUpdateRunner>();
  }
  return *_instance;
}

void SingletonUpdateRunner::OnCreate() {
  if (_instance && _instance != this) return hx::Destroy(Owner());
  _instance = this;
  Owner().KeepAcrossScenes();
}

}  // namespace TarsenSDK::Utils
