#pragma once

#include <string>
#include <string_view>

#include "drive/arguments.h"

namespace drive {

class Driver;

struct Command {
  /// The name, then its arguments.
  std::string_view usage;
  std::string_view meaning;
  void (*run)(Driver& driver, Arguments& arguments);
};

/// Throws `Failure` for an unknown name.
const Command& FindCommand(std::string_view name);

/// One line per command, for --help.
std::string DescribeCommands();

}  // namespace drive
