/*
 * Holds the rows that tie a pack's store ids, texts, icon, size and reward together. The table is
 * built on the first call and handed out by reference, so a row that one caller adds is seen by
 * later readers.
 */
#include "game/meta/pack_table.h"

#include "game/meta/iap_handler.h"

// IAPHandler uses an IapType as an index here: REVIVE_SMALL is 2 and must find the third row, so a
// new pack belongs after these four. Adding a row can move the vector's storage, so do not hold a
// reference to a row across it.
std::vector<PackRow>& PackTable() {
  using enum GiftItemType;
  using H = IAPHandler;
  // Package ids differ from the store's product ids, as in the store's own offering.
  static std::vector<PackRow> table = {
      {"LifeSmall",
       "pack_life_small",
       "helix.life.small",
       "$0.99",
       "PACK_LIFE_SMALL",
       "STAMINA",
       "icons/heart",
       {H::PACK_REMOTE_KEY_LIFE_SMALL, H::PACK_COUNT_DEFAULT_LIFE_SMALL},
       Spirit},
      {"LifeLarge",
       "pack_life_large",
       "helix.life.large",
       "$4.99",
       "PACK_LIFE_LARGE",
       "STAMINA",
       "icons/hearts",
       {H::PACK_REMOTE_KEY_LIFE_LARGE, H::PACK_COUNT_DEFAULT_LIFE_LARGE},
       Spirit},
      {"ReviveSmall",
       "pack_revive_small",
       "helix.revive.small",
       "$9.99",
       "PACK_REVIVE_SMALL",
       "REVIVES",
       "icons/shield",
       {H::PACK_REMOTE_KEY_SHIELD_SMALL, H::PACK_COUNT_DEFAULT_SHIELD_SMALL},
       Revive},
      {"ReviveLarge",
       "pack_revive_large",
       "helix.revive.large",
       "$19.99",
       "PACK_REVIVE_LARGE",
       "REVIVES",
       "icons/shields",
       {H::PACK_REMOTE_KEY_SHIELD_LARGE, H::PACK_COUNT_DEFAULT_SHIELD_LARGE},
       Revive},
  };
  return table;
}
