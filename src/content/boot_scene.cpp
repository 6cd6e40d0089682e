/*
 * Puts together the boot scene by passing one Kit through the Add function of each feature in
 * turn. The whole assembly is skipped when a BriskoMeta already exists, so loading the scene again
 * adds no second set of services.
 */
#include "content/boot_scene.h"

#include "content/ads/advertising.h"
#include "content/backend/backend_client.h"
#include "content/debug/debugger_panel.h"
#include "content/debug/developer_panel.h"
#include "content/kit/core_features.h"
#include "content/kit/fraud_checker.h"
#include "content/kit/kit.h"
#include "content/kit/privacy_panel.h"
#include "content/meta/meta_features.h"
#include "content/offers/bonus_offers.h"
#include "content/offers/rate_us_prompt.h"
#include "content/purchases/purchases.h"
#include "content/studio/app_shell.h"
#include "content/studio/coin_booster_kit.h"
#include "game/glue/preloader.h"

namespace content {
namespace {

// One line per feature. Services start in this order.
void BuildKit() {
  // The Kit is a local used only for building; what it creates has to live on without it.
  Kit kit;
  AddUserService(kit);
  AddCoreComponents(kit);
  AddCorePanels(kit);
  AddPrivacyPanel(kit);
  AddBackendClient(kit);
  // Advertising looks up the user service and the backend client, so it must stay below both.
  AddAdvertising(kit);
  AddFraudDetection(kit);
  AddBonusOffers(kit);
  AddRateUs(kit);
  AddMetaFeatures(kit);
  AddPurchases(kit);
  AddDeveloperPanel(kit);
  AddDebugger(kit);
  hx::Object::Create("Preloader").Add<Preloader>();
  AddAppShell(kit);
  RegisterBoosterTemplates();
}

}  // namespace

void BuildBootScene() {
  // The kit outlives scene loads.
  if (!BriskoSDK::BriskoMeta::Existing()) BuildKit();
}

}  // namespace content
