// mc: passing, smashing and breaking layers, and the points for it.

#include <algorithm>

#include "base/numbers.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/core/tags.h"
#include "game/meta/ui.h"
#include "game/view/change_themes.h"
#include "game/view/new_add_core_text.h"
#include "game/view/sound_manager.h"

using namespace hx;

namespace {

constexpr float kPitchPerComboStep = 0.2f;
constexpr float kDebrisSeconds = 1;
constexpr float kDebrisSpeed = 100;

bool IsPowerUp(const Object& object) {
  return object.Tag() == TAG_BOOST || object.Tag() == TAG_FLASH;
}

bool IsTreasure(const Object& object) {
  return object.Tag() == TAG_COIN || object.Tag() == TAG_CROWN || object.Tag() == TAG_DIAMOND;
}

void Recolor(const Object& layer, Ref<Material> material) {
  for (const Object* child : layer.Children()) {
    // Power-ups and pumpkin boxes keep their own material, so they stay recognisable in a
    // recoloured layer.
    if (IsPowerUp(*child) || child->Tag() == TAG_PUMPIN) continue;
    if (const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>())
      renderer->material = material;
  }
}

/// A piece starts with its z axis up and slides along it, so it speeds outwards as it tips over.
void Tumble(Object& piece, float fallSpeed, float ballX) {
  const Ref<MeshRenderer> renderer = piece.Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  // The side is judged by the centre of the mesh in world space, not by the piece's own position.
  const bool isRightOfBall = piece.LocalToWorld(renderer->mesh->GetBounds().center).x >= ballX;
  const Vec3 forward = piece.Rotation() * kForward;
  // The vertical part is fallSpeed alone and forward.y is dropped, so tipping over changes the
  // sideways speed but not the fall.
  const Vec3 velocity{kDebrisSpeed * forward.x, fallSpeed, kDebrisSpeed * forward.z};
  piece.SetPosition(piece.Position() + velocity * Time::Delta());
  piece.Rotate(Vec3(45, isRightOfBall ? -90 : 90, 20) * Time::Delta());
}

}  // namespace

// The combo grows by LevelNumber() for each layer passed, so the number of layers needed does not
// depend on the level. At 5 the limit is 15: leaving the landed layer keeps the combo at 5, and
// the next three passes make it 10, 15 and 20. The comparison is strict, so only the last of these
// is enough.
bool mc::IsSmashReady() const { return scoreInRow > 3 * LevelNumber(); }

void mc::_DestroyCurrentPlatform(int latest, Object& layer) {
  // Asked first, since breaking the layer moves its segments elsewhere.
  const bool hasLandedHere = currentPlatform && currentPlatform->Parent() == &layer;
  PlayPassSound();
  StartRoutine(destroyLayerRoutine(layer, false));
  UI::Instance()->Play();

  PlayLayerBurst((hasLandedHere ? *currentPlatform : layer).Position());
  currentPlayformId = std::min(currentPlayformId + 1, latest);
  // Leaving a layer the ball had landed on restarts the combo and then scores it; falling through
  // an untouched one scores first and grows afterwards. At LevelNumber() 5 a fall from rest
  // therefore gives 5, 5, 10, 15 points.
  if (hasLandedHere) {
    scoreInRow = LevelNumber();
    AddScore(scoreInRow);
  } else {
    AddScore(scoreInRow);
    scoreInRow = SaturatingAdd(scoreInRow, LevelNumber());
  }
  UpdateHellModeText(*Base::Instance(), false);

  ++fallingCount;
  if (animator && !animator->IsInState("die") && !animator->IsInState("dash"))
    PlayAnimation("dash");
  // Cleared last, since the burst and the scoring above still need it. The next contact then
  // counts as a new segment.
  currentPlatform = nullptr;
  if (evMovePerformed) evMovePerformed->Raise();
}

void mc::ForceDestroy(Object& layer, bool isBounce) {
  // A ball can touch several segments of one layer. Without this test each contact would score the
  // layer and move the layer index on again.
  if (lastDestroyedForce == &layer) return;
  lastDestroyedForce = layer;
  ++Base::forceCount;
  if (extraSplash) extraSplash->Play();
  AddScore(scoreInRow);
  PlayLayerBurst(layer.Position());

  const Ref<Theme> theme = ChangeThemes::m_chooseTheme();
  if (Base::gametype != Base::kDigLevel && mcMat && !(theme && theme->m_Panzi)) {
    Recolor(layer, mcMat);
  }
  // CurrentLayer() is asked before currentPlayformId moves on at the end.
  StartRoutine(destroyLayerRoutine(CurrentLayer(), true));

  // Landings pass true and throw the ball back up. The Boost passes false, so the ball keeps
  // falling and the pass sound is heard instead.
  if (isBounce) {
    PlaySound(&SoundManager::splash);
    setUpvelocity = true;
  } else {
    PlayPassSound();
  }
  currentPlayformId = std::min(currentPlayformId + 1, LastLayerIndex());
}

void mc::destroyCurrent() { StartRoutine(destroyLayerRoutine(CurrentLayer(), false)); }

void mc::AddScore(int points) {
  score = SaturatingAdd(score, points);
  if (m_newAddCoreText) m_newAddCoreText->AddText(points);
}

void mc::PlayPassSound() {
  if (!_soundManager || !_soundManager->pass) return;
  // The pitch follows the number of combo steps, not the points: a combo of 15 at LevelNumber() 5
  // is 3 steps and gives a pitch of 1.6.
  const float comboSteps = static_cast<float>(scoreInRow) / static_cast<float>(LevelNumber());
  _soundManager->pass->pitch = 1 + comboSteps * kPitchPerComboStep;
  _soundManager->pass->Play();
}

// Takes the layer apart, lets the pieces fly for about a second and then hides them. A null layer
// or the finish ends it at once. The layer is taken by value because the routine goes on over many
// frames after its caller has returned.
Routine mc::destroyLayerRoutine(Ref<Object> layer, bool force) {
  if (!layer || layer->Tag() == TAG_FINISH) co_return;
  if (Base::gametype == Base::kDigLevel) addDepth();
  if (const Ref<Animator> motion = layer->Get<Animator>()) motion->SetEnabled(false);

  // A copy, because SetParent below takes the pieces out of the child list that is being walked.
  const std::vector<Ref<Object>> pieces = layer->ChildrenSnapshot();
  for (const Ref<Object>& piece : pieces) {
    // Switched off before the first frame of the fall, so that the flying pieces do not count as
    // contacts for the ball.
    if (const Ref<MeshCollider> collider = piece->Get<MeshCollider>()) collider->SetEnabled(false);
    piece->SetParent(wPlatforms);
  }
  const float ballX = Owner().Position().x;
  // Only a forced break hands over the layer's pick-ups; a layer that is merely passed does not.
  if (force) CollectPickupsAmong(pieces);

  float fallSpeed = 0;
  for (float age = 0; age < kDebrisSeconds;) {
    age += Time::Delta();
    fallSpeed += Time::Delta() * Physics::Gravity().y;
    for (const Ref<Object>& piece : pieces) {
      // Tested again in each frame, since a piece may be gone by the time the routine wakes.
      if (piece) Tumble(*piece, fallSpeed, ballX);
    }
    co_await NextFrame{};
  }

  // The pieces now belong to wPlatforms, so hiding the layer alone would leave them in view.
  for (const Ref<Object>& piece : pieces) SetShown(piece, false);
  RemoveDebrisAndEffects();
  SetShown(layer, false);
}

void mc::CollectPickupsAmong(const std::vector<Ref<Object>>& pieces) {
  for (const Ref<Object>& piece : pieces) {
    // An inactive piece has been collected before: HandlePickup hides the parent of the trigger it
    // is given. Pumpkin boxes are in neither group, so a smash does not open them.
    if (!piece || !piece->IsActive() || !(IsPowerUp(*piece) || IsTreasure(*piece))) continue;
    for (const Ref<Object>& child : piece->ChildrenSnapshot()) {
      // The tagged piece is only the holder. The child with the box collider is the trigger that
      // HandlePickup expects.
      if (!child->Get<BoxCollider>()) continue;
      HandlePickup(*child);
      piece->SetActive(false);
    }
  }
}
