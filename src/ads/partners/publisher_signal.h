#pragma once

#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "base/json.h"

namespace BriskoSDK {

enum class PublisherSignalType { None, Banner, Interstitial, Rewarded };

namespace Utils {
/// How the names of a type's signals end; empty for `None`.
std::string GetSuffix(PublisherSignalType type);
}  // namespace Utils

/// The user's engagement with one type of ad.
class IPublisherSignal : public hx::Tracked {
 public:
  virtual PublisherSignalType SignalType() const = 0;
  virtual void SetSignalType(PublisherSignalType type) = 0;
  /// Paid impressions over all launches.
  virtual int ImpressionDepth() const = 0;
  virtual void SetImpressionDepth(int depth) = 0;
  virtual int SessionDepth() const = 0;
  virtual void SetSessionDepth(int depth) = 0;
  /// Clicks per hundred impressions. The value that is set stands in while there are no clicks.
  virtual double CTR() const = 0;
  virtual void SetCTR(double ctr) = 0;
  /// The mean of `BidValues`. The value that is set is only stored, for the next launch.
  virtual double AverageClearingPrice() const = 0;
  virtual void SetAverageClearingPrice(double price) = 0;
  virtual int Clicks() const = 0;
  virtual void SetClicks(int clicks) = 0;
  virtual const std::vector<double>& BidValues() const = 0;

  /// Reads the stored values and starts to follow the mediation.
  virtual void Init() = 0;
  /// Hands the values that are above 0 to the publisher-signals SDK.
  virtual void Put() = 0;
};

/// Keeps one type's values in the stored settings, and puts them after every paid impression.
class BasePublisherSignal : public IPublisherSignal {
 public:
  /// Whether the values may leave the device.
  bool HasConsent = true;

  PublisherSignalType SignalType() const override { return _type; }
  void SetSignalType(PublisherSignalType type) override { _type = type; }
  int ImpressionDepth() const override { return _impressionDepth; }
  void SetImpressionDepth(int depth) override;
  int SessionDepth() const override { return _sessionDepth; }
  void SetSessionDepth(int depth) override { _sessionDepth = depth; }
  double CTR() const override;
  void SetCTR(double ctr) override;
  double AverageClearingPrice() const override;
  void SetAverageClearingPrice(double price) override;
  int Clicks() const override { return _clicks; }
  void SetClicks(int clicks) override;
  const std::vector<double>& BidValues() const override { return _bidValues; }

  void Init() override;
  void Put() override;
  /// Takes what the SDK remembers in place of each value that is still 0.
  void Merge(const hx::JsonObject& remembered);

 protected:
  BasePublisherSignal(PublisherSignalType type, platform::AdFormat format)
      : _type(type), _format(format) {}

 private:
  std::string KeyOf(std::string_view valueName) const;
  void OnRevenuePaid(const std::string& adUnitId, const AdInfo& info);

  PublisherSignalType _type;
  platform::AdFormat _format;
  std::vector<double> _bidValues;
  int _clicks = 0;
  int _sessionDepth = 0;
  int _impressionDepth = 0;
  double _ctr = 0;
};

/// Its session depth counts loads, where the other two count paid impressions.
struct BannerPublisherSignal final : BasePublisherSignal {
  BannerPublisherSignal()
      : BasePublisherSignal(PublisherSignalType::Banner, platform::AdFormat::Banner) {}
};

struct InterstitialPublisherSignal final : BasePublisherSignal {
  InterstitialPublisherSignal()
      : BasePublisherSignal(PublisherSignalType::Interstitial, platform::AdFormat::Interstitial) {}
};

struct RewardedPublisherSignal final : BasePublisherSignal {
  RewardedPublisherSignal()
      : BasePublisherSignal(PublisherSignalType::Rewarded, platform::AdFormat::Rewarded) {}
};

}  // namespace BriskoSDK
