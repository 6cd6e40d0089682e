#pragma once

#include "base/record.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

/// The smallest meta component, as a pattern for new ones.
class Template final : public BKMetaComponentConfig {
 public:
  bool autoRefreshToken = true;
  int32_t tokenRefreshIntervalMinutes = 160;
  bool generateIdOnInit = true;

  void Fields(hx::FieldList& field) override {
    BKMetaComponentConfig::Fields(field);
    field("autoRefreshToken", autoRefreshToken);
    field("tokenRefreshIntervalMinutes", tokenRefreshIntervalMinutes);
    field("generateIdOnInit", generateIdOnInit);
  }
};

/// Reports success at once and does nothing else.
class TemplateHandler final : public BKMetaComponent<Template> {
 public:
  void Initialize() override { OnInitializationSuccess(); }
};

}  // namespace BriskoSDK
