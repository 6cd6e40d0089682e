#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/assets.h"

namespace BriskoSDK {

/// One product that the game sells: its package in the store's offering and its store ids.
class BriskoIAPProduct : public hx::Asset {
 public:
  std::string _packageId;
  std::string _googleProductId;
  std::string _iosProductId;
  std::string _amazonProductId;
  /// True: bought as a package of the current offering; false: bought by its store product id.
  bool _usePackageId = true;

  const std::string& PackageId() const { return _packageId; }
  const std::string& GoogleProductId() const { return _googleProductId; }
  const std::string& IosProductId() const { return _iosProductId; }
  const std::string& AmazonProductId() const { return _amazonProductId; }
  bool UsePackageId() const { return _usePackageId; }

  /// The package id, or else the Google product id. The other stores' ids are not used here.
  const std::string& GetProductIdForCurrentPlatform() const {
    return _usePackageId ? _packageId : _googleProductId;
  }
  bool IsValidForCurrentPlatform() const { return !GetProductIdForCurrentPlatform().empty(); }
};

/// What reaches the game of one product: its definition and its grant.
class IIAPHandler {
 public:
  virtual hx::Ref<BriskoIAPProduct> Product() const = 0;
  /// Hands one bought pack to the game.
  virtual void OnPurchaseSuccess() = 0;

 protected:
  ~IIAPHandler() = default;
};

}  // namespace BriskoSDK
