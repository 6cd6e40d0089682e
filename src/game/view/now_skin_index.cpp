/*
 * Finds the existing index holder or makes one. An existing holder keeps its index, and
 * `initialIndex` is then ignored.
 */
#include "game/view/now_skin_index.h"

#include "engine/scene/find.h"

using namespace hx;

NowSkinIndex& NowSkinIndex::FindOrCreate(int initialIndex) {
  if (const Ref<NowSkinIndex> existing = Find<NowSkinIndex>()) return *existing;
  NowSkinIndex& made = Object::Create("NowSkinIndex").KeepAcrossScenes().Add<NowSkinIndex>();
  made.NowIndex = initialIndex;
  return made;
}
