#include "debugtools/screens/reward_bonus_screen.h"

#include "debugtools/screens/lookups.h"
#include "sdk/offers/reward_bonus.h"
#include "sdk/offers/reward_bonus_handler.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// Past every every-Nth threshold at once.
constexpr int kCounterStep = 999;

void Info(std::string_view message) { DebuggerUtilities::Log(message); }

}  // namespace

void DebugRewardBonusScreen::DrawScreen() {
  OpenHideableArea("RewardBonus");
  SimpleButton("Try Show MidGameRewardOffer", [] {
    const Ref<RewardBonus> bonus = ConfigOf<RewardBonus>();
    const Ref<RewardBonusHandler> handler = bonus ? bonus->GetHandler() : nullptr;
    if (!handler) return Info("MidGameRewardOffer failed");
    bonus->IncreaseMidGameIntersCounter(kCounterStep);
    handler->ShowMidGameBonus([] { Info("MidGameRewardOffer shown"); },
                              [] { Info("MidGameRewardOffer failed"); });
  });
  SimpleButton("Show EndGameRewardOffer", [] {
    const Ref<RewardBonus> bonus = ConfigOf<RewardBonus>();
    if (!bonus) return Info("EndGameRewardOffer failed");
    bonus->IncreaseEndGameIntersCounter(kCounterStep);
    bonus->TryShowEndGameRewardOffer([] { Info("EndGameRewardOffer shown"); },
                                     [] { Info("EndGameRewardOffer failed"); });
  });
  SimpleButton("Show Inactivity RewardOffer", [] {
    if (const Ref<RewardBonus> bonus = ConfigOf<RewardBonus>()) {
      bonus->CheckInactivityOffer([](bool shown) {
        Info(std::string("Inactivity RewardOffer shown: ") + BoolText(shown));
      });
    }
  });
  SimpleButton("Increase MidGame Inters Counter", [] {
    if (const auto bonus = ConfigOf<RewardBonus>())
      bonus->IncreaseMidGameIntersCounter(kCounterStep);
  });
  SimpleButton("Increase EndGame Inters Counter", [] {
    if (const auto bonus = ConfigOf<RewardBonus>())
      bonus->IncreaseEndGameIntersCounter(kCounterStep);
  });
  CloseHideableArea();
}

}  // namespace BriskoSDK::Debugger
