/*
 * Wraps OpenSSL so that callers deal in strings and `RsaKey` objects. OpenSSL's objects are held
 * by `Owned` pointers, which release them on an exception or an early return. A failing library
 * call or an AES key of the wrong size throws `Error`, while input that cannot be decoded,
 * decrypted or parsed comes back as an empty optional. Copies of an `RsaKey` share one constant
 * key, and each signing or verifying call makes its own context.
 */
#include "base/crypto.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace hx::Crypto {
namespace {

constexpr size_t kAesBlock = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, std::string_view what) {
  if (!succeeded) throw Error(fmt::format("{} failed", what));
}

// Tests for null before wrapping, so a failed allocation throws here instead of reaching a later
// call.
template <class T>
Owned<T> Own(T* made, void (*release)(T*)) {
  Check(made != nullptr, "a call to OpenSSL");
  return {made, release};
}

const uint8_t* In(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }
uint8_t* Out(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr), "hashing");
  return digest;
}

// Runs both directions. Nothing comes back when the data is refused, which `AesEncrypt` turns into
// an error and `AesDecrypt` passes on.
std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv,
                                  bool encrypt) {
  // A 16-byte key asks for "aes-128-cbc"; a length without such a cipher finds none. Both sizes
  // must be settled before `EVP_CipherInit`, which gets bare pointers and cannot tell how long
  // they are.
  const EVP_CIPHER* cipher =
      EVP_get_cipherbyname(fmt::format("aes-{}-cbc", key.size() * 8).c_str());
  if (!cipher || iv.size() != kAesBlock) throw Error("the AES key or vector has the wrong size");
  const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Check(EVP_CipherInit(context.get(), cipher, In(key), In(iv), encrypt), "starting AES");
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32 and one spare block is enough.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes after what the update wrote. When decrypting, it is also where wrong
  // padding or a partial block shows.
  if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string NumberOf(const EVP_PKEY* key, const char* name) {
  // Starts null so that OpenSSL allocates the number. If the key cannot supply it, the pointer
  // stays null and `Own` throws.
  BIGNUM* found = nullptr;
  EVP_PKEY_get_bn_param(key, name, &found);
  const auto number = Own(found, BN_free);
  std::string bytes(BN_num_bytes(found), '\0');
  BN_bn2bin(found, Out(bytes));
  return bytes;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Three bytes, or a last part of three, take four characters: 4 bytes give 8. The zero that
  // OpenSSL writes after them lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  // At most two "=" may appear, and only at the end.
  if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding) return std::nullopt;
  std::string bytes(packed.size() / 4 * 3, '\0');
  // OpenSSL counts padding as decoded zero bytes: "TQ==" yields three bytes, and the last two are
  // cut below.
  if (EVP_DecodeBlock(Out(bytes), In(packed), Length(packed)) != Length(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<uint8_t>(byte));
  return text;
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Length(bytes)) == 1, "drawing random bytes");
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // Lengths are compared first, as `CRYPTO_memcmp` reads the same count from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  std::optional<std::string> cipher = RunAes(plain, key, iv, /*encrypt=*/true);
  Check(cipher.has_value(), "encrypting");
  return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv) {
  return RunAes(cipher, key, iv, /*encrypt=*/false);
}

struct RsaKey::Key {
  // A null key, as after a failed generation, throws here, so a constructed `Key` holds a real
  // one.
  explicit Key(EVP_PKEY* made) : handle(Own(made, EVP_PKEY_free)) {}
  Owned<EVP_PKEY> handle;
};

RsaKey RsaKey::Generate(int bits) { return RsaKey(std::make_shared<Key>(EVP_RSA_gen(bits))); }

std::optional<RsaKey> RsaKey::FromPublicDer(std::string_view der) {
  const uint8_t* cursor = In(der);
  EVP_PKEY* parsed = d2i_PUBKEY(nullptr, &cursor, Length(der));
  if (!parsed) return std::nullopt;
  // Owned before its type is tested, so that a key of another kind is freed on return.
  const RsaKey key(std::make_shared<Key>(parsed));
  return EVP_PKEY_is_a(parsed, "RSA") ? std::optional(key) : std::nullopt;
}

std::optional<RsaKey> RsaKey::FromPublicNumbers(std::string_view modulus,
                                                std::string_view exponent) {
  if (modulus.empty() || exponent.empty()) return std::nullopt;
  const auto n = Own(BN_bin2bn(In(modulus), Length(modulus), nullptr), BN_free);
  const auto e = Own(BN_bin2bn(In(exponent), Length(exponent), nullptr), BN_free);
  const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // The builder refers to the numbers until `OSSL_PARAM_BLD_to_param` runs, so `n` and `e` must
  // live at least that long.
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
  const auto numbers = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* made = nullptr;
  if (EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, numbers.get()) != 1) {
    return std::nullopt;
  }
  return RsaKey(std::make_shared<Key>(made));
}

std::string RsaKey::PublicDer() const {
  // The first call only measures. The second moves the pointer it is given past what it writes,
  // hence the separate `cursor`.
  const int length = i2d_PUBKEY(_key->handle.get(), nullptr);
  Check(length > 0, "writing a public key");
  std::string der(length, '\0');
  uint8_t* cursor = Out(der);
  i2d_PUBKEY(_key->handle.get(), &cursor);
  return der;
}

std::string RsaKey::Modulus() const { return NumberOf(_key->handle.get(), OSSL_PKEY_PARAM_RSA_N); }
std::string RsaKey::Exponent() const { return NumberOf(_key->handle.get(), OSSL_PKEY_PARAM_RSA_E); }

std::string RsaKey::Sign(std::string_view message) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // An RSA signature is as long as the modulus, 256 bytes for a 2048-bit key, so the string is not
  // cut afterwards.
  size_t length = EVP_PKEY_get_size(_key->handle.get());
  std::string signature(length, '\0');
  Check(
      EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key->handle.get()) == 1 &&
          EVP_DigestSign(context.get(), Out(signature), &length, In(message), message.size()) == 1,
      "signing");
  return signature;
}

bool RsaKey::Verify(std::string_view message, std::string_view signature) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Only 1 means a match. A mismatch and an error give other values, and both count as false.
  return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, _key->handle.get()) ==
             1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message),
                          message.size()) == 1;
}

}  // namespace hx::Crypto
