/*
 * Declares a network that hands out app-open ads, with options that decide how starting, loading
 * and showing are answered and what amount a shown ad reports as paid.
 */
#pragma once

#include "platform/app_open_ad_network.h"
#include "standin/common/stand_in.h"

namespace standin {

struct AppOpenOptions {
  Answering initialize;
  Answering load;
  /// A failure is the ad's failure to open.
  Answering show;
  int64_t micros = 12000;

  void Fields(hx::FieldList& field) {
    field("initialize", initialize)("load", load)("show", show)("micros", micros);
  }
  void Check() const { RequireAtLeast("micros", static_cast<double>(micros), 0); }
};

/// Serves drawn app-open test ads.
class AppOpenAdNetwork final : public StandInWith<AppOpenOptions>,
                               public platform::AppOpenAdNetwork {
 public:
  void Initialize(hx::Action onDone) override;
  void Load(const std::string& adUnitId,
            platform::OnResult<std::shared_ptr<platform::AppOpenAd>> onDone) override;

 private:
  // Defined beside the network's methods; callers see it only as platform::AppOpenAd.
  class Ad;

  // Counts the ads made, to give each the next creative.
  int _loads = 0;
};

}  // namespace standin
