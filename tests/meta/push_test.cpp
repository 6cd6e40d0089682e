/*
 * Checks the push channel against a scripted backend that can refuse, stall or drop its sockets.
 * Attempts are counted from the requests that the backend received, and a credit that reaches the
 * balance within a second proves that frames still arrive. The backend script must be set before
 * the connection it is meant to affect, since an attempt meets whatever script is in force.
 */
#include "meta_fixture.h"

namespace BriskoSDK {
namespace {

using namespace hx;
using State = MetaMessageClient::ConnectionState;

constexpr const char* kGaveUp = "MetaService: WebSocket error: Max reconnect attempts reached";

class PushTest : public MetaTest {
 protected:
  void StartPush() { Start(R"({"IsWebSocketEnabled": true})"); }
  int Attempts() { return Count("requests", "/websocket"); }
  void Refuse() { Run(R"(set /backend/script {"websocket": {"status": 503}})"); }
  void Accept() { Run("set /backend/script {}"); }
  // Returns the whole balance, not the gain. An unchanged result means that the credit never came
  // through.
  int64_t BalanceAfterCredit(int coins) {
    Run(fmt::format(R"(do backend {{"credit": {}}})", coins));
    app.Wait(1);
    return Service().CurrentBalance().coinBalance;
  }
  [[nodiscard]] bool Reaches(State state, double seconds) {
    return app.WaitUntil([state] { return The<MetaMessageClient>().State() == state; }, seconds);
  }
};

TEST_F(PushTest, BadAndTextFramesLeaveTheChannelUp) {
  Run(R"(set /backend/status/userId "a b&c")");
  StartPush();
  // The user id is escaped in the query: without that, its ampersand would start a new parameter.
  EXPECT_EQ(Count("requests", "/websocket?userId=a%20b%26c&packageName=example.tarsen.helixtower"),
            1);
  Run(R"(do backend {"binaryFrame": "////"}
         do backend {"textFrame": "hello"})");
  // The text frame adds no error of its own; the unreadable binary one adds exactly one, and the
  // next credit still arrives.
  EXPECT_EQ(BalanceAfterCredit(5), 5);
  EXPECT_THAT(app.log.Errors(),
              testing::ElementsAre(testing::EndsWith("Invalid Protocol Buffer format (length=3)")));
}

TEST_F(PushTest, ReconnectsAfterADropButNotAfterACleanClose) {
  StartPush();
  Run(R"(do backend {"closeSockets": "drop"})");
  app.Wait(1);
  EXPECT_EQ(BalanceAfterCredit(5), 5);

  Run(R"(do backend {"closeSockets": "clean"})");
  app.Wait(30);
  // The launch and one reconnect. The clean close adds no third attempt in 30 seconds, so the
  // credit below goes unheard and the balance stays at 5.
  EXPECT_EQ(Attempts(), 2);
  EXPECT_EQ(BalanceAfterCredit(5), 5);
}

TEST_F(PushTest, BacksOffAndGivesUpAfterFiveAttempts) {
  StartPush();
  Refuse();
  std::vector<double> failures;
  Run(R"(do backend {"closeSockets": "drop"})");
  The<MetaMessageClient>().OnDisconnected.Add([&] { failures.push_back(Time::Real()); });
  // The waits come to at most 2.5 * (1 + 2 + 3 + 4 + 5) = 37.5 seconds, hence the limit of 40.
  ASSERT_TRUE(app.WaitUntil([&] { return app.log.Has(kGaveUp); }, 40));
  failures.push_back(Time::Real());

  ASSERT_EQ(failures.size(), 7u);  // the drop, five attempts, and giving up
  for (int attempt = 1; attempt <= 5; ++attempt) {
    // Index 0 is the drop, so failures[1] is the first failed attempt. The wait after it is 2 to
    // 2.5 seconds, and the one between the fifth failure and giving up 10 to 12.5.
    const double wait = failures[attempt + 1] - failures[attempt];
    EXPECT_GE(wait, 2 * attempt - 0.1);
    EXPECT_LE(wait, 2.5 * attempt + 0.1);
  }
}

TEST_F(PushTest, AStalledAttemptTimesOutAndIsTriedAgain) {
  Run(R"(set /backend/script {"websocket": {"stall": true, "times": 1}})");
  StartPush();
  // The timeout and the wait after it together take between 8 and 11 seconds.
  EXPECT_FALSE(Reaches(State::Connected, 8));
  EXPECT_TRUE(Reaches(State::Connected, 3));
  Accept();  // lets the forgotten socket's answer go
  EXPECT_EQ(BalanceAfterCredit(5), 5);
}

TEST_F(PushTest, FramesAreDroppedOutOfFocusAndTheSocketIsKept) {
  StartPush();
  Engine::Current().LoseFocus();
  EXPECT_EQ(BalanceAfterCredit(5), 0);
  Engine::Current().RegainFocus();
  // A frame carries the total, so the 5 that was dropped out of focus is made good by the next
  // credit: 5 + 1 = 6.
  EXPECT_EQ(BalanceAfterCredit(1), 6);
  EXPECT_EQ(Attempts(), 1);
}

TEST_F(PushTest, FocusThatReturnsAtOnceRestartsTheBackOffWithoutAnError) {
  Refuse();
  StartPush();
  Accept();
  Engine::Current().LoseFocus();
  Engine::Current().RegainFocus();
  EXPECT_TRUE(Reaches(State::Connected, 0.5));
  // Long enough for the abandoned back-off to have run out, had it gone on beside the new
  // connection.
  app.Wait(40);
  EXPECT_FALSE(app.log.Has(kGaveUp));
}

TEST_F(PushTest, ADevelopmentBackendGetsTheDevelopmentEndpoint) {
  Start();
  const std::string host = fmt::format("ws://127.0.0.1:{}", app->App().Backend().Port());
  Object::Create("Client")
      .Add<MetaMessageClient>("user", "https://dev.example",
                              PushEndpoints{host + "/production", host + "/websocket"})
      .ConnectAsync();
  EXPECT_TRUE(Reaches(State::Connected, 1));
}

}  // namespace
}  // namespace BriskoSDK
