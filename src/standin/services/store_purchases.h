#pragma once

#include <string>
#include <vector>

#include "platform/store_purchases.h"
#include "standin/common/stand_in.h"

namespace standin {

/// A package of the store's current offering.
struct StorePackageOption {
  std::string identifier;
  std::string productId;
  std::string price;

  void Fields(hx::FieldList& field) {
    field("identifier", identifier)("productId", productId)("price", price);
  }
};

struct StorePurchasesOptions {
  /// No current offering when empty.
  std::string offering = "default";
  /// The app lists the game's packs here, unless the settings list packages of their own.
  std::vector<StorePackageOption> packages;
  /// "ask" shows the store's sheet; "success", "cancel", "error" and "pending" answer so at once,
  /// and "silence" never answers. A pending purchase is paid once it is approved.
  std::string purchase = "ask";
  std::string errorMessage = "The store could not be reached";
  /// In real time, from the purchase's end at the store until the app hears of it.
  double answerDelaySeconds = 0;
  Answering offerings;
  Answering customerInfo;
  Answering restore;

  void Fields(hx::FieldList& field) {
    field("offering", offering)("packages", packages)("purchase", purchase);
    field("errorMessage", errorMessage)("answerDelaySeconds", answerDelaySeconds);
    field("offerings", offerings)("customerInfo", customerInfo)("restore", restore);
  }
  void Check() const {
    RequireOneOf("purchase", purchase, {"ask", "success", "cancel", "error", "pending", "silence"});
    RequireAtLeast("answerDelaySeconds", answerDelaySeconds, 0);
  }
};

/// Sells the packages of its options and keeps the paid transactions, dated, in its own file. Its
/// actions are {"approvePending": true}, which pays the pending purchases and pushes the news,
/// {"push": true}, and {"transaction": {"productId": "...", "minutesAgo": 5}}, a purchase made
/// elsewhere.
class StorePurchases final : public StandInWith<StorePurchasesOptions>,
                             public platform::StorePurchases {
 public:
  void Configure(const platform::StoreConfiguration& configuration) override;
  void SetDebugLogs(bool on) override;
  void SetAttributes(const hx::OrderedMap<std::string>& attributes) override;
  void GetOfferings(platform::OnResult<platform::StoreOfferings> onDone) override;
  void PurchasePackage(const platform::StorePackage& package, OnPurchase onDone) override;
  void PurchaseProduct(const std::string& productId, const std::string& type,
                       OnPurchase onDone) override;
  void RestorePurchases(platform::OnResult<platform::CustomerInfo> onDone) override;
  void GetCustomerInfo(platform::OnResult<platform::CustomerInfo> onDone) override;
  void Perform(const hx::Json& action) override;

 private:
  void OnStart() override;
  void Buy(const std::string& productId, const std::string& price, OnPurchase onDone);
  void Settle(const std::string& productId, const std::string& outcome, OnPurchase onDone);
  /// Records a paid purchase and saves at once, before anyone hears of it; answers its transaction.
  platform::StoreTransaction RecordPaid(const std::string& productId, hx::DateTime date);
  void Save() const;
  void Push();
  void AnswerInfo(Answering& how, platform::OnResult<platform::CustomerInfo> onDone);

  std::vector<platform::StoreTransaction> _transactions;
  /// Product ids of purchases that wait for approval.
  std::vector<std::string> _pending;
  bool _isConfigured = false;
};

}  // namespace standin
