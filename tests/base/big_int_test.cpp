/*
 * Checks big integers where they leave the 64-bit range and in their byte form.
 */
#include "base/big_int.h"

#include <gtest/gtest.h>

#include "base/crypto.h"

namespace hx {
namespace {

TEST(BigInt, CrossesTheEdgeOf64BitsBothWays) {
  // Negating INT64_MIN gives 2^63, one more than INT64_MAX, so it has no 64-bit form until 1 is
  // taken off.
  const BigInt beyond = -BigInt(INT64_MIN);
  EXPECT_EQ(beyond.ToString(), "9223372036854775808");
  EXPECT_FALSE(beyond.ToInt64());
  EXPECT_EQ((beyond - 1).ToInt64(), INT64_MAX);
  // Outer spaces and leading zeros are accepted, and the remainder takes the sign of the dividend.
  EXPECT_EQ(BigInt::Parse(" -01000000000000000000000000000007 ").value() % BigInt::Pow(10, 30), -7);
  EXPECT_LT(BigInt::FromDouble(-1e30), INT64_MIN);
  EXPECT_FALSE(BigInt::Parse("0x10"));
  EXPECT_THROW(beyond / 0, std::domain_error);
}

TEST(BigInt, UsesTheShortestTwosComplement) {
  // The lowest byte comes first. 128 needs a second byte 00, since 80 alone reads as -128, and
  // -129 is ff7f, written 7fff.
  const std::pair<BigInt, const char*> cases[] = {{0, "00"},
                                                  {127, "7f"},
                                                  {128, "8000"},
                                                  {-1, "ff"},
                                                  {-128, "80"},
                                                  {-129, "7fff"},
                                                  {-BigInt::Pow(2, 64), "0000000000000000ff"}};
  for (const auto& [number, hex] : cases) {
    EXPECT_EQ(Crypto::ToHex(number.ToLittleEndian()), hex);
    EXPECT_EQ(BigInt::FromLittleEndian(number.ToLittleEndian()), number) << hex;
  }
}

}  // namespace
}  // namespace hx
