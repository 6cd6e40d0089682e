// Requests from outside to the game's own loopback backend, over real connections, while the
// game runs on it. Placeholders let inputs carry what a hostile client would compute:
//
//     {auth} {token}   the game's Basic credentials and its events token
//     {key}            the public key of this run, as the game registers one
//     {now}            the backend's clock in Unix seconds, the same in the whole input
//     {signature}      the signature of the request's query up to "&signature="
//     {keys:N}         "k0":0,"k1":1,... for an object of N keys (at most a million)
//     {length}         the length of the body, for Content-Length
//
// Requests are separated by NUL bytes. A fault is a reply of 500, a handshake or request that
// repeats a header read as one value and is not refused, a signed score paid twice, or a backend
// that no longer answers its probe.

#include <algorithm>
#include <set>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game.h"
#include "harness.h"

namespace fuzz {
namespace {

namespace Crypto = hx::Crypto;

constexpr int kMostKeys = 1'000'000;
constexpr const char* kSingleHeaders[] = {
    "host",    "content-length",    "authorization",        "x-api-token",
    "upgrade", "sec-websocket-key", "sec-websocket-version"};

/// Sends the bytes on a connection of their own and returns the status, or 0 for none.
int Exchange(int port, const std::string& bytes) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const timeval patience{.tv_sec = 20};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  std::string answer;
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(socket, SHUT_WR);
    char buffer[4096];
    for (ssize_t got; answer.size() < 12 && (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) {
      answer.append(buffer, static_cast<size_t>(got));
    }
  }
  close(socket);
  return answer.starts_with("HTTP/1.1 ") ? hx::ParseInt(answer.substr(9, 3)).value_or(0) : 0;
}

std::string ObjectMembers(std::string_view count) {
  const int keys = std::clamp(hx::ParseInt(count).value_or(0), 0, kMostKeys);
  std::string members;
  for (int key = 0; key < keys; ++key)
    members += fmt::format("{}\"k{}\":{}", key ? "," : "", key, key);
  return members;
}

std::string WithPlaceholders(std::string request, const Crypto::RsaKey& key, int64_t now) {
  request = hx::ReplaceAll(request, "{auth}", Crypto::ToBase64("helix:loopback-only"));
  request = hx::ReplaceAll(request, "{token}", "loopback-events-token");
  request = hx::ReplaceAll(request, "{key}",
                           hx::UrlEncode(hx::UrlEncode(Crypto::ToBase64(key.PublicDer()))));
  request = hx::ReplaceAll(request, "{now}", std::to_string(now));
  for (size_t at; (at = request.find("{keys:")) != std::string::npos;) {
    const size_t end = request.find('}', at);
    if (end == std::string::npos) break;
    request.replace(at, end - at + 1, ObjectMembers(request.substr(at + 6, end - at - 6)));
  }
  const size_t query = request.find('?');
  const size_t mark = request.find("&signature={signature}");
  if (query < mark && mark != std::string::npos) {
    const std::string signedText = request.substr(query + 1, mark - query - 1);
    request = hx::ReplaceAll(request, "{signature}", Crypto::ToBase64(key.Sign(signedText)));
  }
  const size_t body = request.find("\r\n\r\n");
  if (body != std::string::npos) {
    request = hx::ReplaceAll(request, "{length}", std::to_string(request.size() - body - 4));
  }
  return request;
}

/// The header read as one value that the request sends more than once; empty when none.
std::string RepeatedHeader(const std::string& request) {
  const std::string head = hx::ToLowerAscii(request.substr(0, request.find("\r\n\r\n")));
  for (const char* name : kSingleHeaders) {
    size_t copies = 0;
    for (size_t at = 0; (at = head.find(fmt::format("\r\n{}:", name), at)) != std::string::npos;
         ++at) {
      ++copies;
    }
    if (copies > 1) return name;
  }
  return {};
}

/// The signed text of a score request, or empty for any other request.
std::string ScoreOf(const std::string& request) {
  if (!request.starts_with("GET /webhooks/game-score")) return {};
  const size_t query = request.find('?');
  const size_t mark = request.find("&signature=");
  return query < mark && mark != std::string::npos ? request.substr(query + 1, mark - query - 1)
                                                   : std::string();
}

}  // namespace

void FeedBackendRequests(std::string_view bytes) {
  static const Crypto::RsaKey key = Crypto::RsaKey::Generate();
  const int port = Game().App().Backend().Port();
  const int64_t now = hx::WallClock::UtcNow().ToUnixSeconds();
  std::set<std::string> paid;
  for (size_t from = 0; from < bytes.size();) {
    const std::string request = WithPlaceholders(std::string(NextPiece(bytes, from)), key, now);
    const int status = Exchange(port, request);
    if (status == 500) throw std::runtime_error("the backend failed at a request");
    const std::string repeated = RepeatedHeader(request);
    if (!repeated.empty() && status != 0 && status < 400) {
      throw std::runtime_error(fmt::format("a repeated {} was answered {}", repeated, status));
    }
    const std::string score = ScoreOf(request);
    if (status == 200 && !score.empty() && !paid.insert(score).second) {
      throw std::runtime_error("a signed score was paid twice");
    }
  }
  if (Exchange(port, "GET /generate_204 HTTP/1.1\r\nHost: t\r\n\r\n") != 204) {
    throw std::runtime_error("the backend no longer answers");
  }
  Play(2);
}

}  // namespace fuzz
