#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/system.h"

namespace hx {

/// The primary pointer (mouse button 0 or the first finger) in one frame.
struct PointerState {
  /// In pixels from the lower left corner of the screen.
  Vec2 position;
  bool pressed = false;
  /// Includes the frame of the press, not that of the release.
  bool held = false;
  bool released = false;
};

/// The keys that edit text.
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Paste };

/// Collects what the host reports and hands it out frame by frame.
class Input final : public System {
 public:
  /// The raw pointer as the app sees it: readable over the UI, but idle under a system overlay.
  static PointerState Pointer();

  /// The pointer whatever covers the app; for the UI system.
  const PointerState& UncoveredPointer() const { return _pointer; }
  /// Wheel notches in this frame; up is positive.
  float Wheel() const { return _frame.wheel; }
  const std::string& TypedText() const { return _frame.text; }
  const std::vector<Key>& Keys() const { return _frame.keys; }

  /// While more overlays have covered the app than have uncovered it, `Pointer` is idle.
  void Cover() { ++_covers; }
  void Uncover() { --_covers; }

  // For the host. A frame sees at most one press or release; the rest wait their turn.
  void FeedPress(Vec2 position) { _events.push_back({PointerEvent::Press, position}); }
  void FeedMove(Vec2 position) { _events.push_back({PointerEvent::Move, position}); }
  void FeedRelease(Vec2 position) { _events.push_back({PointerEvent::Release, position}); }
  void FeedWheel(float notches) { _next.wheel += notches; }
  void FeedText(std::string_view text) { _next.text += text; }
  void FeedKey(Key key) { _next.keys.push_back(key); }

  void BeginFrame() override;

 private:
  struct PointerEvent {
    enum Kind { Press, Move, Release } kind;
    Vec2 position;
  };
  struct Typing {
    float wheel = 0;
    std::string text;
    std::vector<Key> keys;
  };

  std::deque<PointerEvent> _events;
  PointerState _pointer;
  Typing _frame;
  Typing _next;
  int _covers = 0;
  bool _pressWasCovered = false;
};

}  // namespace hx
