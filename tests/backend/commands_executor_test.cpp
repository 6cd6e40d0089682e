/*
 * Scripts the replies to seven commands and records in one string when each is polled and how it
 * ends, so the order of the letters shows that no command starts before the one ahead has ended.
 */
#include "backend/commands_executor.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace BriskoApi {
namespace {

TEST(CommandsExecutor, FollowsCommandsInTurnUntilEachEnds) {
  hx::test::TestEngine engine;
  CommandsExecutor executor;
  std::string story;
  OnAnswer<int> lateAnswer;
  // Each poll adds the command's letter; its end adds "+" or "-".
  const auto follow = [&](char name, std::vector<std::string> replies) {
    // The counter lives in the callback, and at() throws if a command is polled more often than it
    // has replies, so five is the limit for 'b'.
    const auto send = [&, name, replies, next = size_t{0}](OnAnswer<int> onSuccess,
                                                           OnError onError) mutable {
      story += name;
      const std::string reply = replies.at(next++);
      if (reply == "hang") return void(lateAnswer = onSuccess);
      reply == "ok" ? onSuccess(1) : onError(reply);
    };
    executor.Execute<int>(
        send, [&](int) { story += "+"; }, [&] { story += "-"; });
  };
  follow('a', {"425", "425", "timeout", "503", "ok"});
  follow('b', {"425", "425", "425", "425", "425"});
  follow('c', {"HTTP/1.1 404 Not Found"});
  follow('d', {"400"});
  follow('e', {"425", "500"});
  follow('f', {"hang"});
  follow('g', {"ok"});

  engine.Wait(2.4);
  EXPECT_EQ(story, "a");  // after 1 s, and next after 1.5 s more
  engine.Wait(60);
  lateAnswer(1);
  // 'f' never ends, so it has no sign, yet 'g' still gets its turn; the late answer must not add a
  // "+" afterwards.
  EXPECT_EQ(story, "aaaaa+bbbbb-c-d-ee-f-g+");
}

}  // namespace
}  // namespace BriskoApi
