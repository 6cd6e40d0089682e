#pragma once

namespace hx {

/// Puts statics back when an engine shuts down, so that one process can run the app again.
/// Define one at namespace scope in the .cpp file that owns them:
///
///     const StaticReset kReset{[] { mc::score = 0; gCache.clear(); }};
class StaticReset {
 public:
  explicit StaticReset(void (*reset)()) : _reset(reset), _next(_first) { _first = this; }
  StaticReset(const StaticReset&) = delete;
  StaticReset& operator=(const StaticReset&) = delete;

  static void RunAll() {
    for (const StaticReset* entry = _first; entry; entry = entry->_next) entry->_reset();
  }

 private:
  static constinit inline const StaticReset* _first = nullptr;
  void (*_reset)();
  const StaticReset* _next;
};

}  // namespace hx
