/*
 * A server for tests that accepts a single connection on the loopback address, plain or with TLS,
 * and hands it to a callback. The constructor binds the socket, learns its port and starts a
 * thread, which waits for the client, runs the callback and closes the connection. Reading and
 * writing go through an OpenSSL BIO, so the callback works the same with and without encryption.
 * The destructor wakes the thread if no client ever came.
 */
#include "engine/net/raw_server.h"

#include <csignal>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>

namespace hx::test {
namespace {

// Subject and issuer are the same name and the key signs itself, so no authority vouches for it.
// It is valid from an hour ago to an hour ahead, which tolerates small clock differences. The
// context takes its own references, so key and certificate may be released on return.
std::shared_ptr<SSL_CTX> SelfSignedContext(const char* name) {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(name),
                             -1, -1, 0);
  X509_set_issuer_name(certificate, subject);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  // Signing comes last, because the signature covers the fields set above.
  X509_sign(certificate, key.get(), EVP_sha256());

  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(context.get(), certificate);
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  return context;
}

}  // namespace

// Reads single bytes so that nothing behind the end mark is taken from the stream. If the client
// hangs up or the receive timeout passes, it returns what has arrived so far, without the mark.
std::string RawServer::Client::ReadUntil(std::string_view end) const {
  std::string bytes;
  for (char byte = 0; !bytes.ends_with(end) && BIO_read(stream, &byte, 1) == 1;) bytes += byte;
  return bytes;
}

void RawServer::Client::Write(std::string_view bytes) const {
  BIO_write(stream, bytes.data(), static_cast<int>(bytes.size()));
}

RawServer::RawServer(std::function<void(Client)> serve, const char* certifiedName)
    : _tls(certifiedName ? SelfSignedContext(certifiedName) : nullptr),
      _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // Writing to a client that has already gone would otherwise end the whole test process. The
  // setting holds for the process, not just for this server.
  std::signal(SIGPIPE, SIG_IGN);
  // The port is left at 0, so the system picks a free one, and getsockname then reads back which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof(address);
  if (bind(_listener, generic, size) || listen(_listener, 1) ||
      getsockname(_listener, generic, &size)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  _port = ntohs(address.sin_port);
  // Started last, when the listening socket and the port are ready.
  _thread = std::thread([this, serve = std::move(serve)] {
    // Blocks until a client comes; shutting the listener down in the destructor makes it fail, and
    // the thread ends.
    const int client = accept(_listener, nullptr, nullptr);
    if (client < 0) return;
    const timeval patience{.tv_sec = 10};  // so that a failing test ends
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    BIO* stream = BIO_new_socket(client, BIO_CLOSE);
    // The TLS layer is put on top of the socket in the server's role; freeing the chain below
    // releases both and closes the socket.
    if (_tls) stream = BIO_push(BIO_new_ssl(_tls.get(), /*client=*/0), stream);
    serve({stream});
    BIO_free_all(stream);
  });
}

RawServer::~RawServer() {
  // The order matters: shutdown releases a waiting accept, join lets the thread finish, and only
  // then is the descriptor closed, so the thread cannot meet a reused number.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

std::string RawServer::Address(const std::string& scheme) const {
  return fmt::format("{}://localhost:{}", scheme, _port);
}

// Writes the certificate under the name that OpenSSL looks for in a folder of authorities: the
// subject's hash as eight hex digits and ".0". It needs a server built with a certified name,
// since a plain one has no TLS context.
void RawServer::ExportCertificate(const std::string& folder) const {
  X509* certificate = SSL_CTX_get0_certificate(_tls.get());
  const std::string path = fmt::format("{}/{:08x}.0", folder, X509_subject_name_hash(certificate));
  const std::shared_ptr<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
}

}  // namespace hx::test
