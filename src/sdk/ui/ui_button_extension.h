#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace BriskoSDK {

class UIButtonManager;

/// Sits beside a button and takes over how it clicks (on release, repeatedly while held, or after a
/// long press) and how it looks when pressed, disabled or loading. Listen to `button->onClick`.
class UIButtonExtension final : public hx::Component, public hx::PressHandler {
 public:
  static constexpr hx::Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1};

  struct ImageColorInfo {
    hx::Ref<hx::Image> image;
    hx::Color colorNormal = hx::kWhite;
    hx::Color colorDisabled = kDisabledGrey;
  };
  struct TextColorInfo {
    hx::Ref<hx::Label> textField;
    hx::Color colorNormal = hx::kWhite;
    hx::Color colorDisabled = kDisabledGrey;
  };
  struct ImageStateInfo {
    hx::Ref<hx::Image> image;
    hx::Sprite spriteNormal;
    hx::Sprite spritePressed;
    hx::Sprite spriteDisabled;
    float yOffsetPressed = -2;
    /// Where the image was when its state was first applied.
    std::optional<hx::Vec2> restPosition;
  };

  hx::Ref<UIButtonManager> _buttonManager;
  /// By default the one on the same object.
  hx::Ref<hx::Button> button;
  /// By default the object's name.
  std::string trackingId;

  /// Repeats clicks while held, ever faster. A short tap gives none.
  bool IsContinuous = false;
  float _initialDelay = 0.5f;
  float _minInterval = 0.05f;
  float _maxInterval = 0.5f;
  float _easeTime = 1;

  /// Clicks once it has been held for `_longPressTime`.
  bool IsLongPress = false;
  float _longPressTime = 1;
  /// The long press's progress from 0 to 1, and 0 on release.
  hx::Callback<void(float)> OnPressing;

  std::vector<ImageColorInfo> _imageColorInfos;
  std::vector<TextColorInfo> _textColorInfos;
  std::vector<ImageStateInfo> _imageStateInfos;
  /// Optional; shown while loading.
  hx::Ref<hx::Object> _loadingIndicator;

  hx::Event<bool> OnInteractableStateChanged;

  bool IsLoading() const { return _isLoading; }
  bool IsPressed() const { return _isPressed; }

  /// Loading is disabled with the indicator shown.
  void SetLoading(bool loading);
  /// Enabling also ends the loading.
  void SetDisabled(bool disabled);
  void SetInteractableState(bool isInteractable);

  static float EaseInQuad(float t) { return t * t; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(hx::PointerEvent& event) override;
  void OnPointerUp(hx::PointerEvent& event) override;

 private:
  bool ResolveButton();
  void UseOwnTransition(bool use);
  void CheckInteractableState();
  void UpdateImageState();
  void Release();
  hx::Routine RepeatClicks();
  hx::Routine TimeLongPress();

  bool _isLoading = false;
  bool _isPressed = false;
  bool _lastInteractableState = true;
  /// The graphic that the button itself tints, unless the looks above replace that.
  hx::Ref<hx::Graphic> _transition;
  hx::RoutineHandle _pressRoutine;
  hx::RoutineHandle _longPressRoutine;
};

}  // namespace BriskoSDK
