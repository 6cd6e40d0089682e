#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/scene/find.h"
#include "engine/storage/stored.h"
#include "engine/ui/inspection.h"
#include "meta/meta_service.h"
#include "sdk/core/brisko_meta.h"
#include "support/test_app.h"
#include "support/test_engine.h"

namespace BriskoSDK {

/// The whole app before its first frame, with no remote values but those that the test gives.
class MetaTest : public testing::Test {
 protected:
  /// Launches with these meta settings, and waits until the widgets have slid in.
  void Start(std::string_view settings = "{}") {
    Run(fmt::format(R"(set /remoteConfig {{"MetaService": {}}})",
                    hx::Json::Parse(settings).Dump()));
    AwaitStart();
  }
  void Restart() {
    Run("restart");
    AwaitStart();
  }
  void Run(std::string_view script) { app.Run(script); }

  static MetaService& Service() { return *hx::Assets::Find<MetaService>(); }
  template <class T>
  static T& The() {
    return *hx::Find<T>(hx::Search::IncludeInactive);
  }

  /// How many entries of a section of the dump contain `piece`.
  int Count(std::string_view section, std::string_view piece) {
    hx::Engine::Current().Settle();
    const hx::Json entries = app.Dump(section);
    int count = 0;
    for (const hx::Json& entry : entries.AsArray()) {
      count += hx::Contains(entry.ToDisplayText(), piece);
    }
    return count;
  }
  bool IsOpen(std::string_view panel) {
    const hx::Json panels = app.Dump("panels");
    return std::ranges::count(panels.AsArray(), hx::Json(panel)) > 0;
  }
  /// What can be read at and below the object of this name, joined by "|".
  static std::string TextIn(std::string_view name) {
    const hx::Ref<hx::Object> object = hx::FindByName(name);
    std::vector<std::string> texts;
    for (const hx::VisibleLabel& label : hx::VisibleLabels()) {
      if (object && label.object->IsWithin(*object)) texts.push_back(label.text);
    }
    return hx::Join(texts, "|");
  }

  hx::test::TestApp app;

 private:
  void AwaitStart() {
    ASSERT_TRUE(app.WaitUntil([] { return BriskoMeta::IsInitialized(); }));
    app.Wait(3);
  }
};

}  // namespace BriskoSDK
