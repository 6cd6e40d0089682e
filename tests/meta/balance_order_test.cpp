#include <random>

#include "messages.h"

namespace BriskoSDK {
namespace {

using namespace hx;

/// Fetches of the balance that the backend answers only when told, credits that reach the game by
/// push or by poll, in an order that a seed chooses.
class BalanceOrderTest : public MetaTest {
 protected:
  void Hold() { Run(R"(set /backend/script {"fetch-game-data": {"stall": true}})"); }
  void Release() { Run("set /backend/script {}"); }
  void Credit(int64_t coins, bool byPush) {
    Run(fmt::format(R"(do backend {{"credit": {}}})", coins));
    if (!byPush) Service().FetchNewMessages();
  }
  /// The balance shown and stored, once what is on its way has come in.
  int64_t Balance() {
    app.Wait(0.5);
    const int64_t coins = Service().CurrentBalance().coinBalance;
    EXPECT_EQ(Stored::GetString("BriskoSDK_CoinBalance"), fmt::format("{}", coins));
    return coins;
  }
};

TEST_F(BalanceOrderTest, AFetchReadBeforeACreditNeverTakesItsCoinsBack) {
  for (const bool byPush : {true, false}) {
    SCOPED_TRACE(byPush ? "push" : "poll");
    Start(byPush ? R"({"IsWebSocketEnabled": true})" : R"({"messagePullFrequency": 0})");
    const int64_t before = Balance();
    const int fetches = Count("requests", "fetch-game-data");
    Hold();
    Service().FetchGameData();
    app.Wait(0.5);
    Credit(300, byPush);
    EXPECT_EQ(Balance(), before + 300);
    Release();
    EXPECT_EQ(Balance(), before + 300);
    // The balance that was set aside is asked for once more.
    EXPECT_EQ(Count("requests", "fetch-game-data"), fetches + 2);
    Run("restart");
  }
}

// Whatever the order of fetches, credits and answers, the balance never falls, and once all has
// arrived it is the backend's.
TEST_F(BalanceOrderTest, AnyOrderOfFetchesAndCreditsEndsAtTheBackendsBalance) {
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const bool byPush = seed % 2 == 1;
    Start(byPush ? R"({"IsWebSocketEnabled": true})" : R"({"messagePullFrequency": 0})");
    int64_t backend = Balance();
    int64_t highest = backend;
    for (int step = 0; step < 16; ++step) {
      const int64_t coins = 1 + static_cast<int64_t>(random() % 500);
      switch (random() % 4) {
        case 0: Hold(); break;
        case 1: Service().FetchGameData(); break;
        case 2:
          Credit(coins, byPush);
          backend += coins;
          break;
        default: Release(); break;
      }
      const int64_t shown = Balance();
      ASSERT_GE(shown, highest) << "at step " << step;
      highest = shown;
    }
    Release();
    EXPECT_EQ(Balance(), backend);
    Run("restart");
  }
}

}  // namespace
}  // namespace BriskoSDK
