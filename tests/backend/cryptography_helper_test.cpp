/*
 * Pins the exact texts that the helper writes, since data stored earlier must stay readable, and
 * the exception it throws for texts it can't decode.
 */
#include "backend/cryptography_helper.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace BriskoSDK {
namespace {

using Helper = CryptographyHelper;

// The cipher texts were made with the openssl command.
TEST(CryptographyHelper, KeepsTheStoredFormats) {
  const hx::test::TestEngine engine;
  // Both are static and the expected cipher texts depend on them, so they are set before the first
  // call.
  Helper::PASS_DEFAULT = "pass";
  Helper::KEY = "key";
  EXPECT_EQ(Helper::Encrypt("hello"), "1B9akEsaXSSn92XXXpP19Q==");
  EXPECT_EQ(Helper::Decrypt("1B9akEsaXSSn92XXXpP19Q=="), "hello");
  EXPECT_EQ(Helper::UselessEncode("hi"), "+YUnDRZX7UWs7zXOjizgTA==");
  EXPECT_EQ(Helper::UselessDecode(Helper::UselessEncode("größe/???")), "größe/???");
  // Standard Base64 gives "Pz8/" here; this format puts "-" in place of "/".
  EXPECT_EQ(Helper::ToBase64("???"), "Pz8-");
  EXPECT_EQ(Helper::FromBase64("Pz8-"), "???");
  EXPECT_EQ(Helper::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(CryptographyHelper, RefusesWhatItCannotDecode) {
  const auto enciphered = [](const char* list) {
    return Helper::EncryptString(Helper::ToBase64(list), Helper::KEY);
  };
  // The enciphered lists decrypt well but fail as lists of bytes: 256 is above 255, ";;" leaves an
  // empty entry, and the last has no entry.
  for (const std::string& text : {std::string("not Base64!"), Helper::EncryptString("x", "other"),
                                  enciphered("1;256"), enciphered("1;;2"), enciphered("")}) {
    EXPECT_THROW(Helper::UselessDecode(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace BriskoSDK
