#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace hx {

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a tag, an active flag, a pose, children and components.
/// The engine owns it; hold it as a `Ref<Object>`.
class Object final : public Tracked {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Makes an empty, active object at the top of the scene.
  static Object& Create(std::string name);
  /// Builds a template at the top of the scene, under the template's own name.
  static Object& Create(const Template& source);
  Object& AddChild(std::string name);
  Object& AddChild(const Template& source);

  const std::string& Name() const { return _name; }
  Object& SetName(std::string name);
  /// "Untagged" unless set.
  const std::string& Tag() const { return _tag; }
  Object& SetTag(std::string tag);
  /// The names from the top down, joined by "/".
  std::string Path() const;
  const Template& Source() const { return _source; }

  // Activity

  bool IsActiveSelf() const { return _activeSelf; }
  /// Whether this object and all above it are active.
  bool IsActive() const { return _active; }
  /// Runs the create, enable or disable hooks of the whole branch inside the call.
  Object& SetActive(bool active);

  /// Lets this top-level object and its branch survive scene loads. A child is moved to the top.
  Object& KeepAcrossScenes();
  /// Lets this branch run while the app is paused: for what the phone draws over the app.
  Object& MakeOverlay();
  bool IsOverlay() const;

  // Tree

  Ref<Object> Parent() const { return _parent; }
  /// Null moves it to the top. Throws when that would make a loop.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  /// True for `other` itself too.
  bool IsWithin(const Object& other) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when out of range.
  Object& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
  /// The live list: do not add, move or immediately destroy children while walking it.
  std::span<Object* const> Children() const { return _children; }
  /// A copy of the list, safe to walk while the tree changes.
  std::vector<Ref<Object>> ChildrenSnapshot() const;
  /// By a name or a path such as "layout/icon", active or not.
  Ref<Object> FindChild(std::string_view path) const;

  int SiblingIndex() const;
  /// Held to the valid range.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Pose

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
  Object& SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the local scales; exact unless a parent is both turned and unevenly scaled.
  Vec3 WorldScale() const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }

  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees);

  const Mat4& WorldMatrix() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;
  /// Changes whenever the world pose may have, so that what depends on it can be cached.
  uint32_t PoseVersion() const;

  // Components

  /// Outside `Build`, the component is created and enabled inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, detail::OverriddenHooks<T>());
    return *component;
  }
  template <std::derived_from<Component> T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// The first component that is a `T`, which may be a base class or an interface.
  template <class T>
  Ref<T> Get() const {
    for (Component* component : _components) {
      if (T* found = As<T>(component)) return {found, component->GetLifetime()};
    }
    return nullptr;
  }
  /// Looks at this object, then depth first at those below it.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    if (Ref<T> own = Get<T>()) return own;
    for (const Object* child : _children) {
      if (!child->IsSeenBy(search)) continue;
      if (Ref<T> found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    Collect(found, search);
    return found;
  }
  /// Looks at this object, then upwards, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* object = this; object; object = object->_parent) {
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return nullptr;
  }
  /// The live list, as with `Children`.
  std::span<Component* const> Components() const { return _components; }

  /// Calls `OnMessage` on this object's created components, if it is active.
  void SendMessage(std::string_view name, const std::string& value);

 private:
  friend class Component;
  friend class World;
  friend Object& Instantiate(const Template&, const Placement&);
  friend Object& Instantiate(const Object&, const Placement&);

  explicit Object(std::string name) : _name(std::move(name)) {}

  static Object& BuildFrom(const Template& source, std::string name, const Placement& placement);
  void Adopt(Component* component, uint8_t hooks);
  bool IsSeenBy(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
  std::vector<Object*>& Siblings() const;
  void Link(Object* parent);
  void Unlink();
  void NotifyChildrenChanged();
  void NotifyAncestryChanged();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void PoseChanged();
  void InvalidateWorldPose();

  // A final type has no subclasses, so its exact type alone decides: far cheaper than a
  // dynamic cast, which searches the class tree, over every component of a scene.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Search search) const {
    for (Component* component : _components) {
      if (T* match = As<T>(component)) found.emplace_back(match, component->GetLifetime());
    }
    for (const Object* child : _children) {
      if (child->IsSeenBy(search)) child->Collect(found, search);
    }
  }

  std::string _name;
  std::string _tag = "Untagged";
  Template _source;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<Component*> _components;

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable Mat4 _world{1};
  mutable uint32_t _poseVersion = 0;
  mutable bool _worldIsStale = true;

  bool _activeSelf = true;
  bool _active = true;
  bool _kept = false;
  bool _overlay = false;
  bool _dying = false;
  /// Has an entry among the world's delayed destructions, so asking again must find it.
  bool _doomed = false;
};

/// Destroys an object with its branch at the end of the frame, or of the first frame that is
/// `delay` seconds of game time away. May be asked repeatedly; an empty handle is ignored.
void Destroy(Ref<Object> object, float delay = 0);
/// Removes one component at the end of the frame.
void Destroy(Ref<Component> component);
/// Runs the disable and destroy hooks and ends all handles now. The memory is held until the frame
/// ends, so code that destroys its own object can finish.
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

}  // namespace hx
