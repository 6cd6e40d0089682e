/*
 * Keeps two lists of calls for one event: calls bound while wiring, which stay for the object's
 * lifetime, and listeners, which can come and go. Invoke raises both, the bound ones first, and
 * hands each the same payload. The aliases below fix the payload type, and with none, as in
 * `ResponseEvent`, the calls take no arguments.
 */
#pragma once

#include "base/event.h"
#include "studio/channels/payloads.h"

namespace TarsenSDK {
namespace Events::Responses {

/// A list of calls that content binds while wiring, and that code may add to later.
template <class... Payload>
class BasicResponseEvent {
 public:
  using Call = hx::Callback<void(Payload...)>;

  /// A bound call runs ahead of the listeners and is never removed.
  void Bind(Call call) { _bound.Add(std::move(call)); }

  void AddListener(Call call) { _listeners.Add(std::move(call)); }
  // Looks only among the listeners: a call that was both bound and added still runs once per
  // Invoke afterwards.
  void RemoveListener(const Call& call) { _listeners.Remove(call); }
  void RemoveAllListeners() { _listeners.Clear(); }

  // The payload is taken by value, so both lists get the same one even if a bound call changes the
  // variable it came from. It is not moved into the first raise, because the second still needs
  // it.
  void Invoke(Payload... value) const {
    _bound.Raise(value...);
    _listeners.Raise(value...);
  }

 private:
  hx::Event<Payload...> _bound;
  hx::Event<Payload...> _listeners;
};

using ResponseEvent = BasicResponseEvent<>;
using BoolResponseEvent = BasicResponseEvent<bool>;
using ByteResponseEvent = BasicResponseEvent<uint8_t>;
using SByteResponseEvent = BasicResponseEvent<int8_t>;
using ShortResponseEvent = BasicResponseEvent<int16_t>;
using UShortResponseEvent = BasicResponseEvent<uint16_t>;
using IntResponseEvent = BasicResponseEvent<int32_t>;
using UIntResponseEvent = BasicResponseEvent<uint32_t>;
using LongResponseEvent = BasicResponseEvent<int64_t>;
using ULongResponseEvent = BasicResponseEvent<uint64_t>;
using FloatResponseEvent = BasicResponseEvent<float>;
using DoubleResponseEvent = BasicResponseEvent<double>;
using CharResponseEvent = BasicResponseEvent<char16_t>;
using StringResponseEvent = BasicResponseEvent<std::string>;
using Vector2ResponseEvent = BasicResponseEvent<hx::Vec2>;
using Vector3ResponseEvent = BasicResponseEvent<hx::Vec3>;
using Vector4ResponseEvent = BasicResponseEvent<hx::Vec4>;
using QuaternionResponseEvent = BasicResponseEvent<hx::Quat>;
using AudioClipResponseEvent = BasicResponseEvent<AudioClipValue>;
using SceneObjectResponseEvent = BasicResponseEvent<SceneObjectValue>;
using ObjectResponseEvent = BasicResponseEvent<ObjectValue>;

}  // namespace Events::Responses
using namespace Events::Responses;
}  // namespace TarsenSDK
