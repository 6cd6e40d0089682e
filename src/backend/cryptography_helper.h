#pragma once

#include <string>
#include <string_view>

namespace BriskoSDK {

/// Enciphers short texts under a passphrase. With its fixed vector and passphrases that ship with
/// the build it keeps settings from casual eyes, no more. Bad input throws
/// `std::invalid_argument`.
class CryptographyHelper {
 public:
  /// The passphrase of the plain text operations; comes with the build's settings.
  static inline std::string PASS_DEFAULT;
  /// The passphrase of the byte-list operations; comes with the build's settings.
  static inline std::string KEY;

  /// AES-256-CBC under the SHA-256 of the passphrase, as Base64.
  static std::string EncryptString(std::string_view text, std::string_view pass = PASS_DEFAULT);
  static std::string DecryptString(std::string_view text, std::string_view pass = PASS_DEFAULT);
  static std::string Encrypt(std::string_view text) { return EncryptString(text); }
  static std::string Decrypt(std::string_view text) { return DecryptString(text); }

  /// Base64 with "-" in place of "/".
  static std::string ToBase64(std::string_view text);
  static std::string FromBase64(std::string_view text);

  /// The stored form of the API credentials: the bytes as a list like "104;105", under `KEY`.
  static std::string UselessEncode(std::string_view text);
  static std::string UselessDecode(std::string_view text);

  /// In upper-case hexadecimal. A character outside ASCII counts as "?".
  static std::string CalculateMD5Hash(std::string_view text);
};

}  // namespace BriskoSDK
