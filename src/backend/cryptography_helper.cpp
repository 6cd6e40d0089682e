/*
 * Enciphers and hashes texts, with results in printable form. Each decoding method undoes its
 * partner's steps in reverse order. The byte-list pair is built from the others: bytes become
 * decimal numbers, then Base64, then ciphertext under `KEY`.
 */
#include "backend/cryptography_helper.h"

#include "base/crypto.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "base/text.h"

namespace BriskoSDK {
namespace {

using namespace hx;

constexpr char kZeros[16] = {};
constexpr std::string_view kVector(kZeros, sizeof kZeros);

const StaticReset kReset{[] {
  CryptographyHelper::PASS_DEFAULT.clear();
  CryptographyHelper::KEY.clear();
}};

std::string BytesOfBase64(std::string_view text) {
  auto bytes = Crypto::FromBase64(text);
  if (!bytes) throw std::invalid_argument("The text is not Base64");
  return std::move(*bytes);
}

}  // namespace

std::string CryptographyHelper::EncryptString(std::string_view text, std::string_view pass) {
  return Crypto::ToBase64(Crypto::AesEncrypt(text, Crypto::Sha256(pass), kVector));
}

std::string CryptographyHelper::DecryptString(std::string_view text, std::string_view pass) {
  auto plain = Crypto::AesDecrypt(BytesOfBase64(text), Crypto::Sha256(pass), kVector);
  if (!plain) throw std::invalid_argument("The passphrase is wrong or the text is damaged");
  return std::move(*plain);
}

std::string CryptographyHelper::ToBase64(std::string_view text) {
  // Only "/" is replaced; "+" and "=" stay. Three bytes of 255 give "////" and so "----".
  return ReplaceAll(Crypto::ToBase64(text), "/", "-");
}

std::string CryptographyHelper::FromBase64(std::string_view text) {
  // "-" does not occur in standard Base64, so swapping it back is unambiguous.
  return BytesOfBase64(ReplaceAll(text, "-", "/"));
}

std::string CryptographyHelper::UselessEncode(std::string_view text) {
  std::vector<std::string> numbers;
  // The loop reads unsigned bytes, so 0xC3 is written as 195 and not as a negative number.
  for (const unsigned char byte : text) numbers.push_back(std::to_string(byte));
  return EncryptString(ToBase64(Join(numbers, ";")), KEY);
}

std::string CryptographyHelper::UselessDecode(std::string_view text) {
  std::string bytes;
  for (const std::string& number : Split(FromBase64(DecryptString(text, KEY)), ';')) {
    // What is not a number becomes -1 and fails the same range check as 256 does.
    const int byte = ParseInt(number).value_or(-1);
    if (byte < 0 || byte > 255) throw std::invalid_argument("The text is not a list of bytes");
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string CryptographyHelper::CalculateMD5Hash(std::string_view text) {
  std::string ascii;
  while (!text.empty()) {
    // Goes by character and not by byte: "é" takes two bytes in UTF-8 but adds a single "?".
    const char32_t character = PopCodePoint(text);
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  }
  return ToUpperAscii(Crypto::ToHex(Crypto::Md5(ascii)));
}

}  // namespace BriskoSDK
