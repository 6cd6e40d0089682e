#pragma once

#include <string_view>
#include <vector>

namespace fuzz {

/// One road by which outside bytes enter the game. `feed` hands them to the code that reads them
/// there and returns normally for any input that this code handles; a fault shows as a crash, a
/// sanitizer report or an exception that escapes.
struct Harness {
  std::string_view name;
  void (*feed)(std::string_view bytes);
};

const std::vector<Harness>& Harnesses();
/// The harness of this name; throws for an unknown one.
const Harness& FindHarness(std::string_view name);

// The harnesses, each in its own file.
void FeedTable(std::string_view bytes);
void FeedBackendAnswer(std::string_view bytes);
void FeedPushFrame(std::string_view bytes);
void FeedRemoteJson(std::string_view bytes);
void FeedStoredValue(std::string_view bytes);
void FeedClockMoves(std::string_view bytes);
void FeedStoredFiles(std::string_view bytes);
void FeedBackendRequests(std::string_view bytes);

}  // namespace fuzz
