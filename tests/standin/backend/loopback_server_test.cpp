/*
 * Speaks to the backend over bare sockets to check how it parses requests, holds scripted replies,
 * pushes websocket frames and limits what it keeps. Raw bytes allow broken requests, half-closed
 * connections and exact comparison of frames. Server work that the client cannot see is awaited
 * through the backend's counts of held requests and of pushes under way. A push stays under way
 * until the client's pong or the end of its socket, and a message lost that way returns to the
 * queue, where a fetch finds it.
 */
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "backend_fixture.h"
#include "base/guard.h"
#include "standin/backend/database.h"

namespace standin {
namespace {

using namespace hx;
using testing::HasSubstr;
using testing::Not;

class LoopbackServerTest : public BackendTest {
 protected:
  // Compares for equality, so the number must be the full total of held requests, those of earlier
  // clients included.
  void AwaitHeld(int count) {
    while (backend->HeldRequests() != count) std::this_thread::yield();
  }

  // The fields come without a final line break, which is added here; several are joined with \r\n.
  // No credentials are sent.
  static std::string Handshake(std::string_view fields, const std::string& user = "ada") {
    return fmt::format(
        "GET /websocket?userId={} HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\n{}\r\n\r\n",
        user, fields);
  }
  // The key has to decode to 16 bytes, as the websocket standard demands.
  static constexpr std::string_view kSoundHandshake =
      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==";

  std::unique_ptr<RawClient> OpenSocket(const std::string& user) {
    auto client = std::make_unique<RawClient>(backend->Port(), Handshake(kSoundHandshake, user));
    // Reading stops right at the end of the headers, so frames that follow at once are left for
    // the test to read.
    EXPECT_THAT(client->ReadThrough("\r\n\r\n"), HasSubstr(" 101 "));
    return client;
  }

  /// The ids of the messages that wait for Ada, taken out of the queue.
  std::vector<std::string> Fetched() {
    const Json fetched =
        Ask("/android/messaging/v2/fetch-in-game-messages?", R"({"userId":{"userId":"ada"}})")
            .body["messages"];
    std::vector<std::string> ids;
    for (const Json& message : fetched.AsArray()) ids.push_back(message["id"].AsText());
    return ids;
  }

  void AwaitNoPushes() {
    while (backend->PushesUnderWay() != 0) std::this_thread::yield();
  }

  /// Queues a message named `before`, three that cannot be sent, as a damaged file could hold
  /// them, and one named `after`.
  void QueueAroundBadMessages(const std::string& before, const std::string& after) {
    backend->Perform(JsonObject{{"message", JsonObject{{"id", before}}}});
    // The backend must be closed while the rows are put in directly, and opened again before the
    // last message, so that the bad rows lie between the two good ones.
    backend.reset();
    {
      Database file(folder + "/backend.sqlite", "");
      // One is not valid JSON, one has a countdown of the wrong type, and one is a number where
      // text belongs.
      for (const Json& bad : {Json("{"), Json(R"({"id":"x","countdownTimer":"soon"})"), Json(7)}) {
        file.Query("INSERT INTO messages(user_id, json) VALUES('ada', ?)", {bad});
      }
    }
    backend.emplace(folder, settings);
    backend->Perform(JsonObject{{"message", JsonObject{{"id", after}}}});
  }
};

TEST_F(LoopbackServerTest, RefusesBrokenRequestsAndServesOn) {
  // Waits in the queue during all the refused handshakes, so that the end of the test can tell
  // whether one of them took it.
  backend->Perform(JsonObject{{"message", JsonObject{{"id", "waited"}}}});
  // Stays open with half a request throughout, so every case below also shows that an unfinished
  // client does not block the others.
  const RawClient silent(backend->Port(), "GET / HT");
  const std::pair<std::string, int> cases[] = {
      {"\x01\x02 rubbish\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf", 400},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {RequestText("/events", std::string(2'000'000, 'x')), 413},
      {RequestText("/" + std::string(100'000, 'x')), 431},
      {RequestText("/websocket?userId=%"), 426},
      {RequestText("/android/status/v2?", "{\"userr\":1}"), 400},
      {RequestText("/android/status/v2"), 405},
      {RequestText("/windows/status/v2", "{}"), 404},
      {"BREW /generate_204 HTTP/1.1\r\nHost: test\r\n\r\n", 405},
      {"DELETE /events HTTP/1.1\r\nHost: test\r\n\r\n", 405},
      {Handshake("Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: "), 400},
      {Handshake("Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: !!!!"), 400},
      {Handshake("Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAA"), 400},
      {Handshake("Sec-WebSocket-Version: 8\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA=="), 426},
      // One layer would read the first copy and another the last.
      {Handshake("Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: !!!!\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA=="),
       400},
      {Handshake("Sec-WebSocket-Version: 8\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA=="),
       400},
      {Handshake(std::string(kSoundHandshake) + "\r\nUpgrade: h2c"), 400},
      {Handshake(std::string(kSoundHandshake) + "\r\nHost: evil.example"), 400},
      {"POST /events HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}",
       400},
      {"GET /get/sanityCheck HTTP/1.1\r\nHost: test\r\nAuthorization: Basic Z2FtZTpzZWNyZXQ=\r\n"
       "Authorization: Basic eDp5\r\n\r\n",
       400},
  };
  for (const auto& [bytes, status] : cases) {
    RawClient client(backend->Port(), bytes);
    // Ends the sending side only. Without this the server would go on waiting for the body that
    // announces 10 bytes and brings 4; the reply can still be read.
    client.StopSending();
    EXPECT_EQ(AnswerOf(client).status, status) << bytes.substr(0, 60);
  }
  EXPECT_EQ(Ask("/generate_204").status, 204);
  EXPECT_EQ(Fetched(), std::vector<std::string>{"waited"}) << "no refused handshake took it";
}

TEST_F(LoopbackServerTest, ScriptsStatusBodyAndDropPerPath) {
  // The script is keyed by path. With "times" at 2, the first two requests get 500 and the third
  // gets the ordinary reply.
  Set("/script", R"({"sanity": {"status": 500, "times": 2}, "adUnit": {"body": "<html>"},
                     "rampid": {"drop": true}})");
  EXPECT_EQ(Ask("/get/sanityCheck").status, 500);
  Set("/isValidUser", "false");  // an unrelated change does not restart the count
  EXPECT_EQ(Ask("/get/sanityCheck").status, 500);
  EXPECT_EQ(Ask("/get/sanityCheck").body["isValidUser"], false);
  // The body is not JSON, so the fixture hands it over as plain text.
  EXPECT_EQ(Ask("/get/adUnitIds").body, "<html>");
  // The connection closes without a reply, which the fixture reports as status 0.
  EXPECT_EQ(Ask("/rampid/status?a=b+c").status, 0);

  const Json requests = backend->Requests();
  ASSERT_EQ(requests.AsArray().size(), 5u);
  // The dropped request is recorded like the others, with its target as it was sent: the plus sign
  // is not turned into a space.
  EXPECT_EQ(requests.AsArray()[4]["target"], "/rampid/status?a=b+c");
  EXPECT_THAT(requests.Dump(), Not(HasSubstr("Basic")));
}

TEST_F(LoopbackServerTest, HoldsRepliesByTheSettableClock) {
  Set("/script", R"({"sanity": {"delaySeconds": 3600}, "rampid": {"stall": true}})");
  RawClient delayed(backend->Port(), RequestText("/get/sanityCheck"));
  RawClient stalled(backend->Port(), RequestText("/rampid/status"));
  {
    const RawClient impatient(backend->Port(), RequestText("/rampid/status"));
    // Waits for all three to be held before the impatient client hangs up at the end of this
    // block; otherwise the count of 2 below could be met before its request arrived.
    AwaitHeld(3);
  }
  EXPECT_EQ(backend->HeldRequests(), 2);

  // The delay follows the settable clock, so an hour passes at once. Only the stalled request
  // stays, as no amount of time releases it.
  WallClock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(backend->HeldRequests(), 1);
  EXPECT_EQ(AnswerOf(delayed).status, 200);

  // Taking the script away releases the stalled request, which then gets its ordinary reply.
  Set("/script", "{}");
  EXPECT_EQ(backend->HeldRequests(), 0);
  EXPECT_EQ(AnswerOf(stalled).status, 200);
}

TEST_F(LoopbackServerTest, PushesToTheUsersSocketsWhatWaitedAndWhatFollows) {
  backend->Perform(Json::Parse(R"({"message": {"id": "waited"}})"));
  const auto ada = OpenSocket("ada");
  const auto other = OpenSocket("bob");
  // 0x82 marks a complete binary frame, the form in which messages are pushed.
  EXPECT_EQ(ada->ReadThrough("waited")[0], '\x82');

  backend->Perform(Json::Parse(R"({"textFrame": "hi", "binaryFrame": "QUI="})"));
  // 0x89 marks a ping and 0x07 is the length of its text, "receipt".
  const std::string ping = "\x89\x07receipt";
  EXPECT_TRUE(ada->ReadThrough("AB").find("\x81\x02hi" + ping + "\x82\x02" + "AB") !=
              std::string::npos);
  // The waiting message, the text frame and the binary frame.
  EXPECT_EQ(backend->PushesUnderWay(), 3);  // this client answers no ping

  backend->Perform(Json::Parse(R"({"closeSockets": "drop"})"));
  // Reads until the close and finds nothing: none of the frames for Ada reached the other user,
  // and a drop sends no close frame.
  EXPECT_EQ(other->ReadThrough(), "");

  const auto again = OpenSocket("ada");
  backend->Perform(Json::Parse(R"({"closeSockets": "clean"})"));
  // A close frame of two bytes, whose 0x03e8 is 1000, the standard's code for a normal end.
  EXPECT_EQ(again->ReadThrough("\xe8"), "\x88\x02\x03\xe8");
}

// The game reads a fetched batch as a whole, so one bad entry in it would cost all the others.
TEST_F(LoopbackServerTest, SendsTheGoodWaitingMessagesPastBadOnes) {
  // The first round goes through a fetch and the second through a socket, as each has to pass over
  // the bad entries.
  QueueAroundBadMessages("first", "second");
  EXPECT_THAT(Fetched(), testing::ElementsAre("first", "second"));

  QueueAroundBadMessages("third", "fourth");
  EXPECT_THAT(OpenSocket("ada")->ReadThrough("fourth"), HasSubstr("third"));
}

// The server pings after each frame: a client that hangs up before its pong may not have read it.
TEST_F(LoopbackServerTest, AMessageThatNoSocketTookInGoesBackToItsPlace) {
  for (const std::string id : {"first", "second"}) {
    backend->Perform(JsonObject{{"message", JsonObject{{"id", id}}}});
  }
  {
    const auto gone = OpenSocket("ada");
    // Both messages have reached the client, but it leaves without a pong, so neither counts as
    // read.
    gone->ReadThrough("second");
  }
  // The server needs time to notice the closed socket. Fetching sooner could miss messages that
  // are not yet back in the queue.
  AwaitNoPushes();
  backend->Perform(JsonObject{{"message", JsonObject{{"id", "third"}}}});
  EXPECT_THAT(Fetched(), testing::ElementsAre("first", "second", "third"));

  backend->Perform(JsonObject{{"message", JsonObject{{"id", "read"}}}});
  {
    const auto reader = OpenSocket("ada");
    reader->ReadThrough("receipt");
    // The length is given because the literal holds zero bytes, which would otherwise end it: 2
    // bytes of header, 4 of mask and 7 of text make 13.
    reader->Send(std::string("\x8a\x87\0\0\0\0receipt", 13));  // a masked pong
    // Waits while the socket is still open, so that the pong and not the hang-up ends the push.
    AwaitNoPushes();
  }
  EXPECT_THAT(Fetched(), testing::IsEmpty());
}

// Websockets that nobody needs to authenticate must not take the descriptors that the game needs
// for its own files, nor keep the backend from answering.
TEST_F(LoopbackServerTest, TheOldestConnectionsGiveWayOnceAQuarterOfTheDescriptorsIsTaken) {
  rlimit roomy{};
  getrlimit(RLIMIT_NOFILE, &roomy);
  // Only the soft limit drops. The hard limit stays, since an unprivileged process could not raise
  // it again afterwards.
  const rlimit tight{400, roomy.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &roomy); });
  backend.emplace(folder, settings);  // room for 100 connections

  std::vector<std::unique_ptr<RawClient>> sockets;
  for (int opened = 0; opened < 120; ++opened) sockets.push_back(OpenSocket("mallory"));
  // This request is the 121st connection, so with room for 100 the oldest 21 have to go, which are
  // indexes 0 to 20.
  EXPECT_EQ(Ask("/generate_204").status, 204);
  for (size_t index = 0; index < sockets.size(); ++index) {
    // Closing may take a moment, so the old sockets get up to 2 s; the others are looked at
    // without waiting.
    EXPECT_EQ(sockets[index]->WasClosed(index <= 20 ? 2000 : 0), index <= 20) << index;
  }
}

TEST_F(LoopbackServerTest, KeepsABoundedPrefixOfEachBodyInItsRecord) {
  const std::string body(1'000'000, 'x');
  // Refused for want of the token, yet still recorded.
  EXPECT_EQ(Ask("/events", body).status, 401);
  const Json record = backend->Requests().AsArray().back();
  // The record keeps the first 16,384 bytes of the body, and the full size of 1,000,000 stands
  // beside them.
  EXPECT_EQ(record["body"].AsText(), body.substr(0, 16 * 1024));
  EXPECT_EQ(record["bodyBytes"], 1'000'000);
}

TEST_F(LoopbackServerTest, NamesTheMemberOfBadSettings) {
  // Text where a number belongs is valid JSON, so it is the settings that refuse it, and the error
  // gives the path to the member.
  EXPECT_THAT([&] { Set("/coins/perScore", "\"many\""); },
              testing::ThrowsMessage<JsonError>(HasSubstr("coins/perScore")));
}

TEST_F(LoopbackServerTest, RefusesToScriptAStatusThatHttpLacks) {
  EXPECT_THAT([&] { Set("/script", R"({"score": {"status": 1000}})"); },
              testing::ThrowsMessage<JsonError>(HasSubstr("script/score/status")));
}

}  // namespace
}  // namespace standin
