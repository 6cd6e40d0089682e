#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "platform/outcome.h"

namespace platform {

/// One paid consumable, as the store keeps it.
struct StoreTransaction {
  std::string transactionId;
  /// The store's product id, which may differ from the package that sold it.
  std::string productId;
  hx::DateTime purchaseDate{0, hx::DateTime::Zone::Utc};
};

/// What the store knows of the customer.
struct CustomerInfo {
  /// Oldest first.
  std::vector<StoreTransaction> nonSubscriptionTransactions;
};

struct StorePackage {
  std::string identifier;
  std::string productId;
  /// Already localized, as in "$1.99".
  std::string priceString;
};

struct StoreOffering {
  std::string identifier;
  std::vector<StorePackage> availablePackages;
};

struct StoreOfferings {
  std::optional<StoreOffering> current;
};

/// How a purchase ended. An error and a cancel are mutually exclusive.
struct StorePurchaseResult {
  /// May be empty.
  std::string productIdentifier;
  std::optional<std::string> errorMessage;
  bool userCancelled = false;
  /// The transaction a paid purchase made, as the store lists it; none when the store does not say.
  std::optional<StoreTransaction> transaction;
};

struct StoreConfiguration {
  std::string apiKey;
  std::string appUserId;
  bool useAmazon = false;
  /// The store, not the app, finishes each purchase.
  bool completedByStore = true;
};

/// The store-purchase service: offerings, purchases and the customer's transactions. It remembers
/// the transactions across launches, as the store would.
class StorePurchases {
 public:
  using OnPurchase = hx::Callback<void(const StorePurchaseResult&)>;

  virtual ~StorePurchases() = default;

  virtual void Configure(const StoreConfiguration& configuration) = 0;
  virtual void SetDebugLogs(bool on) = 0;
  virtual void SetAttributes(const hx::OrderedMap<std::string>& attributes) = 0;
  virtual void GetOfferings(OnResult<StoreOfferings> onDone) = 0;
  virtual void PurchasePackage(const StorePackage& package, OnPurchase onDone) = 0;
  /// `type` is "subs" or "inapp".
  virtual void PurchaseProduct(const std::string& productId, const std::string& type,
                               OnPurchase onDone) = 0;
  virtual void RestorePurchases(OnResult<CustomerInfo> onDone) = 0;
  virtual void GetCustomerInfo(OnResult<CustomerInfo> onDone) = 0;

  /// Raised when the store learns of a change by itself, such as a deferred purchase that went
  /// through. Only once configured.
  hx::Event<const CustomerInfo&> onCustomerInfoUpdated;
};

}  // namespace platform
