/*
 * Appends "~" until the name is free: a second damaged `a.json` becomes `a.json.damaged~`.
 */
#include "standin/common/set_aside.h"

#include <filesystem>

namespace standin {

std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  std::error_code error;
  while (std::filesystem::exists(aside, error)) aside += "~";
  std::filesystem::rename(path, aside, error);
  return error ? "" : aside;
}

}  // namespace standin
