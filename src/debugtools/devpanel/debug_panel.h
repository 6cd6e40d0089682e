#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "studio/channels/response_event.h"

namespace TarsenSDK::Cheats {

/// The source-control commit that the build was made from, written in by the build.
class BuildInfo final : public hx::Asset {
 public:
  std::string gitCommitHash = "Unknown";

  const std::string& GitCommitHash() const { return gitCommitHash; }
  /// The first seven characters, or all of a shorter hash.
  std::string GitCommitHashShort() const { return gitCommitHash.substr(0, 7); }
  void UpdateBuildInfo(std::string hash) { gitCommitHash = std::move(hash); }
};

/// The developer panel's block of build, device and user facts, built afresh at every opening.
class DebugPanel final : public hx::Component {
 public:
  hx::Ref<BuildInfo> buildInfo;
  StringResponseEvent onDebugInfoContentChanged;

  void OnEnable() override { ValidateDebugInfo(); }
  void ValidateDebugInfo();
  /// Copies the text as it was last built.
  void CopyDebugInfoToClipboard() const;
  static std::string GetAndroidBundleVersionCode();
  const std::string& DebugInfo() const { return _debugInfo; }

 private:
  std::string _debugInfo;
};

/// The user's three identifiers, each published on its own and copyable.
class DebugUserIds final : public hx::Component {
 public:
  StringResponseEvent onIdfvUpdated;
  StringResponseEvent onIdfaUpdated;
  StringResponseEvent onUserIdUpdated;

  void OnEnable() override { ValidateDebugInfo(); }
  void ValidateDebugInfo();
  void CopyUserId() const;
  void CopyIdfv() const;
  void CopyIdfa() const;
};

}  // namespace TarsenSDK::Cheats
