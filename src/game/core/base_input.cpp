// Base: turning the tower from swipes.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/glue/hand_offs.h"
#include "game/glue/reward_bonus_helper.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/ui.h"
#include "studio/bridge/game_helper.h"

using namespace hx;

namespace {

constexpr size_t kHistoryLength = 4;
/// Degrees per second of spin for each degree turned in the remembered frames.
constexpr float kSpinPerDegree = 6;
/// The rate per second at which a spin dies down.
constexpr float kSpinFriction = 5;

}  // namespace

void Base::OnFrame() {
  const Ref<mc> ball = mc::Instance();
  // Between rounds only the ball's bounce and the menus move, which look as smooth at a lower rate.
  const bool isAtRest = !ball || !ball->isGameStarted;
  Engine::Current().targetFrameRate = isAtRest ? kRestingFrameRate : kFrameRate;
  Engine::Current().isAtRest = isAtRest;
  if (mc::IsPaused() || !ball || !ball->isActive) return;

  if (AcceptsSwipes()) UpdateInput();
  currentAngleSpeed = Lerp(currentAngleSpeed, 0.0f, kSpinFriction * Time::Delta());
  currentAngle += currentAngleSpeed * Time::Delta();
  // A tower at rest keeps its cached poses.
  const Quat turn = FromEuler({0, currentAngle, 0});
  if (turn != Owner().LocalRotation()) Owner().SetLocalRotation(turn);
}

bool Base::AcceptsSwipes() {
  const UI& ui = *UI::Instance();
  const bool isBoxOpen =
      (ui.messagebox && ui.messagebox->activeSelf()) || (ui.ShopBox && ui.ShopBox->IsActiveSelf());
  return mc::State != UserState::ADING && !isBoxOpen && mc::Instance()->isGameStarted &&
         !TarsenSDKAddition::GameHelper::IsBriskoPopupActive();
}

void Base::UpdateInput() {
  const PointerState pointer = Input::Pointer();
  if (pointer.pressed) {
    currentAngleSpeed = 0;
    speedHistory.clear();
    startPosX = pointer.position.x;
  } else if (pointer.held) {
    FollowPointer(pointer.position.x);
  } else if (pointer.released) {
    ReleasePointer(pointer.position.x);
  }
}

void Base::FollowPointer(float x) {
  const float pixels = Clamp(x - startPosX, -maxRotSpeed, maxRotSpeed);
  const float screens = pixels / static_cast<float>(Screen::Current().width);
  const float turn = -screens * rotateSpeed;

  if (speedHistory.size() == kHistoryLength) speedHistory.erase(speedHistory.begin());
  speedHistory.push_back(std::abs(screens) > minSwipeDistX ? turn : 0);
  currentAngleSpeed = 0;
  currentAngle += turn;
  startPosX = x;
}

void Base::ReleasePointer(float x) {
  if (std::abs(x - startPosX) <= minSwipeDistX) return;
  currentAngleSpeed =
      kSpinPerDegree * std::accumulate(speedHistory.begin(), speedHistory.end(), 0.0f);
  speedHistory.clear();
  startPosX = x;
  if (HandOffs::HasUserId()) RewardBonusHelper::TryShowMidGameBonusOffer();
}
