/*
 * Adds each frame's time to a stored total and shows what is left of the offer. On the way it
 * raises one reminder in each of two time windows, and it ends when the time is up or a gift of
 * the offer is bought. The total is stored every frame, so a later launch goes on from there.
 */
#include "game/meta/limited_offer.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/player_data.h"

using namespace hx;

namespace {

constexpr std::string_view kTimeKey = "2018.11.7GiftTimePass";
constexpr float kSecondsBeforeClosable = 5;

void RaiseReminder(std::string_view key) {
  Stored::SetInt("2018.11.7GiftShowFlag", 1);
  Stored::SetInt(key, 1);
}

void RemindOnce(std::string_view key) {
  // RaiseReminder sets the key to 1, which stops later frames and launches from raising the same
  // reminder.
  if (Stored::GetInt(key) == 0) RaiseReminder(key);
}

}  // namespace

void TimeCountDownShowGift::OnStart() {
  nTimePass = Stored::GetFloat(kTimeKey);
  _close->SetActive(false);
}

void TimeCountDownShowGift::OnFrame() {
  nTimePass += Time::Delta();
  Stored::SetFloat(kTimeKey, nTimePass);
  if (nTimePass > kSecondsBeforeClosable) _close->SetActive(true);

  // At 450 seconds the first reminder applies; at exactly 600 the second one does.
  if (nTimePass > fLimit1 && nTimePass < fLimit2) {
    RemindOnce("2018.11.7GiftTimeOut_300");
  } else if (nTimePass >= fLimit2 && nTimePass < fLimit) {
    RemindOnce("2018.11.7GiftTimeOut_600");
  }

  const auto isBought = [](int gift) { return PlayerData::getShopData(gift) > 0; };
  if (nTimePass > fLimit || std::ranges::any_of(kGiftIds, isBought)) {
    End();
    // Going on would overwrite the closing text with a countdown.
    return;
  }
  // After 125.4 seconds, 774.6 are left; the fraction is cut off and 774 shows as 00:12:54.
  const int left = TruncateToInt(fLimit - nTimePass);
  ShowText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void TimeCountDownShowGift::ShowText(std::string_view text) {
  for (const Ref<Label>& label : {timeLeft, timeLeft2, timeLeft3}) {
    if (label) label->SetText(text);
  }
}

void TimeCountDownShowGift::End() {
  ShowText("The last chance");
  // Nothing else would show it when the offer is bought in its first seconds.
  _close->SetActive(true);
  Owner().SetActive(false);
  RaiseReminder("2018.11.7GiftTimeOut");
}
