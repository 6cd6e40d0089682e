#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/event.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

/// What the mediation knows of one ad.
struct AdRecord {
  std::string adUnitId;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  /// The one that the app named when it showed the ad.
  std::string placement;
  std::string creativeId;
  /// In US dollars.
  double revenue = 0;
  std::string revenuePrecision;
};

/// May be null in any event.
using AdInfo = std::shared_ptr<const AdRecord>;
/// Carries the ad unit's id and the ad.
using AdEvent = hx::Event<const std::string&, const AdInfo&>;
/// Carries the ad unit's id and the error message.
using AdErrorEvent = hx::Event<const std::string&, const std::string&>;

/// The events of all ad units of one format. A full-screen ad reports displayed, revenue paid,
/// clicks, reward and hidden in this order, or else a display failure. A banner reports expanded
/// when a click opens the ad's own page over the app, and collapsed when that page closes.
struct AdFormatEvents {
  AdEvent loaded;
  AdErrorEvent loadFailed;
  AdEvent displayed;
  AdErrorEvent displayFailed;
  AdEvent revenuePaid;
  AdEvent clicked;
  AdEvent rewardReceived;
  AdEvent hidden;
  AdEvent expanded;
  AdEvent collapsed;
};

/// Where the banner sits.
enum class BannerPosition { BottomCenter, TopCenter };

/// The SDK that picks interstitials, rewarded videos and the banner from several ad networks. Its
/// events come on the frame thread. While a full-screen ad is up the app is paused; it is resumed
/// before `hidden`.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  hx::Event<> initialized;
  AdFormatEvents& Events(AdFormat format) { return _events[static_cast<int>(format)]; }

  /// An empty list stands for all of the app's ad units.
  virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  /// Opens the SDK's own view of its state, for testers.
  virtual void ShowDebugger() = 0;

  /// Goes to the mediation's server with the unit's loads.
  virtual void SetUnitParameter(AdFormat format, const std::string& adUnitId,
                                const std::string& key, const std::string& value) = 0;
  /// Stays on the device, for the networks' adapters.
  virtual void SetLocalUnitParameter(AdFormat format, const std::string& adUnitId,
                                     const std::string& key, const std::string& value) = 0;

  /// A banner loads by itself once it is created; for one, this loads it again.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  /// Shows an interstitial or a rewarded video. The placement may be empty.
  virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

  /// The banner stays hidden until `ShowBanner`.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  virtual void SetBannerBackground(const std::string& adUnitId, hx::Color color) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  /// Both in density-independent pixels. May be asked before `Initialize`.
  virtual float AdaptiveBannerHeight(float width) const = 0;

 private:
  AdFormatEvents _events[4];
};

}  // namespace platform
