#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "engine/scene/routine.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/offers/reward_bonus.h"
#include "sdk/offers/reward_bonus_handler.h"
#include "support/test_app.h"

namespace BriskoSDK {

/// The whole game past its start, with the interstitial rules out of the way of the bonus offers.
class OffersTest : public testing::Test {
 protected:
  /// Launches with `remote` as the bonus offers' remote JSON.
  void Start(const std::string& remote = "{}") {
    app.Run(R"(set /remoteConfig/AdService {"earlyInterEnabled": false})");
    app.Run("set /remoteConfig/RewardBonus " + hx::Json::Parse(remote).Dump());
    app.Run("until 'TAP TO PLAY' 30\nwait 250");
  }

  static APIService& Api() { return *BriskoMeta::GetServiceStatic<APIService>(); }
  static ::BriskoApi::BKAPI& Client() { return *Api().BriskoApi(); }
  static RewardBonus& Bonus() { return *BriskoMeta::Existing()->GetMetaComponent<RewardBonus>(); }
  static RewardBonusHandler& Handler() { return *Bonus().GetHandler(); }

  /// Runs a task to its end and gives its result.
  template <class T>
  T Await(hx::Task<T> task) {
    auto result = std::make_shared<std::optional<T>>();
    hx::StartTask(nullptr, [result, task = std::move(task)]() mutable -> hx::Routine {
      *result = co_await std::move(task);
    });
    EXPECT_TRUE(app.WaitUntil([result] { return result->has_value(); }, 30));
    return result->value();
  }
  int Requests(const std::string& path) {
    int count = 0;
    const hx::Json requests = app.Dump("requests");
    for (const hx::Json& request : requests.AsArray()) {
      if (request.Dump().find(path) != std::string::npos) ++count;
    }
    return count;
  }

  hx::test::TestApp app;
};

}  // namespace BriskoSDK
