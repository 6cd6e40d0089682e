#pragma once

#include <optional>
#include <string>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "standin/backend/loopback_backend.h"
#include "support/print_json.h"
#include "support/temp_folder.h"

namespace standin {

/// A bare TCP connection, so that tests can send what no HTTP client would.
class RawClient {
 public:
  RawClient(int port, const std::string& bytes) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{.tv_sec = 20};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(_socket); }

  void StopSending() { shutdown(_socket, SHUT_WR); }
  void Send(const std::string& bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Whether the server has closed the connection, after waiting up to `milliseconds` for it.
  bool WasClosed(int milliseconds) {
    pollfd event{.fd = _socket, .events = POLLIN};
    char byte = 0;
    return poll(&event, 1, milliseconds) == 1 && recv(_socket, &byte, 1, MSG_PEEK) <= 0;
  }

  /// Reads up to and including `end`, or until the server closes.
  std::string ReadThrough(const std::string& end = "") {
    std::string text;
    for (char byte; (end.empty() || !text.ends_with(end)) && recv(_socket, &byte, 1, 0) == 1;) {
      text += byte;
    }
    return text;
  }

 private:
  int _socket;
};

/// A backend on a fresh folder and a frozen clock, whose user is "ada".
class BackendTest : public testing::Test {
 protected:
  struct Answer {
    int status = 0;  ///< 0 when the server closed without a word.
    hx::Json body;
  };

  BackendTest() {
    hx::WallClock::Freeze(hx::DateTime::FromUnixSeconds(1'800'000'000));
    backend.emplace(folder, settings);
  }
  ~BackendTest() override {
    backend.reset();
    hx::WallClock::Reset();
  }

  void Set(std::string_view pointer, std::string_view json) {
    settings.SetAt(pointer, hx::Json::Parse(json));
    backend->Configure(settings);
  }

  /// A GET, or a POST when there is a body.
  std::string RequestText(std::string_view target, std::string_view body = "") const {
    return fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\n{}\r\nContent-Length: {}\r\n\r\n{}",
                       body.empty() ? "GET" : "POST", target, host, header, body.size(), body);
  }

  static Answer AnswerOf(RawClient& client) {
    const std::string head = client.ReadThrough("\r\n\r\n");
    if (head.empty()) return {};
    const std::string body = client.ReadThrough();
    return {std::stoi(head.substr(9)), hx::Json::TryParse(body).value_or(body)};
  }

  Answer Ask(std::string_view target, std::string_view body = "") {
    RawClient client(backend->Port(), RequestText(target, body));
    return AnswerOf(client);
  }

  const hx::test::TempFolder temp;
  const std::string folder = temp.Path();
  std::string host = "test";
  std::string header = "Authorization: Basic " + hx::Crypto::ToBase64("game:secret");
  hx::Json settings = hx::Json::Parse(R"({
    "authName": "game", "authPassword": "secret", "analyticsToken": "token",
    "status": {"userId": "ada"},
    "offers": [{"id": 7, "type": "REWARDED_VIDEO", "coins": 40, "placementId": "bonus",
                "lifetimeSeconds": 60}]})");
  std::optional<LoopbackBackend> backend;
};

}  // namespace standin
