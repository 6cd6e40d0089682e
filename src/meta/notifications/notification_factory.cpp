/*
 * Copies a message's fields into a new notification record and fills in the coin placeholders. The
 * two balance variants build on CreateDefault and replace its text through the Format functions,
 * which are also used on their own when an open notification is rewritten.
 */
#include "meta/notifications/notification_factory.h"

#include "base/text.h"
#include "shared/numbers/number_formatter.h"

using namespace hx;
using GameShell::GSUINumberFormatter;

namespace BriskoSDK::NotificationFactory {

Notification CreateDefault(const InGameMessage& message) {
  auto data = std::make_shared<UINotificationPanelData>();
  data->text = message.body_text();
  // A colour that cannot be parsed becomes black for the text, and white for the background below.
  data->textColor = Color::Parse(message.text_color().value()).value_or(kBlack);
  data->backgroundColor = Color::Parse(message.background_color().value()).value_or(kWhite);
  data->iconUrl = message.icon_image().value();
  const int32_t seconds = message.countdown_timer().value();
  // A countdown of 3 gives three seconds, and 0 or less gives the default of 2. The delay is
  // therefore always positive, and a notification made here never gets the 0 that means staying
  // open.
  data->autoHideDelay = seconds > 0 ? static_cast<float>(seconds) : DEFAULT_AUTO_HIDE_DELAY;
  data->hapticFeedback = DEFAULT_HAPTIC_FEEDBACK;
  data->messageType = message.type();
  return data;
}

Notification CreateIncrease(const InGameMessage& message) {
  const Notification data = CreateDefault(message);
  // Kept as a number too, since BalanceUpdateHandler adds later coins to it.
  data->balanceIncrease = message.balance_update_payload().coins_added();
  data->text = FormatIncrease(message.body_text(), data->balanceIncrease);
  return data;
}

Notification CreateTotal(const InGameMessage& message) {
  const Notification data = CreateDefault(message);
  data->text = FormatTotal(message);
  return data;
}

std::string FormatIncrease(std::string_view body, int64_t coinsAdded) {
  return ReplaceAll(body, BALANCE_UPDATE_TEXT_PLACEHOLDER,
                    GSUINumberFormatter::FormatNumber(coinsAdded, 5));
}

std::string FormatTotal(const InGameMessage& message) {
  const auto& payload = message.balance_update_payload();
  // Neither placeholder contains the other, because "{Coins}" includes its closing brace, so this
  // step leaves "{CoinsAdded}" for the next.
  const std::string text = ReplaceAll(message.body_text(), BALANCE_UPDATE_TOTAL_COINS_PLACEHOLDER,
                                      GSUINumberFormatter::FormatNumber(payload.coins()));
  return ReplaceAll(text, BALANCE_UPDATE_TEXT_PLACEHOLDER,
                    GSUINumberFormatter::FormatNumber(payload.coins_added()));
}

}  // namespace BriskoSDK::NotificationFactory
