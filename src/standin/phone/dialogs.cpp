/*
 * Turns a system dialog into a `Sheet` with the same texts and buttons, after recording it, and
 * leaves queueing and drawing to `ShowSheet`.
 */
#include "standin/phone/dialogs.h"

#include "standin/overlay/sheet.h"

namespace standin {

using namespace hx;

void Dialogs::Show(platform::Dialog dialog) {
  Record("Show", {{"title", dialog.title}, {"message", dialog.message}});
  Sheet sheet{.name = "SystemDialog", .title = dialog.title, .message = dialog.message};
  for (const auto& [label, onClick] : dialog.buttons) sheet.choices.push_back({label, onClick});
  // The wrapper sets the sheet's `onDismiss` for every dialog, so a tap beside the card closes it.
  sheet.onDismiss = [onDismiss = dialog.onDismiss] { onDismiss(); };
  ShowSheet(sheet);
}

}  // namespace standin
