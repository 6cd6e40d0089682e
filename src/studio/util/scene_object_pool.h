#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace TarsenSDK::Utils {

/// A component whose object can be put aside and used again.
class IPoolable {
 public:
  /// Hands over the call with which the object returns itself.
  virtual void AttachPool(hx::Callback<void(IPoolable&)> returnToPool) = 0;
  virtual void ResetToDefaults() = 0;

 protected:
  ~IPoolable() = default;
};

/// Keeps idle copies of a template whose root has a `T`, a component that is `IPoolable`.
template <class T>
class SceneObjectPool : public hx::Component {
 public:
  /// An idle copy is placed relative to `parent` and reset; a new one is placed in world space.
  T& Create(hx::Vec3 position, hx::Quat rotation, hx::Ref<hx::Object> parent) {
    std::erase(pool, nullptr);
    if (pool.empty()) return MakeCopy({parent, position, rotation});
    T& item = *pool.back();
    pool.pop_back();
    item.Owner().SetParent(parent);
    item.Owner().SetLocalPosition(position).SetLocalRotation(rotation);
    item.ResetToDefaults();
    item.Owner().SetActive(true);
    return item;
  }

  void ReturnToPool(IPoolable& poolable) {
    T& item = static_cast<T&>(poolable);
    item.Owner().SetParent(Owner());
    item.Owner().SetActive(false);
    pool.emplace_back(item);
  }

  virtual const hx::Template& PoolTemplate() const { return itemTemplate; }

  void OnCreate() override {
    for (int i = 0; i < poolSize; ++i) {
      ReturnToPool(MakeCopy({Owner(), hx::Vec3(0), hx::Quat(1, 0, 0, 0)}));
    }
  }

  hx::Template itemTemplate;
  /// How many copies are made in advance.
  int poolSize = 0;

 private:
  T& MakeCopy(const hx::Placement& placement) {
    T& item = *hx::Instantiate(PoolTemplate(), placement).template Get<T>();
    item.AttachPool({this, &SceneObjectPool::ReturnToPool});
    return item;
  }

  std::vector<hx::Ref<T>> pool;
};

}  // namespace TarsenSDK::Utils
