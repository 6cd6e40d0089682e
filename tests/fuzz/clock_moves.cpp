// The phone's clock moved back and forth between launches, as the daily reward and a stored boost
// read it at the next start.

#include <stdexcept>

#include <fmt/core.h>

#include "backend/api_service.h"
#include "base/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "game.h"
#include "game/core/player_data.h"
#include "game/meta/seven_day.h"
#include "harness.h"
#include "meta/booster/coin_booster.h"
#include "meta/meta_service.h"
#include "sdk/core/brisko_meta.h"

namespace fuzz {
namespace {

using BriskoSDK::CoinBooster;
using namespace hx;

constexpr float kBoostSeconds = 600;

/// A boost of `kBoostSeconds` stored now, then the clock moved by `move`, then restored.
void CheckBoost(TimeSpan move) {
  const auto meta = BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::MetaService>();
  if (!meta) return;
  Stored::SetInt(CoinBooster::BOOST_ACTIVE_KEY, 1);
  Stored::SetString(CoinBooster::BOOST_END_TIME_KEY,
                    (WallClock::LocalNow() + TimeSpan::FromSeconds(kBoostSeconds)).Format());
  Stored::SetFloat(CoinBooster::BOOST_LENGTH_KEY, kBoostSeconds);
  WallClock::Advance(move);
  CoinBooster booster;
  booster.Initialize(meta, BriskoSDK::BriskoMeta::GetServiceStatic<BriskoSDK::APIService>());
  const float left = booster.RemainingBoostTime();
  booster.StopBoost();
  if (left > kBoostSeconds) {
    throw std::logic_error(fmt::format("a boost of {} s has {} s left", kBoostSeconds, left));
  }
}

}  // namespace

// Each byte moves the clock by up to five days either way, then a launch reads the reward day and
// a boost stored just before the move. The judge counts the days itself, from the clock's dates.
void FeedClockMoves(std::string_view bytes) {
  Game();
  const Ref<M_7dayShowCheck> check = Find<M_7dayShowCheck>();
  if (!check) throw std::logic_error("the game scene has no daily reward check");
  const int daysBefore = Stored::GetInt("rewardsTimes");
  const int staminaBefore = Stored::GetInt("currentSpirit");
  const std::string lastBefore = Stored::GetString("lastrewards");
  Stored::SetString("lastrewards", PlayerData::DateText(WallClock::LocalNow()));
  DateTime latest = WallClock::LocalNow().Date();
  int owed = 0;
  TimeSpan moved;
  for (const char byte : bytes) {
    const TimeSpan move = TimeSpan::FromHours(static_cast<signed char>(byte) * 120.0 / 128);
    moved = moved + move;
    CheckBoost(move);
    if (WallClock::LocalNow().Date() > latest) {
      latest = WallClock::LocalNow().Date();
      ++owed;
    }
    check->CheckToday();
  }
  const int counted = Stored::GetInt("rewardsTimes") - daysBefore;
  WallClock::Advance(TimeSpan() - moved);
  Stored::SetInt("rewardsTimes", daysBefore);
  Stored::SetInt("currentSpirit", staminaBefore);
  Stored::Delete(CoinBooster::BOOST_ACTIVE_KEY);
  Stored::SetString("lastrewards", lastBefore);
  if (counted != owed) {
    throw std::logic_error(fmt::format("{} reward days counted where {} were new", counted, owed));
  }
  Play(1);
}

}  // namespace fuzz
