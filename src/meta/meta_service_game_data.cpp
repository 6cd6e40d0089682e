// The balance, cashout and earnings records: restoring, fetching and storing them.

#include "backend/bk_api.h"
#include "base/big_int.h"
#include "base/numbers.h"
#include "brisko/gameapi/game-data.pb.h"
#include "engine/storage/stored.h"
#include "meta/meta_service.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {
namespace {

namespace data = brisko::gameapi::data;

constexpr float kRetryDelay = 0.5f;
/// Far beyond any currency; it keeps a bad answer from asking for gigabytes of zeros.
constexpr int kLargestScale = 1000;

// A missing record and one that does not parse both give false, so the caller raises no event for
// either.
template <class T>
bool Restore(T& record) {
  if (!Stored::Has(T::kStoredKey)) return false;
  try {
    Populate(record, Json::Parse(Stored::GetString(T::kStoredKey)));
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

template <class T>
void Save(const T& record) {
  Stored::SetString(T::kStoredKey, ToJson(record).Dump());
  Stored::Flush();
}

// The kind is known only by which member the result carries. A result with none of the three, even
// a timed-out one, is skipped and not retried.
std::optional<data::DesiredDataInResponse> TypeOf(const data::FieldResult& result) {
  if (result.has_account_balance()) return data::ACCOUNT_BALANCE;
  if (result.has_cashout_data()) return data::CASHOUT_DATA;
  if (result.has_earnings_data()) return data::EARNINGS_DATA;
  return std::nullopt;
}

}  // namespace

// A balance that is missing or not a number leaves the current one alone and raises nothing. The
// cashout time is not among the stored fields, so after a restore it stays unknown until an answer
// brings the seconds again.
void MetaService::RestoreRecords() {
  if (const auto coins = ParseInt64(Stored::GetString(BalanceData::kStoredKey))) {
    _currentBalance = {.coinBalance = *coins};
    OnBalanceUpdated.Raise(_currentBalance);
  }
  if (Restore(_currentCashoutData)) OnCashoutDataUpdated.Raise(_currentCashoutData);
  if (Restore(_currentEarningsData)) OnEarningsDataUpdated.Raise(_currentEarningsData);
}

void MetaService::FetchGameData() {
  // Gives each kind its full number of retries again, whatever earlier fetches have used up.
  _retryAttempts.clear();
  RequestGameData({data::ACCOUNT_BALANCE, data::CASHOUT_DATA, data::EARNINGS_DATA});
}

void MetaService::RequestGameData(std::vector<DataType> types) {
  if (!Client()) return;
  // Counted now and carried along in the callback, so that the answer can tell whether a balance
  // message was applied while it was on its way.
  const uint64_t updatesAtRequest = _balanceUpdates;
  const auto onAnswer = [this, updatesAtRequest](const data::FetchGameDataResponse& answer) {
    OnGameDataReceived(answer, updatesAtRequest);
  };
  Client()->FetchGameData(std::move(types), {this, onAnswer}, [](const std::string& error) {
    BriskoMeta::LogError("MetaService: Failed to fetch game data: " + error);
  });
}

Routine MetaService::RetryGameData(std::vector<DataType> types) {
  co_await Seconds{kRetryDelay};
  RequestGameData(std::move(types));
}

void MetaService::OnGameDataReceived(const data::FetchGameDataResponse& answer,
                                     uint64_t updatesAtRequest) {
  std::vector<DataType> retries;
  bool asksAgain = false;
  for (const data::FieldResult& result : answer.results()) {
    const std::optional<DataType> type = TypeOf(result);
    if (!type) continue;
    // With a limit of 3, a kind that keeps timing out is requested four times in all, and the
    // fourth timeout is dropped. A success clears the count; other failures are not retried.
    if (result.status() == data::TIMEOUT && _retryAttempts[*type] < MAX_RETRY_ATTEMPTS) {
      ++_retryAttempts[*type];
      retries.push_back(*type);
    }
    if (result.status() != data::SUCCESS) continue;

    // The backend may have read this balance before a credit whose message came in while the
    // answer was on its way: a push overtakes an answer, and a poll can too. Taken as it stands it
    // would put the balance back to what it was before the credit, and those coins would be gone
    // from the screen and the stored balance. So such a balance is set aside and asked for anew.
    if (type == data::ACCOUNT_BALANCE && _balanceUpdates != updatesAtRequest) {
      asksAgain = true;
    } else if (type == data::ACCOUNT_BALANCE) {
      SetBalance({.coinBalance = result.account_balance().coins_balance().value()});
    } else if (type == data::CASHOUT_DATA) {
      ApplyCashout(result.cashout_data());
    } else {
      ApplyEarnings(result.earnings_data());
    }
    _retryAttempts.erase(*type);
  }
  // Timed-out kinds go out again together after the pause. The balance that was set aside is
  // requested at once and takes a new count of updates, so its answer is accepted unless yet
  // another message comes in between.
  if (!retries.empty()) StartRoutine(RetryGameData(std::move(retries)));
  if (asksAgain) RequestGameData({data::ACCOUNT_BALANCE});
}

void MetaService::SetBalance(const BalanceData& balance) {
  // The record and the stored text are both updated before the event, so a listener that reads
  // either finds the new balance.
  _currentBalance = balance;
  Stored::SetString(BalanceData::kStoredKey, ToText(balance.coinBalance));
  Stored::Flush();
  OnBalanceUpdated.Raise(_currentBalance);
  LogBalanceEvent("meta_coin_balance_update_shown");
}

// What the answer leaves out keeps its old value.
void MetaService::ApplyCashout(const data::CashoutData& cashout) {
  CashoutDataInfo& info = _currentCashoutData;
  // The flag follows the latest answer even though the value is kept: if the field is left out,
  // IsEnabled() turns false while `isCashoutEnabled` still holds its old value.
  info.hasIsCashoutEnabled = cashout.has_is_cashout_enabled();
  if (info.hasIsCashoutEnabled) info.isCashoutEnabled = cashout.is_cashout_enabled().value();

  info.hasNextCashoutInSeconds = cashout.has_next_cashout_in_seconds();
  if (info.hasNextCashoutInSeconds) {
    info.nextCashoutInSeconds = cashout.next_cashout_in_seconds().value();
    // The answer gives a span, so it is fixed to a moment on the local clock here: 3600 seconds
    // received at 14:00 make 15:00.
    info.nextCashoutTime = WallClock::LocalNow() + TimeSpan::FromSeconds(info.nextCashoutInSeconds);
  }
  if (const std::string& link = cashout.cashout_deep_link().value(); !link.empty()) {
    info.cashoutDeepLink = link;
  }
  Save(info);
  OnCashoutDataUpdated.Raise(info);
}

void MetaService::ApplyEarnings(const data::EarningsData& earnings) {
  EarningsDataInfo& info = _currentEarningsData;
  if (earnings.has_amount_usd()) {
    // An amount that cannot be decoded leaves the last one in place, as does one that is missing.
    info.amountUsd = DecodeDecimalValue(&earnings.amount_usd()).value_or(info.amountUsd);
  }
  info.userCurrencyCode = earnings.user_currency_code().value();
  if (earnings.has_user_currency_amount()) {
    info.userCurrencyAmount =
        DecodeDecimalValue(&earnings.user_currency_amount()).value_or(info.userCurrencyAmount);
  }
  Save(info);
  OnEarningsDataUpdated.Raise(info);
}

std::optional<std::string> MetaService::DecodeDecimalValue(
    const brisko::gameapi::DecimalValue* value) {
  if (!value) return std::nullopt;
  // No bytes at all mean zero, whatever the scale says.
  if (value->value().empty()) return "0";
  if (value->scale() < 0 || value->scale() > kLargestScale) {
    BriskoMeta::LogError("MetaService: Failed to decode decimal value: the scale " +
                         ToText(value->scale()) + " is out of range");
    return std::nullopt;
  }
  // The lowest byte comes first: the bytes D2 04 are 0x04D2, or 1234, which at scale 2 becomes
  // "12.34".
  const BigInt number = BigInt::FromLittleEndian(value->value());
  const auto scale = static_cast<size_t>(value->scale());
  if (scale == 0) return number.ToString();

  // The sign is set aside until the end, since a minus would be counted as a digit in the padding.
  std::string text = number.Abs().ToString();
  // Makes sure that a digit stands before the point: 5 at scale 2 is padded to "005" and becomes
  // "0.05".
  if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
  // Zeros at the end are then cut, except one right after the point: 1200 at scale 2 goes from
  // "12.00" to "12.0".
  text.insert(text.size() - scale, ".");
  while (text.ends_with('0') && !text.ends_with(".0")) text.pop_back();
  return number.Sign() < 0 ? "-" + text : text;
}

}  // namespace BriskoSDK
