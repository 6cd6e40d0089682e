/*
 * Rethrows the exception being handled to learn its type, then logs it as one error line.
 */
#include "base/guard.h"

#include <exception>

#include "base/log.h"

namespace hx {

void LogCurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Exception in {}: {}", where, error.what());
  } catch (...) {
    Log::Error("Exception in {}: of an unknown type", where);
  }
}

}  // namespace hx
