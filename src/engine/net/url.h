#pragma once

#include <optional>
#include <string>

namespace hx {

/// The pieces of an absolute address.
struct Url {
  /// In lower case.
  std::string scheme;
  /// An IPv6 address keeps its brackets.
  std::string host;
  /// Empty when the address names none.
  std::string port;
  /// The path and the query.
  std::string target;

  static std::optional<Url> Parse(const std::string& text);

  /// The host as a resolver wants it.
  std::string BareHost() const;
  /// Whether the host is this machine.
  bool IsLoopback() const;
};

}  // namespace hx
