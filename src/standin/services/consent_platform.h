#pragma once

#include "platform/consent_platform.h"
#include "standin/common/stand_in.h"

namespace standin {

struct ConsentOptions {
  /// Where the user is, as a phone's consent platform finds it; the device's own region when
  /// absent. An empty country gives no location.
  std::optional<std::string> country;
  /// A part of the country, as "CA" in the US; none when absent.
  std::string region;
  /// "gdpr" asks for consent until it has an answer and has TCF data, "ccpa" has opt-out data, and
  /// "none" neither. When absent it follows from the location.
  std::optional<std::string> framework;
  /// False: it answers that it is ready, yet does not call itself initialised.
  bool reportsInitialized = true;
  Answering initialize;
  Answering tcfData;

  void Fields(hx::FieldList& field) {
    field("country", country)("region", region)("framework", framework);
    field("reportsInitialized", reportsInitialized)("initialize", initialize)("tcfData", tcfData);
  }
  void Check() const {
    if (framework) RequireOneOf("framework", *framework, {"gdpr", "ccpa", "none"});
  }
};

/// Asks on a drawn sheet and remembers the answer. Its action {"consent": false} changes the answer
/// from outside the app.
class ConsentPlatform final : public StandInWith<ConsentOptions>, public platform::ConsentPlatform {
 public:
  void Initialize(const Options& start,
                  hx::Callback<void(const platform::ConsentReadyStatus&)> onReady,
                  hx::Callback<void(const std::string& message)> onError) override;
  bool IsInitialized() const override { return _isReady && options.reportsInitialized; }
  void GetTcfData(hx::Callback<void(const std::optional<platform::TcfData>&)> onDone) override;
  std::optional<platform::CcpaData> GetCcpaData() const override;
  platform::TrackingStatus GetTrackingStatus() const override {
    return platform::TrackingStatus::NotDetermined;
  }
  void ShowFirstLayer(hx::Callback<void(const platform::ServiceConsents&)> onDismiss) override;
  void Perform(const hx::Json& action) override;

 private:
  void OnStart() override;
  /// The country that the location names: the device's unless a setting forces one.
  std::string Country() const;
  std::string Framework() const;
  /// Until the user has chosen, Europe counts as refusing and the rest as agreeing.
  bool Agrees() const { return _choice.value_or(Framework() != "gdpr"); }
  platform::ServiceConsents Consents() const;
  void Choose(bool agrees);

  std::optional<bool> _choice;
  bool _isReady = false;
};

}  // namespace standin
