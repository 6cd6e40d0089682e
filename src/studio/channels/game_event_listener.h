/*
 * Connects a channel asset to a response that content sets up on a scene component. Enabling the
 * component registers it with its channel, a raise then reaches OnEventRaised, which invokes the
 * response with the payload, and disabling takes it off again. The aliases at the end fix the
 * payload type for each kind of channel.
 */
#pragma once

#include "engine/scene/component.h"
#include "studio/channels/game_event.h"
#include "studio/channels/response_event.h"

namespace TarsenSDK::Events::Listeners {

/// What authoring tools show of a listener. The running app reads none of it.
class DebuggableGameEventListener : public hx::Component, public Utils::IStackTraceObject {
 public:
  virtual hx::Ref<hx::Asset> GameEvent() const = 0;

  bool _showDebugFields = false;
  bool _enableGizmoDebugging = true;
  hx::Color _debugColor{0, 1, 1, 1};
};

// Turns a payload pack into the one type that GameEventBase expects: a pack of int gives int, and
// an empty pack falls back to void, the channel without a payload.
template <class T = void, class...>
struct ChannelPayload {
  using Type = T;
};

/// While enabled, invokes `_response` on every raise of `_event`.
template <class... Payload>
class BaseGameEventListener : public DebuggableGameEventListener,
                              public IGameEventListener<Payload...> {
 public:
  using Channel = GameEventBase<typename ChannelPayload<Payload...>::Type>;

  hx::Ref<hx::Asset> GameEvent() const override { return _event; }
  BasicResponseEvent<Payload...>& Response() { return _response; }

  void OnEventRaised(Payload... value) override {
    // The response runs first, so the trace is added only after all its handlers have returned.
    RaiseResponse(value...);
    AddStackTrace(value...);
  }
  void RaiseResponse(Payload... value) { _response.Invoke(value...); }

  /// Moves the registration to `_event`.
  void Register() {
    // Leaves the earlier channel first; otherwise, after a change of _event, the listener would
    // hear both.
    if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(*this);
    // _event must be set here. OnEnable checks that, and any other caller has to do so itself.
    _event->AddListener(*this);
    _previouslyRegisteredEvent = _event;
  }

  void OnEnable() override {
    if (_event) Register();
  }
  void OnDisable() override {
    if (_event) _event->RemoveListener(*this);
  }

  // Assigning another channel to an enabled listener does not move the registration; call Register
  // afterwards.
  hx::Ref<Channel> _event;
  BasicResponseEvent<Payload...> _response;

 private:
  // The channel that Register joined last. It stays set after OnDisable.
  hx::Ref<Channel> _previouslyRegisteredEvent;
};

using GameEventListener = BaseGameEventListener<>;
using BoolGameEventListener = BaseGameEventListener<bool>;
using ByteGameEventListener = BaseGameEventListener<uint8_t>;
using SByteGameEventListener = BaseGameEventListener<int8_t>;
using ShortGameEventListener = BaseGameEventListener<int16_t>;
using UShortGameEventListener = BaseGameEventListener<uint16_t>;
using IntGameEventListener = BaseGameEventListener<int32_t>;
using UIntGameEventListener = BaseGameEventListener<uint32_t>;
using LongGameEventListener = BaseGameEventListener<int64_t>;
using ULongGameEventListener = BaseGameEventListener<uint64_t>;
using FloatGameEventListener = BaseGameEventListener<float>;
using DoubleGameEventListener = BaseGameEventListener<double>;
using CharGameEventListener = BaseGameEventListener<char16_t>;
using StringGameEventListener = BaseGameEventListener<std::string>;
using Vector2GameEventListener = BaseGameEventListener<hx::Vec2>;
using Vector3GameEventListener = BaseGameEventListener<hx::Vec3>;
using Vector4GameEventListener = BaseGameEventListener<hx::Vec4>;
using QuaternionGameEventListener = BaseGameEventListener<hx::Quat>;
using AudioClipGameEventListener = BaseGameEventListener<AudioClipValue>;
using SceneObjectGameEventListener = BaseGameEventListener<SceneObjectValue>;
using ObjectGameEventListener = BaseGameEventListener<ObjectValue>;

}  // namespace TarsenSDK::Events::Listeners
