#include "sdk/purchases/iap_manager.h"

#include "ads/ad_service.h"
#include "engine/scene/waits.h"
#include "engine/storage/stored.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/iap_editor_provider.h"
#include "sdk/purchases/iap_revenuecat_provider.h"
#include "sdk/purchases/iap_transaction_handler.h"

namespace BriskoSDK {

using namespace hx;

namespace {
void LogError(const std::string& message) { BriskoMeta::LogError("[IAPManager] " + message); }
}  // namespace

void IAPManager::Initialize(IAPSettings settings, Ref<UserService> userService,
                            Ref<AdService> adService) {
  _settings = std::move(settings);
  _userService = userService;
  _adService = adService;
  CreateIAPManagerInstance();
}

void IAPManager::UpdateSettings(IAPSettings newSettings) {
  _settings = std::move(newSettings);
  CreateIAPManagerInstance();
}

void IAPManager::DropProvider() {
  if (!activeIAPProvider) return;
  // Its routines run on this component and must not outlive it.
  activeIAPProvider->Cleanup();
  activeIAPProvider.reset();
}

void IAPManager::CreateIAPManagerInstance() {
  DropProvider();
  if (_settings.useRevenueCat) {
    activeIAPProvider = std::make_unique<IAPRevenueCatProvider>(_settings, _userService, *this);
  } else {
    auto testStore = std::make_unique<IAPEditorProvider>();
    testStore->SetRoutineRunner(this);
    if (_testStoreSheet) testStore->SetSheet(&*_testStoreSheet);
    testStore->SetGameCatalogue(_testStoreCatalogue);
    activeIAPProvider = std::move(testStore);
  }
  activeIAPProvider->ProductsUpdated.Add(this, [this] { ProductsUpdated.Raise(); });
  activeIAPProvider->Initialize();
}

void IAPManager::OnPause(bool paused) {
  if (paused) ++_pauses;
}

void IAPManager::OnFrame() {
  if (activeIAPProvider) activeIAPProvider->OnUpdate();
}

bool IAPManager::TryBeginPurchaseProcess() {
  if (IsPurchaseInProgress) return false;
  _endPurchaseProcessDelayedRoutine.Stop();
  IsPurchaseInProgress = true;
  IsPurchaseInProgressDelayed = true;
  ++_process;
  PurchaseProcessStarted.Raise(true);
  AddAdsChecker();
  return true;
}

void IAPManager::EndPurchaseProcess() {
  if (!IsPurchaseInProgress) {
    _endPurchaseProcessDelayedRoutine.Stop();
    IsPurchaseInProgressDelayed = false;
    return;
  }
  IsPurchaseInProgress = false;
  PurchaseProcessStarted.Raise(false);
  RemoveAdsChecker();
  _purchaseTimeoutRoutine.Stop();
  _endPurchaseProcessDelayedRoutine.Stop();
  _endPurchaseProcessDelayedRoutine = StartRoutine([this]() -> Routine {
    co_await Seconds{kDelayedClear};
    IsPurchaseInProgressDelayed = false;
  });
}

void IAPManager::EndPurchaseProcess(int process) {
  if (process == _process) EndPurchaseProcess();
}

void IAPManager::AddAdsChecker() {
  if (!_adService || !_adService->IsInitialized()) return;
  try {
    _adsAllowChecker = Predicate(this, [this] { return !IsPurchaseInProgress; });
    _adService->AddInterstitialAdsAllowChecker(_adsAllowChecker);
  } catch (const std::exception& error) {
    LogError(std::string("Failed to add ads checker: ") + error.what());
  }
}

void IAPManager::RemoveAdsChecker() {
  if (!_adsAllowChecker) return;
  try {
    if (_adService && _adService->IsInitialized()) {
      _adService->RemoveInterstitialAdsAllowChecker(_adsAllowChecker);
    }
  } catch (const std::exception& error) {
    LogError(std::string("Failed to remove ads checker: ") + error.what());
  }
  _adsAllowChecker = {};
}

Routine IAPManager::PurchaseTimeout(int attempt, Action onTimeout) {
  co_await Seconds{PURCHASE_TIMEOUT};
  _timeoutOwner = 0;
  if (attempt == _process && IsPurchaseInProgress) onTimeout();
}

void IAPManager::StartTimeout(int attempt, Action onTimeout) {
  _purchaseTimeoutRoutine.Stop();
  _timeoutOwner = attempt;
  _purchaseTimeoutRoutine = StartRoutine(PurchaseTimeout(attempt, std::move(onTimeout)));
}

void IAPManager::StopTimeout(int attempt) {
  if (attempt != _timeoutOwner) return;
  _purchaseTimeoutRoutine.Stop();
  _timeoutOwner = 0;
}

void IAPManager::PurchaseProduct(const std::string& productId, PurchaseSuccess onSuccess,
                                 PurchaseFailure onFailure, bool isPackage, int attempt) {
  if (!activeIAPProvider) return onFailure(productId, "IAP system not available.");
  if (attempt == 0) attempt = _process;
  const bool isRecorded =
      _transactionHandler && _transactionHandler->AddPending(productId, false, attempt);

  StartTimeout(attempt, {this, [this, productId, onFailure] {
                           LogError("Purchase timeout reached for " + productId);
                           EndPurchaseProcess();
                           onFailure(productId, kTimedOutReason);
                         }});

  // A late answer is still granted and reported, but leaves a newer purchase's time-out alone.
  const PurchasePaid succeeded{
      this, [this, attempt, onSuccess](const std::string& id,
                                       const std::optional<platform::StoreTransaction>& paid) {
        StopTimeout(attempt);
        if (_transactionHandler) _transactionHandler->HandlePurchaseSuccess(id, attempt, paid);
        onSuccess(id);
      }};
  const PurchaseFailure failed{
      this, [this, attempt, onFailure](const std::string& id, const std::string& reason) {
        StopTimeout(attempt);
        if (_transactionHandler) _transactionHandler->HandlePurchaseFailure(id, reason, attempt);
        onFailure(id, reason);
      }};
  const Action ask{this, [this, productId, isPackage, succeeded, failed] {
                     if (!activeIAPProvider) return failed(productId, "IAP system not available.");
                     if (isPackage) {
                       activeIAPProvider->PurchasePackage(productId, succeeded, failed);
                     } else {
                       activeIAPProvider->PurchaseProduct(productId, succeeded, failed);
                     }
                   }};
  // Without a record there is nothing to wait for, and nothing would be granted anyway.
  if (!isRecorded) return ask();
  StartRoutine(AskOnceRecorded(productId, attempt, ask, onFailure));
}

Routine IAPManager::AskOnceRecorded(std::string productId, int attempt, Action ask,
                                    PurchaseFailure onFailure) {
  // The record's save ends the frame that asked for it, or the next one for a purchase begun
  // between frames; either is over by the second frame. A purchase paid with no record on the disk
  // is lost when the game dies before its grant is saved, so none begins without one. A record
  // grown old meanwhile is dated anew, as the payment's window opens when the store is asked, and
  // that record is the one that must be on the disk. After the first time only a pause, or a jump
  // of the phone's clock, dates it anew again: slow frames alone must not keep the store from ever
  // being asked.
  for (int pausesBefore = -1;;) {
    co_await NextFrame{};
    co_await NextFrame{};
    const bool mayRedate = pausesBefore != _pauses;
    pausesBefore = _pauses;
    // A time-out that ended the purchase meanwhile has told the player already.
    if (_timeoutOwner != attempt) {
      if (_transactionHandler) _transactionHandler->Withdraw(attempt);
      co_return;
    }
    if (!Stored::LastCommitReachedDisk()) break;
    if (!_transactionHandler) co_return ask();
    if (!_transactionHandler->Redate(attempt, mayRedate)) {
      if (!_transactionHandler->Asking(attempt)) break;
      co_return ask();
    }
  }
  StopTimeout(attempt);
  if (_transactionHandler) _transactionHandler->Withdraw(attempt);
  LogError("Purchase not started for " + productId + ": its record could not be saved");
  onFailure(productId, kNotRecordedReason);
}

void IAPManager::Restore(RestoreComplete onComplete, RestoreFailure onFailure) {
  if (!activeIAPProvider) return onFailure("IAP system not available.");
  const int attempt = _process;
  StartTimeout(attempt, {this, [this, onFailure] {
                           LogError("Restore timeout reached");
                           EndPurchaseProcess();
                           onFailure("Restore timed out");
                         }});
  activeIAPProvider->Restore({this,
                              [this, attempt, onComplete](const std::any& result) {
                                StopTimeout(attempt);
                                onComplete(result);
                              }},
                             {this, [this, attempt, onFailure](const std::string& reason) {
                                StopTimeout(attempt);
                                onFailure(reason);
                              }});
}

std::string IAPManager::GetLocalizedPrice(const std::string& productId) {
  return activeIAPProvider ? activeIAPProvider->GetLocalizedPrice(productId) : "N/A";
}

std::string IAPManager::GetActiveManagerType() const {
  return activeIAPProvider ? activeIAPProvider->TypeName() : "None";
}

void IAPManager::OnDestroy() {
  _purchaseTimeoutRoutine.Stop();
  _endPurchaseProcessDelayedRoutine.Stop();
  RemoveAdsChecker();
  DropProvider();
}

}  // namespace BriskoSDK
