#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace TarsenSDK::Experiments {

/// One variant of an experiment.
struct TestableEntry {
  const std::string& Style() const { return styleName; }
  hx::Ref<hx::Object> Target() const { return target; }

  std::string styleName;
  hx::Ref<hx::Object> target;
};

/// Shows the variants of one style and hides the others.
class TestableEntrySelector : public hx::Component {
 public:
  /// A style that no entry has shows the first entry.
  void Init(std::string_view styleName);

  std::vector<TestableEntry> entries;
};

}  // namespace TarsenSDK::Experiments
