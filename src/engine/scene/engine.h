#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "base/callback.h"
#include "engine/scene/system.h"

namespace hx {

/// The frame loop and the owner of everything in a run. One exists at a time, on the frame thread.
/// Its host (a window, a script or a test) decides when frames happen and how long they are.
class Engine {
 public:
  /// What the engine reports as its version, for the kits' diagnostics.
  static constexpr const char* kVersion = "1.0.0";

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Quits, destroys all objects, unloads the assets, ends the systems and resets the statics.
  ~Engine();

  static Engine& Current();
  static bool Exists() { return _current != nullptr; }

  /// Runs one frame that starts `seconds` of real time after the previous one.
  void Step(double seconds);
  /// Lets every system finish what should seem instant. Headless hosts call it before `Step`.
  void Settle();

  /// This run's one `T`, default-made at its first use. A `System` joins the frame loop.
  template <class T>
  static T& Use() {
    T* existing = Find<T>();
    return existing ? *existing : Install<T>();
  }
  template <class T>
  static T* Find() {
    return _current ? static_cast<T*>(_current->FindPart(SlotOf<T>())) : nullptr;
  }
  /// Makes this run's `T` from arguments. Parts end in the reverse of the order they were made in.
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    auto part = std::make_shared<T>(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = part.get();
    Current().AddPart(SlotOf<T>(), part, system);
    return *part;
  }

  /// Stops the app as a phone does behind another screen: no hooks, routines, physics or game time
  /// except for overlay objects. Calls nest; the first and the last raise `OnPause` at once. The
  /// app runs again from the frame after `Resume`.
  void Pause();
  void Resume();
  bool IsPaused() const { return _pauses > 0; }
  /// Whether the app, and not only the overlays, takes part in the current frame.
  bool IsAppRunning() const { return _appRunning; }

  /// Calls nest; the first and the last raise `OnFocus` at once. A run starts with focus.
  void LoseFocus();
  void RegainFocus();
  bool HasFocus() const { return _focusLosses == 0; }

  /// Asks the host to stop after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  /// True from the `OnQuit` hooks on.
  bool IsQuitting() const { return _quitting; }

  /// The rate that a windowed host aims for; 0 or less follows the display.
  int targetFrameRate = 0;
  /// Whether little on the screen moves from frame to frame, as when a game waits for its player:
  /// a windowed host then draws a frame only where it changes, and whole and straight to the
  /// screen otherwise.
  bool isAtRest = false;

 private:
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = _slotCount++;
    return slot;
  }
  void* FindPart(size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
  void AddPart(size_t slot, std::shared_ptr<void> part, System* system);

  template <class... Args>
  void RunSystems(void (System::*turn)(Args...), Args... args);
  void StepPhysics();
  void AnnouncePause(bool paused);
  void AnnounceFocus(bool focused);

  struct Part {
    size_t slot;
    std::shared_ptr<void> instance;
    bool isSystem;
  };

  static inline Engine* _current = nullptr;
  static inline size_t _slotCount = 0;

  std::vector<Part> _parts;
  std::vector<void*> _slots;
  std::vector<System*> _systems;
  double _unsteppedSeconds = 0;
  int _pauses = 0;
  int _focusLosses = 0;
  bool _appRunning = true;
  bool _quitRequested = false;
  bool _quitting = false;
};

}  // namespace hx
