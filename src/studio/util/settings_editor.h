#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/assets.h"

namespace TarsenSDK::Attributes {

/// Marks a text field that authoring tools edit on several lines.
struct MultiLine {};

}  // namespace TarsenSDK::Attributes

namespace TarsenSDK::Utils {

/// The kit's settings for authoring tools. They live in a project, which the running app lacks.
class SettingsEditor : public hx::Asset {
 public:
  static hx::Ref<SettingsEditor> Instance() { return GetInstance(); }
  static hx::Ref<SettingsEditor> GetInstance() { return nullptr; }
  [[noreturn]] static void FindInstanceInProject() {
    throw hx::DeadReference("there is no project");
  }
  [[noreturn]] static void CreateInstance() { FindInstanceInProject(); }

  std::string CodeGenerationTargetDirectory = "CODE_GENERATION";
  bool CodeGenerationAllowOverwrite = false;
  int DefaultCreateAssetMenuOrder = 120;
};

}  // namespace TarsenSDK::Utils
