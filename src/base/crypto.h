#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Hashes, AES, RSA and their text encodings. Bytes travel in `std::string`. Any thread may call.
namespace hx::Crypto {

/// A failure of the library or a key of the wrong size; bad input is returned as nothing instead.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

std::string RandomBytes(size_t count);
/// Takes the same time wherever two texts of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// CBC with PKCS#7 padding; the key has 16, 24 or 32 bytes and the vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv);

/// An RSA key pair, or the public half of one. Signatures are PKCS#1 v1.5 over SHA-256.
class RsaKey {
 public:
  static RsaKey Generate(int bits = 2048);
  /// From a DER SubjectPublicKeyInfo.
  static std::optional<RsaKey> FromPublicDer(std::string_view der);
  /// From big-endian unsigned numbers.
  static std::optional<RsaKey> FromPublicNumbers(std::string_view modulus,
                                                 std::string_view exponent);

  std::string PublicDer() const;
  std::string Modulus() const;
  std::string Exponent() const;

  std::string Sign(std::string_view message) const;
  bool Verify(std::string_view message, std::string_view signature) const;

 private:
  struct Key;
  explicit RsaKey(std::shared_ptr<const Key> key) : _key(std::move(key)) {}

  std::shared_ptr<const Key> _key;
};

}  // namespace hx::Crypto
