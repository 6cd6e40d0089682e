#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "studio/channels/payloads.h"
#include "studio/channels/stack_trace.h"
#include "studio/channels/subscriber_list.h"

namespace TarsenSDK {
namespace Events::Listeners {

/// What hears a channel: `IGameEventListener<int>`, or `IGameEventListener<>` without a payload.
template <class... Payload>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(Payload... value) = 0;
};

}  // namespace Events::Listeners
using Events::Listeners::IGameEventListener;

/// What a channel offers: `IGameEvent<int>`, or `IGameEvent<>` without a payload.
template <class... Payload>
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
  virtual void Raise(Payload... value) = 0;
  virtual void AddListener(IGameEventListener<Payload...>& listener) = 0;
  virtual void RemoveListener(IGameEventListener<Payload...>& listener) = 0;
  virtual void RemoveAll() = 0;
};

template <class T = void>
class GameEventBase;

/// A shared asset through which parts talk without knowing one another. A raise calls the listeners
/// and then the callbacks, each from the last added to the first. Adding one twice is ignored.
template <>
class GameEventBase<void> : public hx::Asset, public IGameEvent<>, public Utils::IStackTraceObject {
 public:
  void Raise() override;
  void AddListener(IGameEventListener<>& listener) override;
  void RemoveListener(IGameEventListener<>& listener) override;
  void AddListener(hx::Action action) { _actions.AddOnce(std::move(action)); }
  void RemoveListener(const hx::Action& action) { _actions.Remove(action); }
  /// Those who take a payload stay.
  void RemoveAll() override;

  virtual std::string ToString() const { return AssetName(); }

 protected:
  SubscriberList<> _listeners;
  SubscriberList<> _actions;
};

/// A channel that carries a `T`. Raised without one, it reaches only those who take none.
template <class T>
class GameEventBase : public GameEventBase<>, public IGameEvent<T> {
 public:
  using GameEventBase<>::AddListener;
  using GameEventBase<>::Raise;
  using GameEventBase<>::RemoveListener;

  void Raise(T value) override {
    AddStackTrace(value);
    _typedListeners.CallNewestFirst(value);
    _listeners.CallNewestFirst();
    _typedActions.CallNewestFirst(value);
    _actions.CallNewestFirst();
  }
  void AddListener(IGameEventListener<T>& listener) override {
    _typedListeners.AddOnce({&listener, &IGameEventListener<T>::OnEventRaised});
  }
  void RemoveListener(IGameEventListener<T>& listener) override {
    _typedListeners.Remove({&listener, &IGameEventListener<T>::OnEventRaised});
  }
  void AddListener(hx::Callback<void(T)> action) { _typedActions.AddOnce(std::move(action)); }
  void RemoveListener(const hx::Callback<void(T)>& action) { _typedActions.Remove(action); }
  void RemoveAll() override { GameEventBase<>::RemoveAll(); }

  std::string ToString() const override { return "GameEventBase<" + hx::TypeName<T>() + ">"; }

  /// For authoring tools.
  T _debugValue{};

 private:
  SubscriberList<T> _typedListeners;
  SubscriberList<T> _typedActions;
};

namespace Events::Game_Events {
/// The channel without a payload.
class GameEvent final : public GameEventBase<> {};
}  // namespace Events::Game_Events
using Events::Game_Events::GameEvent;

using BoolGameEvent = GameEventBase<bool>;
using ByteGameEvent = GameEventBase<uint8_t>;
using SByteGameEvent = GameEventBase<int8_t>;
using ShortGameEvent = GameEventBase<int16_t>;
using UShortGameEvent = GameEventBase<uint16_t>;
using IntGameEvent = GameEventBase<int32_t>;
using UIntGameEvent = GameEventBase<uint32_t>;
using LongGameEvent = GameEventBase<int64_t>;
using ULongGameEvent = GameEventBase<uint64_t>;
using FloatGameEvent = GameEventBase<float>;
using DoubleGameEvent = GameEventBase<double>;
using CharGameEvent = GameEventBase<char16_t>;
using StringGameEvent = GameEventBase<std::string>;
using Vector2GameEvent = GameEventBase<hx::Vec2>;
using Vector3GameEvent = GameEventBase<hx::Vec3>;
using Vector4GameEvent = GameEventBase<hx::Vec4>;
using QuaternionGameEvent = GameEventBase<hx::Quat>;
using AudioClipGameEvent = GameEventBase<AudioClipValue>;
using SceneObjectGameEvent = GameEventBase<SceneObjectValue>;
using ObjectGameEvent = GameEventBase<ObjectValue>;

}  // namespace TarsenSDK
