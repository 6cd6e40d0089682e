/*
 * Tests the HTTP client against small servers on the loopback address that send exact bytes, so
 * that broken answers can be produced too. A request goes out at once, but its callback runs in a
 * later engine frame, and the fixture keeps what the callback got. Exchange covers the usual round
 * trip of one frame; tests about waiting, timeouts and cancelling call Send and move the engine
 * themselves.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "engine/net/loopback.h"
#include "engine/net/raw_server.h"
#include "support/test_engine.h"

namespace hx {
namespace {

using test::RawServer;
using testing::HasSubstr;

// The bytes are captured by copy, since the returned function runs later on the server's thread.
// It reads up to the blank line that ends the headers before it answers.
auto Answer(std::string bytes) {
  return [bytes](RawServer::Client client) {
    client.ReadUntil("\r\n\r\n");
    client.Write(bytes);
  };
}

// Takes the connection but sends nothing until the client gives up.
void Stall(RawServer::Client client) { client.WaitForHangUp(); }

class HttpTest : public testing::Test {
 protected:
  // The old answer is cleared first, so that a response found later can only belong to this
  // request.
  HttpHandle Send(HttpRequest request) {
    response.reset();
    return Http::Send(std::move(request), [this](const HttpResponse& got) { response = got; });
  }

  // One frame has to be enough for the answer; if it is not, value() throws and the test fails.
  HttpResponse Exchange(HttpRequest request) {
    Send(std::move(request));
    EXPECT_FALSE(response) << "answered inside the call";
    engine.Frames();
    return response.value();
  }

  // Reports one request as held, for tests whose server stays silent on purpose.
  void HoldOneRequest() {
    Engine::Use<LoopbackTraffic>().countHeld = [] { return 1; };
  }

  // Declared before the engine and so destroyed after it: a callback that ran while the engine
  // shuts down would still find it.
  std::optional<HttpResponse> response;
  test::TestEngine engine;
};

TEST_F(HttpTest, SendsByteForBytePastAnyProxyAndAnswersInTheNextFrame) {
  // Sends the request back as the body of its own answer. HTTP/1.0 without a length lets the body
  // end when the connection closes.
  const RawServer echo([](RawServer::Client client) {
    client.Write("HTTP/1.0 200 OK\r\n\r\n" + client.ReadUntil("{}"));
  });
  // Nothing is expected to listen on this port, so a request that followed the proxy setting would
  // fail. The path holds a double slash, dots, a lower-case escape and a bare question mark, all
  // of which a client might tidy up.
  setenv("all_proxy", "http://127.0.0.1:1", 1);
  const HttpResponse got =
      Exchange({HttpMethod::Post, echo.Address("http") + "//a/../b+c%2f?", {{"X-Key", "1"}}, "{}"});
  unsetenv("all_proxy");
  EXPECT_TRUE(got.IsSuccess());
  EXPECT_THAT(got.body, testing::StartsWith("POST //a/../b+c%2f? HTTP/1.1\r\n"));
  EXPECT_THAT(got.body, HasSubstr("\r\nX-Key: 1\r\n"));
}

TEST_F(HttpTest, TellsErrorStatusesAndUnreadableAnswersApart) {
  // Digits in the server's reason are taken out, which leaves two spaces between "Try" and
  // "Later", and the body is still delivered with the error.
  const RawServer failing(Answer("HTTP/1.0 503 Try 404 Later\r\n\r\nwhy"));
  const HttpResponse got = Exchange({.url = failing.Address("http")});
  EXPECT_EQ(got.result, HttpResult::ProtocolError);
  EXPECT_EQ(got.status, 503);
  EXPECT_EQ(got.error, "HTTP/1.1 503 Try  Later");
  EXPECT_EQ(got.body, "why");

  // The status is fine, but the body does not unpack as the header promises, so this is a separate
  // kind of failure.
  const RawServer garbled(
      Answer("HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot gzip at all"));
  EXPECT_EQ(Exchange({.url = garbled.Address("http")}).result, HttpResult::DataProcessingError);
}

TEST_F(HttpTest, TransportFailuresUseTheKnownWordsAndNoNumber) {
  const RawServer cutShort(Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"));
  const RawServer willing(Answer("HTTP/1.0 200 OK\r\n\r\n"));
  // In order: a body of 4 bytes where 9 were announced, a refused port, a scheme other than HTTP,
  // a text that is no address, and a header value with a line break. The last goes to a server
  // that would answer 200, so the failure comes from the header.
  const HttpRequest requests[] = {
      {.url = cutShort.Address("http")},
      {.url = "http://127.0.0.1:1/"},
      {.url = "file://localhost/etc/hostname"},
      {.url = "no address"},
      {.url = willing.Address("http"), .headers = {{"A", "1\r\nB: 2"}}}};
  for (const HttpRequest& request : requests) {
    Send(request);
    ASSERT_TRUE(engine.WaitUntil([&] { return response.has_value(); })) << request.url;
    EXPECT_EQ(response->result, HttpResult::ConnectionError) << request.url;
    EXPECT_THAT(response->error, testing::MatchesRegex("[^0-9]*(connection|host)[^0-9]*"));
  }
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
  // The certificate names the very host that is asked for, so it can only be refused because its
  // issuer is unknown.
  const RawServer impostor(Answer("HTTP/1.0 200 OK\r\n\r\n"), "localhost");
  const HttpResponse got = Exchange({.url = impostor.Address("https")});
  EXPECT_EQ(got.result, HttpResult::ConnectionError);
  EXPECT_THAT(got.error, HasSubstr("not trusted"));
}

TEST_F(HttpTest, TimesOutOnTheEnginesRealClock) {
  const RawServer server(Stall);
  HoldOneRequest();
  // Stops scaled game time, which must not stop the timeout: at 29.9 seconds nothing has come, at
  // 30.1 the request has failed.
  Time::SetScale(0);
  Send({.url = server.Address("http"), .timeoutSeconds = 30});
  engine.Wait(29.9);
  EXPECT_FALSE(response);
  engine.Wait(0.2);
  EXPECT_THAT(response.value().error, HasSubstr("timeout"));
}

TEST_F(HttpTest, ACancelledRequestOrStoppedFetchIsDropped) {
  // Left alone, this request would report a connection error, so silence shows that the cancelling
  // worked.
  const HttpHandle handle = Send({.url = "no address"});
  handle.Cancel();
  const RawServer server(Stall);
  RoutineHandle task = StartTask(nullptr, [&]() -> Routine {
    response = co_await Http::Fetch({.url = server.Address("http")});
  });
  HoldOneRequest();
  engine.Frames(5);
  task.Stop();
  // Nothing is declared as held from here on, so a request that was still open would be waited for
  // and logged.
  Engine::Use<LoopbackTraffic>().countHeld = nullptr;
  engine.Frames(5);
  EXPECT_FALSE(response);
  EXPECT_FALSE(engine.log.Has("does not answer")) << "the request was still awaited";
}

TEST_F(HttpTest, AnswersWaitWhileTheAppIsPaused) {
  const RawServer server(Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n"));
  // The answer to a HEAD request announces a length but has no body, and still counts as complete.
  // The pause lasts five times the timeout and must not turn it into a failure.
  Send({.method = HttpMethod::Head, .url = server.Address("http"), .timeoutSeconds = 1});
  engine->Pause();
  engine.Wait(5);
  EXPECT_FALSE(response);
  engine->Resume();
  engine.Frames();
  EXPECT_TRUE(response.value().IsSuccess());
}

}  // namespace
}  // namespace hx
