/*
 * Compares the graphics on the screen with those of an earlier moment. One command stores a map
 * from object path to screen rectangle under a name; the other takes a fresh map, drops the moving
 * objects from both and reports what moved, vanished or appeared. The stored maps live in this
 * process's memory, so one taken in a forked child is lost with it.
 */
#include "drive/layouts.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/ui/inspection.h"

namespace drive {

using namespace hx;

namespace {

constexpr float kDefaultTolerance = 2;
/// A failure names this many graphics, which is enough to see the pattern.
constexpr size_t kNamedDifferences = 6;

/// By the object's path, with a count after it where siblings share a name.
using Layout = std::map<std::string, Rect>;

// Looking up an unknown name adds an empty layout, which ExpectLayout takes to mean that nothing
// was remembered.
Layout& Remembered(const std::string& name) {
  static std::map<std::string, Layout> layouts;
  return layouts[name];
}

/// Leaves out the graphics at or below an object of one of these names.
void LeaveOut(Layout& layout, const std::vector<std::string>& names) {
  // The " #2" of a repeated path is cut off first, or its last part would not match the plain
  // name.
  std::erase_if(layout, [&](const auto& entry) {
    const std::string path = entry.first.substr(0, entry.first.find(" #"));
    return std::ranges::any_of(Split(path, '/'), [&](const std::string& each) {
      return std::ranges::find(names, each) != names.end();
    });
  });
}

Layout CurrentLayout() {
  Layout layout;
  std::map<std::string, int> seen;
  for (const VisibleGraphic& graphic : VisibleGraphics()) {
    const std::string path = graphic.object->Path();
    const int count = seen[path]++;
    // The second graphic at "A/B" is stored as "A/B #2", so graphics that share a path are paired
    // by the order in which they are listed.
    layout.emplace(count == 0 ? path : fmt::format("{} #{}", path, count + 1), graphic.screenRect);
  }
  return layout;
}

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

bool IsNear(const Rect& one, const Rect& other, float tolerance) {
  // Takes the larger shift of the two corners on each axis, so a change of size counts as well: a
  // left edge 1 off and a right edge 3 off give 3, too far for a tolerance of 2.
  const Vec2 apart = glm::max(glm::abs(one.Min() - other.Min()), glm::abs(one.Max() - other.Max()));
  return apart.x <= tolerance && apart.y <= tolerance;
}

std::vector<std::string> Differences(const Layout& then, const Layout& now, float tolerance) {
  std::vector<std::string> differences;
  for (const auto& [path, rect] : then) {
    const auto found = now.find(path);
    if (found == now.end()) {
      differences.push_back(fmt::format("{} no longer shows", path));
    } else if (!IsNear(rect, found->second, tolerance)) {
      differences.push_back(
          fmt::format("{} lies at {}, not {}", path, Describe(found->second), Describe(rect)));
    }
  }
  for (const auto& [path, rect] : now) {
    if (!then.contains(path)) differences.push_back(fmt::format("{} shows only now", path));
  }
  return differences;
}

}  // namespace

void RememberLayout(Driver&, Arguments& arguments) {
  Remembered(arguments.Word()) = CurrentLayout();
}

void ExpectLayout(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float tolerance = static_cast<float>(arguments.NumberOr(kDefaultTolerance));
  std::vector<std::string> moving;
  while (!arguments.AtEnd()) moving.push_back(arguments.Word());
  // A copy, so that leaving out the moving graphics does not thin the remembered layout for later
  // checks.
  Layout then = Remembered(name);
  if (then.empty()) throw Failure(fmt::format("no layout \"{}\" was remembered", name));
  Layout now = CurrentLayout();
  LeaveOut(then, moving);
  LeaveOut(now, moving);
  const std::vector<std::string> differences = Differences(then, now, tolerance);
  if (differences.empty()) return;
  std::string text =
      fmt::format("{} of {} graphics differ from \"{}\"", differences.size(), then.size(), name);
  for (size_t index = 0; index < std::min(differences.size(), kNamedDifferences); ++index) {
    text += "; " + differences[index];
  }
  throw Failure(text);
}

}  // namespace drive
