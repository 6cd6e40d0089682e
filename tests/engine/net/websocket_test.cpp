/*
 * Plays the server side of a WebSocket by hand over a raw connection and checks which events the
 * engine's socket reports. The fixture turns each event into a word in `heard`, so a whole
 * connection can be compared as one string. A word that ends in a full stop marks the end and
 * stops the wait.
 */
#include "engine/net/websocket.h"

#include <chrono>

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/text.h"
#include "engine/net/loopback.h"
#include "engine/net/raw_server.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace hx {
namespace {

using namespace std::literals;
using test::RawServer;

constexpr auto kTwoFrames = "\x81\x02hi\x82\x01!"sv;
// The `sv` suffix keeps the zero length byte, which a plain C string would lose.
constexpr auto kCloseFrame = "\x88\x00"sv;

// Answers the handshake: the client's key, joined to the fixed GUID of the WebSocket standard and
// hashed, proves that its request was understood.
void Accept(RawServer::Client client) {
  client.ReadUntil("Sec-WebSocket-Key: ");
  const std::string key(Trim(client.ReadUntil("\r\n")));
  // Takes the rest of the request off the stream, so that later reads see frames only.
  client.ReadUntil("\r\n\r\n");
  client.Write(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
      "upgrade\r\nSec-WebSocket-Accept: " +
      Crypto::ToBase64(Crypto::Sha1(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")) + "\r\n\r\n");
}

void PushAndClose(RawServer::Client client) {
  Accept(client);
  client.Write(std::string(kTwoFrames).append(kCloseFrame));
  client.WaitForHangUp();
}

class WebSocketTest : public testing::Test {
 protected:
  void Connect(std::string url) {
    heard.clear();
    socket = std::make_unique<WebSocket>(std::move(url));
    socket->opened.Add([this] { heard += socket->IsOpen() ? "open " : "not open "; });
    socket->received.Add([this](WebSocket::Frame frame, const std::string& data) {
      heard += (frame == WebSocket::Frame::Text ? "text:" : "binary:") + data + " ";
    });
    socket->failed.Add([this](const std::string&) { heard += "failed "; });
    socket->closed.Add([this](bool clean) { heard += clean ? "clean." : "unclean."; });
    socket->Connect();
  }

  /// What a peer pushes is not awaited by the engine, so this waits in the machine's time.
  std::string HeardUntilClosed() {
    // On a timeout the unfinished string is returned and the caller's comparison fails, where an
    // endless loop would hang.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!heard.ends_with('.') && std::chrono::steady_clock::now() < deadline) engine.Frames();
    return heard;
  }

  test::TestEngine engine;
  std::unique_ptr<WebSocket> socket;
  std::string heard;
};

TEST_F(WebSocketTest, DeliversFramesAndTellsACleanCloseFromADrop) {
  const RawServer polite(PushAndClose);
  Connect(polite.Address("ws") + "/websocket?a=1");
  engine.Frames();
  // Pushed frames may already be in by now, so only the beginning is certain.
  EXPECT_THAT(heard, testing::StartsWith("open "));
  EXPECT_EQ(HeardUntilClosed(), "open text:hi binary:! clean.");

  const RawServer rude(Accept);
  Connect(rude.Address("ws"));
  EXPECT_EQ(HeardUntilClosed(), "open failed unclean.");
  EXPECT_FALSE(socket->IsOpen());
}

TEST_F(WebSocketTest, AFailedAttemptEndsUncleanly) {
  for (const char* url : {"ws://127.0.0.1:1/", "http://localhost/", ""}) {
    Connect(url);
    // Failure is reported from a later frame, not from within Connect.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(HeardUntilClosed(), "failed unclean.") << url;
  }
}

TEST_F(WebSocketTest, ClosingEndsAnOpenSocketOrAStalledAttempt) {
  const RawServer open([](RawServer::Client client) {
    Accept(client);
    client.ReadUntil("\x88");
    // Data that arrives after the client's close frame must not be delivered.
    client.Write(kTwoFrames);
    client.Write(kCloseFrame);
  });
  Connect(open.Address("ws"));
  engine.Frames();
  socket->Close();
  EXPECT_EQ(HeardUntilClosed(), "open clean.");

  const RawServer stalled([](RawServer::Client client) { client.WaitForHangUp(); });
  Engine::Use<LoopbackTraffic>().countHeld = [] { return 1; };
  Connect(stalled.Address("ws"));
  engine.Wait(10);
  socket->Close();
  EXPECT_EQ(HeardUntilClosed(), "clean.");
}

TEST_F(WebSocketTest, AListenerMayDestroyTheSocket) {
  const RawServer server(PushAndClose);
  Connect(server.Address("ws"));
  // Destroys the socket inside its own event; the binary frame and the close sent with it must go
  // unheard.
  socket->received.Add([this](WebSocket::Frame, const std::string&) {
    socket.reset();
    heard += "gone.";
  });
  HeardUntilClosed();
  engine.Wait(1);
  EXPECT_EQ(heard, "open text:hi gone.");
}

TEST_F(WebSocketTest, NeedsATrustedCertificateForTheRightHost) {
  // Name on the certificate, whether the client can find it, whether the connection may open. The
  // address says localhost, so a certificate for elsewhere must fail even when found.
  for (const auto& [name, isTrusted, opens] : {std::tuple{"localhost", true, true},
                                               {"localhost", false, false},
                                               {"elsewhere", true, false}}) {
    const test::TempFolder trusted;
    const RawServer server(PushAndClose, name);
    if (isTrusted) server.ExportCertificate(trusted.Path());
    setenv("SSL_CERT_DIR", trusted.Path().c_str(), 1);
    Connect(server.Address("wss"));
    EXPECT_EQ(HeardUntilClosed(), opens ? "open text:hi binary:! clean." : "failed unclean.")
        << name;
    unsetenv("SSL_CERT_DIR");
  }
}

}  // namespace
}  // namespace hx
