#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

struct bio_st;
struct ssl_ctx_st;

namespace hx::test {

/// Serves one client on 127.0.0.1 byte by byte, so that a test can misbehave in any way.
class RawServer {
 public:
  struct Client {
    /// Reads up to and including `end`, or until the client hangs up.
    std::string ReadUntil(std::string_view end) const;
    void WaitForHangUp() const { ReadUntil("never sent"); }
    void Write(std::string_view bytes) const;
    bio_st* stream;
  };

  /// With a `certifiedName` it speaks TLS, with a self-signed certificate for that name.
  explicit RawServer(std::function<void(Client)> serve, const char* certifiedName = nullptr);
  ~RawServer();

  /// "<scheme>://localhost:<port>"
  std::string Address(const std::string& scheme) const;
  /// Puts the certificate into a folder in the form that OpenSSL looks for.
  void ExportCertificate(const std::string& folder) const;

 private:
  std::shared_ptr<ssl_ctx_st> _tls;
  int _listener;
  int _port = 0;
  std::thread _thread;
};

}  // namespace hx::test
