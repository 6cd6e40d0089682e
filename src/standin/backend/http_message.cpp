#include "standin/backend/http_message.h"

#include <algorithm>
#include <charconv>

namespace standin {

std::string_view ServerRequest::Path() const {
  std::string_view path = std::string_view(target).substr(0, target.find('?'));
  path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
  return path;
}

std::string_view ServerRequest::Query() const {
  const size_t mark = target.find('?');
  return mark == std::string::npos ? std::string_view() : std::string_view(target).substr(mark + 1);
}

std::string ServerRequest::Parameter(std::string_view name) const {
  const std::string pairs = "&" + std::string(Query());
  const std::string key = "&" + std::string(name) + "=";
  const size_t found = pairs.find(key);
  if (found == std::string::npos) return {};
  const size_t start = found + key.size();
  return PercentDecode(pairs.substr(start, pairs.find('&', start) - start));
}

std::string ServerRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? std::string() : found->second;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    decoded += isEscape ? static_cast<char>(byte) : text[i];
    if (isEscape) i += 2;
  }
  return decoded;
}

}  // namespace standin
