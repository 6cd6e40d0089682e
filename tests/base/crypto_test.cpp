/*
 * Checks hashes, AES, Base64 and RSA signatures against fixed answers, round trips and malformed
 * input. Bad data yields an empty result, while a key of the wrong length throws.
 */
#include "base/crypto.h"

#include <gtest/gtest.h>

namespace hx::Crypto {
namespace {

TEST(Crypto, MatchesKnownAnswers) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  const std::string cipher = AesEncrypt("hello", key, iv);
  EXPECT_EQ(ToBase64(cipher), "e+3OsGVfOJQQaXifNkYgkQ==");
  EXPECT_EQ(AesDecrypt(cipher, key, iv), "hello");
  // Without its first byte the text is no longer a whole number of 16-byte blocks.
  EXPECT_FALSE(AesDecrypt(cipher.substr(1), key, iv));
  EXPECT_THROW(AesEncrypt("hello", "short", iv), Error);
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesRubbish) {
  // These lengths cover each kind of padding: one byte gives two equals signs, two give one, three
  // give none.
  for (const size_t length : {0, 1, 2, 3}) {
    const std::string bytes(length, '\0');
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  }
  for (const char* bad : {"A", "A===", "A=AA", "AA*A"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Crypto, AnExportedKeyVerifiesOnlyWhatWasSigned) {
  const RsaKey key = RsaKey::Generate(1024);
  const std::string signature = key.Sign("score=1");
  // Both copies hold only the public half, rebuilt once from its DER form and once from its two
  // numbers.
  for (const auto& half : {RsaKey::FromPublicDer(key.PublicDer()),
                           RsaKey::FromPublicNumbers(key.Modulus(), key.Exponent())}) {
    EXPECT_TRUE(half.value().Verify("score=1", signature));
    EXPECT_FALSE(half.value().Verify("score=2", signature));
  }
  EXPECT_FALSE(RsaKey::FromPublicDer("rubbish"));
}

}  // namespace
}  // namespace hx::Crypto
