/*
 * Takes a request's target apart anew on each call; Path and Query return views into it, which
 * must not outlive the request.
 */
#include "standin/backend/http_message.h"

#include <algorithm>

#include "base/text.h"

namespace standin {

std::string_view ServerRequest::Path() const {
  std::string_view path = std::string_view(target).substr(0, target.find('?'));
  // For an empty or all-slash path the search gives npos, which min turns into the full length.
  path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
  return path;
}

std::string_view ServerRequest::Query() const {
  const size_t mark = target.find('?');
  return mark == std::string::npos ? std::string_view() : std::string_view(target).substr(mark + 1);
}

std::string ServerRequest::Parameter(std::string_view name) const {
  // The added "&" makes only whole names match: "id" is not found in "userid=7".
  const std::string pairs = "&" + std::string(Query());
  const std::string key = "&" + std::string(name) + "=";
  const size_t found = pairs.find(key);
  if (found == std::string::npos) return {};
  const size_t start = found + key.size();
  return hx::UrlDecode(pairs.substr(start, pairs.find('&', start) - start));
}

std::string ServerRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? std::string() : found->second;
}

}  // namespace standin
