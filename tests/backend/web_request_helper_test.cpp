/*
 * Runs the request helper against a real HTTP server on the loopback address and checks both the
 * bytes sent and the callbacks made. AnswerWith sets how the server replies, Get or Post starts a
 * task, and engine frames or waits carry it to its end. The outcome collects answers and errors,
 * while the server's request list grows throughout a case.
 */
#include "backend/web_request_helper.h"

#include <gmock/gmock.h>

#include "backend/records.h"
#include "outcome.h"
#include "standin/backend/loopback_backend.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace BriskoApi {
namespace {

using namespace hx;
using Requests::ScoreSend::ScoreRequest;
using testing::ElementsAre;
using testing::HasSubstr;

class WebRequestHelperTest : public testing::Test {
 protected:
  void AnswerWith(std::string_view rule) {
    backend.Configure(JsonObject{{"script", JsonObject{{"", Json::Parse(rule)}}}});
  }
  void Get(const ScoreRequest& query = {}) {
    StartTask(nullptr, runner.PerformGetRequestRoutine("path", query, got.onSuccess, got.onError));
  }
  // The path has a leading slash here and none in Get, which shows how the helper joins it to the
  // base URL.
  void Post() {
    StartTask(nullptr, runner.PerformPostRequestRoutine("/path", {}, "{\"a\":1}", got.onSuccess,
                                                        got.onError));
  }
  JsonArray Sent() { return backend.Requests().AsArray(); }

  // The order of these members matters: the backend is built from the folder's path and the runner
  // from the backend's port.
  test::TempFolder folder;
  test::TestEngine engine;
  standin::LoopbackBackend backend{folder.Path(), JsonObject{}};
  WebRequestHelper<ScoreRequest, CommandScoreResult> runner{
      fmt::format("http://127.0.0.1:{}", backend.Port()), "c2VjcmV0"};
  Outcome<CommandScoreResult> got;
};

TEST_F(WebRequestHelperTest, FormsUrlsByteForByte) {
  AnswerWith(R"({"body": {"balance": 17, "later": true}})");
  runner.WithHeaders({{"vd", "true"}});
  Get();
  engine.Frames(3);
  Post();
  engine.Frames(3);
  // Set after the first two requests, so only the third is signed.
  runner.WithSignature([](const std::string& query) { return "+/=" + query; }, "signature");
  Get({.game_id = "a &%2B", .score = 0, .is_boss = true});
  engine.Frames(3);

  const JsonArray sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // The helper adds its own slash, so "/path" becomes "//path". With an empty query a GET leaves
  // out the question mark and a POST keeps it.
  EXPECT_EQ(sent[0]["target"], "/path");
  EXPECT_EQ(sent[0]["headers"]["vd"], "true");
  EXPECT_EQ(sent[1]["target"], "//path?");
  EXPECT_EQ(sent[1]["body"], "{\"a\":1}");
  EXPECT_EQ(sent[1]["headers"]["content-type"], "application/json");
  // The percent sign is escaped too, so "%2B" in the input becomes "%252B" and is not taken for an
  // escape. A zero score is still sent, and a true flag is written as True.
  const std::string query = "game_id=a%20%26%252B&score=0&is_boss=True";
  // The signer receives the query already encoded, and its result is appended without escaping, so
  // "+/=" stays as it is.
  EXPECT_EQ(sent[2]["target"], "/path?" + query + "&signature=+/=" + query);
  EXPECT_EQ(got.answers.at(2).balance, 17);
}

TEST_F(WebRequestHelperTest, RetriesByMethodAndKindOfFailureAndReportsOnce) {
  // A null error marks a case that must succeed. Server errors and dropped connections are retried
  // for both methods. An unreadable body is retried for a GET but reported at once for a POST, and
  // an empty or null body counts as an answer.
  const struct {
    bool isPost;
    const char* rule;
    size_t requests;
    const char* error;
  } cases[] = {
      {false, R"({"status": 500})", 3, "HTTP/1.1 500 Internal Server Error"},
      {true, R"({"status": 500})", 3, "500"},
      {true, R"({"drop": true})", 3, "onnection"},
      {false, R"({"body": "<html>"})", 3, ""},
      {true, R"({"body": "[1]"})", 1, ""},
      {false, R"({"body": ""})", 1, nullptr},
      {true, R"({"body": "null"})", 1, nullptr},
  };
  // The limit includes the first attempt, so 3 means two retries.
  runner.WithMaxAttempts(3);
  for (const auto& [isPost, rule, requests, error] : cases) {
    SCOPED_TRACE(rule);
    got.answers.clear();
    got.errors.clear();
    // The server's list is never cleared between cases, so each case counts only what it added.
    const size_t before = Sent().size();
    AnswerWith(rule);
    isPost ? Post() : Get();
    // Long enough for two pauses of two seconds between three attempts.
    engine.Wait(10);
    EXPECT_EQ(Sent().size() - before, requests);
    EXPECT_EQ(got.answers.size(), error ? 0u : 1u);
    if (error) EXPECT_THAT(got.errors, ElementsAre(HasSubstr(error)));
  }
  // Five of the seven cases fail, and each logs one line however many attempts it took.
  EXPECT_EQ(engine.log.Count("[WebRequestHelper] "), 5);
  EXPECT_FALSE(engine.log.Has("c2VjcmV0"));
}

TEST_F(WebRequestHelperTest, WaitsTwoSecondsOfGameTimeUnlessToldToGiveUp) {
  AnswerWith(R"({"status": 503})");
  // The callback gets the number of attempts made. Returning true at 2 ends the retries although
  // five are allowed.
  runner.WithMaxAttempts(5).AbortRetryWhen([](const std::string&, int n) { return n == 2; });
  Get();
  engine.Wait(1.9);
  // With the scale at 0, the five seconds add nothing to the 1.9 already waited. The last 0.3
  // brings the pause to 2.2 and sets off the second request.
  Time::SetScale(0);
  engine.Wait(5);
  EXPECT_EQ(Sent().size(), 1u);
  Time::SetScale(1);
  engine.Wait(0.3);
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(got.errors.size(), 1u);
}

TEST_F(WebRequestHelperTest, ReportsASignerThatThrows) {
  runner.WithSignature(
      [](const std::string&) -> std::string { throw std::runtime_error("no key"); }, "s");
  Get();
  engine.Frames(3);
  // The signer runs before anything is sent, so its exception becomes the reported error and the
  // server sees no request.
  EXPECT_THAT(got.errors, ElementsAre("no key"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WebRequestHelperTest, DoesNotTakeACallersExceptionForAFailedRequest) {
  AnswerWith(R"({"status": 200})");
  // The exception goes to the log. Taking it for a failed request would repeat a call that the
  // server had already answered.
  engine.log.ExpectException("my fault");
  const auto fail = [](const CommandScoreResult&) { throw std::runtime_error("my fault"); };
  StartTask(nullptr,
            runner.WithMaxAttempts(3).PerformGetRequestRoutine("p", {}, fail, got.onError));
  engine.Wait(5);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(got.errors.empty());
}

TEST_F(WebRequestHelperTest, SkipsTheCallbackOfACallerThatIsGone) {
  AnswerWith(R"({"status": 200})");
  auto caller = std::make_unique<Tracked>();
  const OnAnswer<CommandScoreResult> onSuccess{caller.get(), got.onSuccess};
  StartTask(nullptr, runner.PerformGetRequestRoutine("path", {}, onSuccess, got.onError));
  // The caller goes before the engine runs on. The request is still sent, but its answer reaches
  // neither callback.
  caller.reset();
  engine.Wait(1);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(got.answers.empty() && got.errors.empty());
}

}  // namespace
}  // namespace BriskoApi
