/*
 * Answers loads with ad objects that can each be shown once. A successful load makes an Ad, which
 * picks its creative from the network's counter; its Show asks the network's options for an
 * outcome and then either draws the ad or raises failedToOpen.
 */
#include "standin/ads/app_open_ad_network.h"

#include "base/random.h"
#include "standin/ads/full_screen_ad.h"
#include "standin/overlay/phone_text.h"

namespace standin {

using namespace hx;

class AppOpenAdNetwork::Ad final : public platform::AppOpenAd, public Tracked {
 public:
  Ad(AppOpenAdNetwork& network, const std::string& unit)
      : _network(network), _creative(CreativeNumber(network._loads++)) {
    adUnitId = unit;
    responseId = NewGuid();
    sourceName = "Test network";
  }

  bool CanShow() const override { return !_isSpent; }
  void Show() override {
    _network.Record("Show", {{"unit", adUnitId}});
    // Spent as soon as a show is asked for, so CanShow is false while the answer is pending and
    // stays false if opening fails.
    _isSpent = true;
    _network.Answer(_network.options.show, {this, &Ad::Open});
  }
  void Destroy() override { _isSpent = true; }

 private:
  void Open(const platform::Outcome& outcome) {
    if (outcome.error) return failedToOpen.Raise(*outcome.error);
    ShowFullScreenAd({.creative = _creative,
                      .kind = PhoneText("ad.appOpen"),
                      .onClosed = {this, [this] { closed.Raise(); }}});
    paid.Raise({_network.options.micros, "Precise"});
  }

  // The network must outlive its ads, since Show works through it.
  AppOpenAdNetwork& _network;
  const Creative& _creative;
  bool _isSpent = false;
};

void AppOpenAdNetwork::Initialize(Action onDone) {
  Record("Initialize");
  // The outcome is dropped: the caller is told it is done even after a failure.
  Answer(options.initialize, [onDone](const platform::Outcome&) { onDone(); });
}

void AppOpenAdNetwork::Load(const std::string& adUnitId,
                            platform::OnResult<std::shared_ptr<platform::AppOpenAd>> onDone) {
  Record("Load", {{"unit", adUnitId}});
  Answer(options.load, [=, this](const platform::Outcome& outcome) {
    onDone({outcome, outcome.Ok() ? std::make_shared<Ad>(*this, adUnitId) : nullptr});
  });
}

}  // namespace standin
