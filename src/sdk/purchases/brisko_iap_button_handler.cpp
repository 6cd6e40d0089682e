/*
 * Ties a button to the purchase of one product, keeps its price labels current and, in the simple
 * variant, shows a count from a remote variable. Enabling fetches the purchase service, binds the
 * tap and the product updates, and reads the price; disabling undoes the bindings. A tap either
 * fails at once or goes to the service, whose answers are passed on as events. The count is set by
 * a routine that first waits for the kit to be initialised.
 */
#include "sdk/purchases/brisko_iap_button_handler.h"

#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/waits.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/purchases/iap_service.h"
#include "studio/channels/variable.h"

namespace BriskoSDK {

using namespace hx;

namespace {

/// `format` with each "{0}" replaced by `value` and "{{", "}}" read as braces. Nothing for any
/// other use of a brace.
std::optional<std::string> FormatCount(std::string_view format, int value) {
  // With 5, "x{0}" gives "x5" and "{{{0}}}" gives "{5}". "{1}" or a lone brace gives nothing.
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Appends one brace and steps past the first; the loop's own step passes the second.
      text += format[i++];
    } else if (rest.starts_with("{0}")) {
      text += ToText(value);
      i += 2;
    } else if (format[i] == '{' || format[i] == '}') {
      return std::nullopt;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace

void BriskoIAPButtonHandler::LogError(const std::string& message) const {
  BriskoMeta::LogError("[IAPButtonHandler] " + message);
}

void BriskoIAPButtonHandler::OnEnable() {
  _iapService = BriskoMeta::GetServiceStatic<IAPService>();
  Bind();
  RefreshPrice();
}

void BriskoIAPButtonHandler::OnDisable() { Unbind(); }

void BriskoIAPButtonHandler::OnStart() {
  if (!_button) {
    _button = Owner().Get<Button>();
    if (!_button) return LogError("Button component required");
    // Found only now, so bound only now.
    if (Owner().IsActive()) Bind();
  }
  if (!_product) LogError("BriskoIAPProduct not assigned");
}

void BriskoIAPButtonHandler::Bind() {
  // OnStart may bind again after OnEnable has bound the service, so the old bindings go first.
  // Otherwise each product update would refresh twice.
  Unbind();
  if (_button) {
    _button->onClick.Add(this, &BriskoIAPButtonHandler::OnPurchaseButtonClicked);
    _boundButton = _button;
  }
  if (_iapService) {
    _iapService->ProductsUpdated.Add(this, &BriskoIAPButtonHandler::RefreshPrice);
    _boundService = _iapService;
  }
}

void BriskoIAPButtonHandler::Unbind() {
  // The bound button and service are remembered apart from the current ones: `_button` is public
  // and OnEnable fetches the service anew, so either may have changed since Bind.
  if (_boundButton) {
    _boundButton->onClick.Remove(this, &BriskoIAPButtonHandler::OnPurchaseButtonClicked);
  }
  if (_boundService)
    _boundService->ProductsUpdated.Remove(this, &BriskoIAPButtonHandler::RefreshPrice);
  _boundButton = nullptr;
  _boundService = nullptr;
}

std::string BriskoIAPButtonHandler::GetCurrentProductId() const {
  return _product ? _product->GetProductIdForCurrentPlatform() : std::string();
}

void BriskoIAPButtonHandler::RefreshPrice() {
  const std::string id = GetCurrentProductId();
  // Without a service or an id the last price stays on the labels.
  if (!_iapService || id.empty()) return;
  const std::string price = _iapService->GetLocalizedPrice(id);
  // An unchanged price touches no label and raises no event.
  if (price == _currentPrice) return;
  _currentPrice = price;
  if (_priceText) _priceText->SetText(price);
  if (_priceRichText) _priceRichText->SetText(price);
  _onPriceUpdated.Invoke(price);
}

void BriskoIAPButtonHandler::ForceRefreshPrice() {
  // With the stored price empty, any price that is not empty counts as new, so labels and
  // listeners get it again.
  _currentPrice.clear();
  RefreshPrice();
}

void BriskoIAPButtonHandler::SetProduct(Ref<BriskoIAPProduct> product) {
  _product = product;
  RefreshPrice();
}

bool BriskoIAPButtonHandler::IsReady() const {
  return _iapService && _iapService->IsReady() && !GetCurrentProductId().empty();
}

void BriskoIAPButtonHandler::OnPurchaseButtonClicked() {
  _lastFailureReason.clear();
  // Before the store has its products it could only fail the purchase, and say so in the log.
  // The service's own refusals (no product, switched off) still speak for themselves.
  const bool isWaitingForStore = _iapService && _iapService->Settings().enabled && _product &&
                                 _product->IsValidForCurrentPlatform() &&
                                 !_iapService->IsStoreReady();
  if (!_iapService || isWaitingForStore) {
    // Set before the event, so a listener can read the reason while handling the failure. A
    // missing service gives the same reason as a store without products.
    _lastFailureReason = kStoreNotReady;
    return _onPurchaseFailed.Invoke();
  }
  _iapService->BeginPurchase(
      _product, {this, [this](const std::string&) { _onPurchaseSuccess.Invoke(); }},
      {this,
       [this](const std::string&, const std::string& reason) {
         _lastFailureReason = reason;
         _onPurchaseFailed.Invoke();
       }},
      {this, [this](const std::string&, bool) { _onPurchaseStarted.Invoke(); }});
}

void BriskoIAPButtonSimple::OnCreate() { StartRoutine(CountOnceKitIsUp()); }

Routine BriskoIAPButtonSimple::CountOnceKitIsUp() {
  co_await Until(&BriskoMeta::IsInitialized);
  if (!BriskoMeta::GetServiceStatic<IAPService>()) {
    BriskoMeta::LogError("[BriskoIAPHandler] IAP Service not available");
    co_return;
  }
  SetCount();
}

void BriskoIAPButtonSimple::SetCount() {
  if (!productCountRemoteValue) return;
  const int value = productCountRemoteValue->Value();
  if (value == _currentCount) return;
  std::string text = ToText(value);
  // A format of blanks only counts as no format.
  if (!Trim(textFormat).empty()) {
    if (std::optional<std::string> formatted = FormatCount(textFormat, value)) {
      text = std::move(*formatted);
    } else {
      LogError("The count format \"" + textFormat + "\" is malformed; the bare count is shown");
    }
  }
  if (_countText) _countText->SetText(text);
  if (_countRichText) _countRichText->SetText(text);
  // Stored after a malformed format too, so the error is not logged again until the count changes.
  _currentCount = value;
}

}  // namespace BriskoSDK
