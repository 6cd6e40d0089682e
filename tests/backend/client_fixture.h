#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/app.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "engine/scene/headless.h"
#include "outcome.h"
#include "sdk/analytics/fraud_block.h"
#include "sdk/core/bk_meta_component.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"

namespace BriskoApi {

/// Takes the fraud detector's place.
struct FraudSwitch final : BriskoSDK::BKMetaComponent<BriskoSDK::BKMetaComponentConfig>,
                           BriskoSDK::IFraudBlock {
  bool isBlocked = false;

  void Initialize() override { OnInitializationSuccess(); }
  bool IsBlocked() const override { return isBlocked; }
};

/// The app with nothing in it but the kit's core and the backend client, so that every request
/// that the backend sees is the test's own. It stands before its first frame, and has a spare
/// panel named "Bystander".
class ClientTest : public testing::Test {
 protected:
  ClientTest();

  /// Changes a value of the settings file.
  void Set(const std::string& pointer, std::string_view json);
  /// Replaces the backend's script.
  void Script(std::string_view json) { Set("/backend/script", json); }
  /// Quits, and stands before the first frame of the next launch.
  void Relaunch();
  /// Runs until the status call has ended, and for another second.
  void StartUp();
  void Wait(double seconds) { _host.Wait(seconds); }

  static BriskoSDK::APIService& Service();
  static BKAPI& Client() { return *Service().BriskoApi(); }

  /// This launch's requests whose path ends in `pathEnd`.
  hx::JsonArray Sent(std::string_view pathEnd);
  /// The body of the only such request.
  hx::Json BodyOf(std::string_view pathEnd);
  /// The tracked events that carry this payload.
  hx::JsonArray Tracked(std::string_view payload);
  /// The parameters of the uploaded analytics events of this name.
  hx::JsonArray Uploaded(std::string_view name);

  hx::test::LogCapture log;

 private:
  void Launch(app::SettingsFile settings);

  hx::test::TempFolder _folder;
  hx::test::TestClock _clock;
  hx::HeadlessHost _host;

 protected:
  std::optional<app::App> app;
};

}  // namespace BriskoApi
