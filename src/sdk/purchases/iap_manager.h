#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "sdk/purchases/iap_provider_base.h"
#include "sdk/purchases/iap_settings.h"

namespace BriskoSDK {

class AdService;
class IAPTransactionHandler;
class ITestStoreSheet;
class UserService;

/// The purchase state machine: one purchase or restore at a time, a time-out, no interstitials
/// meanwhile, and every answer handed to the reconciliation before the caller hears of it.
class IAPManager final : public hx::Component {
 public:
  static constexpr float PURCHASE_TIMEOUT = 60;
  /// How long `IsPurchaseInProgressDelayed` outlasts a purchase.
  static constexpr float kDelayedClear = 0.3f;
  /// The failure of a purchase whose record could not reach the disk, so that the store was never
  /// asked and nothing was charged.
  static constexpr char kNotRecordedReason[] = "Purchase not started: it could not be saved";
  /// The failure of a purchase that the store did not answer in time; it may still be paid.
  static constexpr char kTimedOutReason[] = "Purchase timed out";

  /// Optional: without it nothing is recorded or granted.
  hx::Ref<IAPTransactionHandler> _transactionHandler;
  /// Optional: where the test store asks the player to confirm.
  hx::Ref<ITestStoreSheet> _testStoreSheet;
  /// The game's own products, by id, with the prices that the test store sells them at.
  hx::OrderedMap<std::string> _testStoreCatalogue;

  bool IsPurchaseInProgress = false;
  bool IsPurchaseInProgressDelayed = false;
  hx::Event<bool> PurchaseProcessStarted;
  hx::Event<> ProductsUpdated;

  void Initialize(IAPSettings settings, hx::Ref<UserService> userService,
                  hx::Ref<AdService> adService);
  void UpdateSettings(IAPSettings newSettings);

  bool TryBeginPurchaseProcess();
  /// The number of the newest process begun. A purchase is known by it from the service down to
  /// the reconciliation, and an answer by it ends only its own process.
  int CurrentProcess() const { return _process; }
  void EndPurchaseProcess();
  /// Ends the process only while it is the given one.
  void EndPurchaseProcess(int process);
  void ForceEndPurchaseProcess() { EndPurchaseProcess(); }

  /// Asks the store only once the purchase's pending record is on the disk. `attempt` is the
  /// number of the process it belongs to; 0 stands for the current one.
  void PurchaseProduct(const std::string& productId, PurchaseSuccess onSuccess,
                       PurchaseFailure onFailure, bool isPackage, int attempt = 0);
  void Restore(RestoreComplete onComplete, RestoreFailure onFailure);
  std::string GetLocalizedPrice(const std::string& productId);
  /// "IAPRevenueCatProvider", "IAPEditorProvider" or "None".
  std::string GetActiveManagerType() const;
  IAPProviderBase* Provider() const { return activeIAPProvider.get(); }

  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  void CreateIAPManagerInstance();
  void DropProvider();
  void AddAdsChecker();
  void RemoveAdsChecker();
  /// Fails the caller when no answer came in time, unless a newer purchase has begun.
  hx::Routine PurchaseTimeout(int attempt, hx::Action onTimeout);
  void StartTimeout(int attempt, hx::Action onTimeout);
  void StopTimeout(int attempt);
  /// Runs `ask` once the frame's save has put the purchase's record on the disk; otherwise the
  /// purchase fails without the store ever hearing of it.
  hx::Routine AskOnceRecorded(std::string productId, int attempt, hx::Action ask,
                              PurchaseFailure onFailure);

  IAPSettings _settings;
  hx::Ref<UserService> _userService;
  hx::Ref<AdService> _adService;
  std::unique_ptr<IAPProviderBase> activeIAPProvider;
  hx::RoutineHandle _purchaseTimeoutRoutine;
  hx::RoutineHandle _endPurchaseProcessDelayedRoutine;
  hx::Predicate _adsAllowChecker;
  int _process = 0;
  /// The process whose time-out runs, or 0.
  int _timeoutOwner = 0;
  /// The times the app was sent to the background.
  int _pauses = 0;
};

}  // namespace BriskoSDK
