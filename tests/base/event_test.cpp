/*
 * Checks that an event survives listeners that die, throw, or add and remove others while it is
 * being raised.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace hx {
namespace {

struct Listener : Tracked {
  void Hear(std::string* heard) { *heard += "m"; }
};

TEST(Event, RemovesOneDuplicateByMethodAndSkipsTheDead) {
  Event<std::string*> event;
  auto listener = std::make_unique<Listener>();
  for (int i = 0; i < 3; ++i) event.Add(listener.get(), &Listener::Hear);
  // Takes away one of the three equal entries, so the first raise writes "mm" and the second,
  // after the listener's death, nothing.
  event.Remove(listener.get(), &Listener::Hear);
  std::string heard;
  event.Raise(&heard);
  listener.reset();
  event.Raise(&heard);
  EXPECT_EQ(heard, "mm");
}

TEST(Event, ToleratesChangesAndExceptionsWhileRaised) {
  test::LogCapture log;
  log.ExpectException("broken");
  Event<> event;
  std::string heard;
  Action removed;
  // The removed listener never gets its turn, and one added during a raise is first heard in the
  // next. The exception does not stop "last ".
  event.Add([&] {
    event.Remove(removed);
    event.Add([&] { heard += "added "; });
    throw std::runtime_error("broken");
  });
  removed = event.Add([&] { heard += "removed "; });
  event.Add([&] { heard += "last "; });
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, "last last added ");
}

}  // namespace
}  // namespace hx
