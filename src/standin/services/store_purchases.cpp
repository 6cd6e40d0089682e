/*
 * Simulates an app store: it lists the configured offering, takes purchases through a sheet or a
 * preset outcome, and keeps paid transactions and pending products across launches. Both purchase
 * calls go through Buy to Settle, which turns an outcome word into a result; payments are added by
 * RecordPaid, which also saves. Restores and customer info answer with the transaction list, and
 * outside actions can approve pending purchases, add a transaction or push an update to listeners.
 */
#include "standin/services/store_purchases.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/routine.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/sheet.h"

namespace standin {

using namespace hx;
using platform::CustomerInfo, platform::StorePurchaseResult;

namespace {

constexpr char kPendingMessage[] = "The payment is pending: it waits for approval";

// The work is taken by value, so it lives in the coroutine's frame during the wait; a reference
// could dangle once Settle has returned.
Routine AfterRealSeconds(double seconds, Action work) {
  co_await RealSeconds{seconds};
  work();
}

}  // namespace

void StorePurchases::OnStart() {
  const Json state = LoadState();
  if (!state.IsObject()) return;
  // Loading is all or nothing. Entries read before a damaged one are already in the lists, so the
  // handler clears both; otherwise a partial history would pass for the whole one.
  try {
    for (const Json& entry : state["transactions"].AsArray()) {
      // Only the ticks are saved, without a zone. RecordPaid converts dates to UTC, so they are
      // read back as UTC.
      _transactions.push_back({entry["id"].AsText(), entry["productId"].AsText(),
                               DateTime{entry["ticks"].AsInteger(), DateTime::Zone::Utc}});
    }
    for (const Json& productId : state["pending"].AsArray()) _pending.push_back(productId.AsText());
  } catch (const JsonError& error) {
    Log::Warning("the store's file is damaged and was ignored: {}", error.what());
    _transactions.clear();
    _pending.clear();
  }
}

void StorePurchases::Save() const {
  JsonArray transactions;
  for (const platform::StoreTransaction& transaction : _transactions) {
    transactions.push_back(JsonObject{{"id", transaction.transactionId},
                                      {"productId", transaction.productId},
                                      {"ticks", transaction.purchaseDate.ticks}});
  }
  JsonArray pending(_pending.begin(), _pending.end());
  SaveState(JsonObject{{"transactions", transactions}, {"pending", pending}});
}

void StorePurchases::Configure(const platform::StoreConfiguration& configuration) {
  Record("Configure", {{"apiKey", configuration.apiKey},
                       {"appUserId", configuration.appUserId},
                       {"useAmazon", configuration.useAmazon},
                       {"completedByStore", configuration.completedByStore}});
  _isConfigured = true;
}

void StorePurchases::SetDebugLogs(bool on) { Record("SetDebugLogs", {{"on", on}}); }

void StorePurchases::SetAttributes(const OrderedMap<std::string>& attributes) {
  JsonObject given;
  for (const auto& [key, value] : attributes) given.Set(key, value);
  Record("SetAttributes", std::move(given));
}

void StorePurchases::GetOfferings(platform::OnResult<platform::StoreOfferings> onDone) {
  Record("GetOfferings");
  Answer(options.offerings, [this, onDone](const platform::Outcome& outcome) {
    platform::Result<platform::StoreOfferings> result{outcome};
    // Without a configured offering name the request still succeeds, but no current offering is
    // filled in.
    if (outcome.Ok() && !options.offering.empty()) {
      platform::StoreOffering offering{options.offering, {}};
      for (const StorePackageOption& package : options.packages) {
        offering.availablePackages.push_back(
            {package.identifier, package.productId, package.price});
      }
      result.value.current = std::move(offering);
    }
    onDone(result);
  });
}

void StorePurchases::PurchasePackage(const platform::StorePackage& package, OnPurchase onDone) {
  Record("PurchasePackage", {{"identifier", package.identifier}});
  Buy(package.productId, package.priceString, std::move(onDone));
}

void StorePurchases::PurchaseProduct(const std::string& productId, const std::string& type,
                                     OnPurchase onDone) {
  Record("PurchaseProduct", {{"productId", productId}, {"type", type}});
  // The caller gives no price, so it is looked up by product. "$0.99" stands if no package
  // matches, and the last match wins if several do.
  std::string price = "$0.99";
  for (const StorePackageOption& package : options.packages) {
    if (package.productId == productId) price = package.price;
  }
  Buy(productId, price, std::move(onDone));
}

void StorePurchases::Buy(const std::string& productId, const std::string& price,
                         OnPurchase onDone) {
  // Any setting but "ask" skips the sheet and goes to Settle as the outcome. The capture copies
  // the id and the callback, since the caller's references may be gone when the work runs.
  if (options.purchase != "ask")
    return Later([=, this] { Settle(productId, options.purchase, onDone); });
  const auto choose = [=, this](const char* outcome) {
    return Action(this, [=, this] { Settle(productId, outcome, onDone); });
  };
  // Dismissing the sheet is given the same handler as its Cancel button, so it settles as a
  // cancelled purchase.
  ShowSheet({.name = "StoreSheet",
             .title = PhoneText("store.title"),
             .message = fmt::format("{}\n{}\n{}", productId, price, PhoneText("store.paidWith")),
             .choices = {{PhoneText("store.buy"), choose("success"), "Buy"},
                         {PhoneText("store.cancel"), choose("cancel"), "Cancel"}},
             .onDismiss = choose("cancel"),
             .atBottom = true});
}

void StorePurchases::Settle(const std::string& productId, const std::string& outcome,
                            OnPurchase onDone) {
  Record("Settle", {{"productId", productId}, {"outcome", outcome}});
  StorePurchaseResult result{.productIdentifier = productId};
  // The attempt is recorded, but onDone is not called, so the caller is left waiting.
  if (outcome == "silence") return;
  // The payment is recorded and saved before any answer delay begins, so it is kept even if the
  // app ends before onDone runs.
  if (outcome == "success") result.transaction = RecordPaid(productId, WallClock::UtcNow());
  if (outcome == "cancel") result.userCancelled = true;
  if (outcome == "error") result.errorMessage = options.errorMessage;
  // A pending purchase is answered with a message and no transaction. Its product stays in the
  // saved list until an "approvePending" action turns it into a payment.
  if (outcome == "pending") {
    _pending.push_back(productId);
    Save();
    result.errorMessage = kPendingMessage;
  }
  const Action answer(this, [onDone, result] { onDone(result); });
  // Without a delay, the answer is given inside this call.
  if (options.answerDelaySeconds <= 0) return answer();
  StartTask(this, AfterRealSeconds(options.answerDelaySeconds, answer));
}

platform::StoreTransaction StorePurchases::RecordPaid(const std::string& productId, DateTime date) {
  // Joins the payment's position in the list and the last five digits of its ticks: the third
  // payment at ticks 638000000012345 becomes "GPA.0003-12345". The tail is not padded, so a
  // remainder of 7 is written as "7".
  const std::string id = fmt::format("GPA.{:04}-{}", _transactions.size() + 1, date.ticks % 100000);
  _transactions.push_back({id, productId, date.ToUtc()});
  Save();
  return _transactions.back();
}

void StorePurchases::AnswerInfo(Answering& how, platform::OnResult<CustomerInfo> onDone) {
  Answer(how, [this, onDone](const platform::Outcome& outcome) {
    platform::Result<CustomerInfo> result{outcome};
    // The list is read when the answer arrives, so a payment made during the wait is included.
    // Pending products are not.
    if (outcome.Ok()) result.value.nonSubscriptionTransactions = _transactions;
    onDone(result);
  });
}

void StorePurchases::RestorePurchases(platform::OnResult<CustomerInfo> onDone) {
  Record("RestorePurchases");
  AnswerInfo(options.restore, std::move(onDone));
}

void StorePurchases::GetCustomerInfo(platform::OnResult<CustomerInfo> onDone) {
  Record("GetCustomerInfo");
  AnswerInfo(options.customerInfo, std::move(onDone));
}

void StorePurchases::Push() {
  Record("PushCustomerInfo", {{"transactions", static_cast<int>(_transactions.size())}});
  // The push is recorded in either case, but listeners are told only once Configure has been
  // called.
  if (_isConfigured) onCustomerInfoUpdated.Raise(CustomerInfo{_transactions});
}

void StorePurchases::Perform(const Json& action) {
  // Only the key's presence counts, not its value. The keys are tried in this order, and the first
  // one found decides what the action does.
  if (action.Find("approvePending")) {
    // The list is emptied first because RecordPaid saves each time; otherwise approved products
    // would be written as still pending and could be approved again after a relaunch.
    const std::vector<std::string> approved = std::exchange(_pending, {});
    for (const std::string& productId : approved) RecordPaid(productId, WallClock::UtcNow());
    Save();
    return Later([this] { Push(); });
  }
  if (action.Find("push")) return Later([this] { Push(); });
  if (const Json* made = action.Find("transaction")) {
    const Json* minutes = made->Find("minutesAgo");
    const double minutesAgo = minutes ? minutes->AsDouble() : 0;
    // Adds a payment without pushing it, so listeners hear of it only at a later push. With
    // "minutesAgo" at 90 it is dated an hour and a half back; without the key, now.
    RecordPaid((*made)["productId"].AsText(),
               WallClock::UtcNow() - TimeSpan::FromMinutes(minutesAgo));
    return;
  }
  StandIn::Perform(action);
}

}  // namespace standin
