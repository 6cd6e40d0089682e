/*
 * Creates the objects of the 3D scene and connects their controllers. The tower comes first
 * because the ball's waiting hop watches it, then the ball, which the camera follows, then the
 * colours and themes. References that point back to something built later are set once all of them
 * exist. The caller gets the controllers in a World, along with the animation that holds the
 * camera's start clip.
 */
#include "content/world/world.h"

#include "content/style/palette.h"
#include "content/world/effects.h"
#include "content/world/materials.h"
#include "content/world/measures.h"
#include "content/world/skins.h"
#include "content/world/themes.h"
#include "content/world/tower.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drawable.h"
#include "engine/render/lighting.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/skins_list_info.h"
#include "game/view/change_themes.h"
#include "game/view/color_manager.h"
#include "game/view/main_camera.h"
#include "game/view/new_add_core_text.h"
#include "shared/display/text_floating_up.h"

namespace content {

using namespace hx;

namespace {

// The theme and the skin must be known before the screens and the tower start.
constexpr int kColorsOrder = -60;
// The three orders keep a sequence: colours at -60, then the ball, then the skins at -40. Keep
// them in that relation when changing one.
constexpr int kBallOrder = -50;
constexpr int kSkinsOrder = -40;

// Puts the ball's centre one radius above the ring's top, with a gap of 0.05 so that the two don't
// touch.
constexpr float kRestHeight = kRingTop + kBallRadius + 0.05f;
constexpr float kCameraHeight = 21;
constexpr float kCameraPitch = 27.5f;
constexpr float kFieldOfView = 50;

/// Casts the ball's shadow on the layer below it.
class BallShadow final : public Drawable {
 public:
  void Draw(DrawQueue& queue) override {
    // The queue has one shadow field, so a second component like this would overwrite the first
    // one's shadow.
    queue.shadow = {Owner().Position(), 1.25f * kBallRadius, /*reach=*/17, /*darkness=*/0.3f};
  }
};

/// Until the round starts the ball's body stands still; this lets its model hop meanwhile.
class WaitingHop final : public Component {
 public:
  WaitingHop(mc& ball, Base& tower) : _ball(ball), _tower(tower) {}

  void OnFrame() override {
    constexpr float kSeconds = 0.75f;
    // Divided by the ball's scale because the hop is a local position below the scaled root; in
    // the world it is 5.5 high.
    constexpr float kHeight = 5.5f / mc::kBallScale;
    constexpr float kSettleSpeed = 8;
    if (_tower->LastLayerIndex() > 0) {
      // Once the tower has layers, the model sinks to exactly 0 from wherever the hop was, and
      // then the component turns itself off.
      _height = MoveTowards(_height, 0, kSettleSpeed * Time::Delta());
      SetEnabled(_height > 0);
    } else {
      _phase += Time::Delta() / kSeconds;
      // Tested before the phase wraps, since a phase of 1 or more marks the landing. This plays
      // the animation once per hop.
      if (_phase >= 1 && _ball->animator) _ball->animator->Play("stand");
      _phase = Repeat(_phase, 1);
      // A parabola that is 0 at both ends: a phase of 0.25 gives three quarters of the height, and
      // 0.5 gives all of it.
      _height = 4 * kHeight * _phase * (1 - _phase);
    }
    Owner().SetLocalPosition({0, _height, 0});
  }

 private:
  Ref<mc> _ball;
  Ref<Base> _tower;
  float _phase = 0;
  float _height = 0;
};

mc& BuildBall(Base& tower) {
  Object& root = Object::Create("mc").SetTag("mc");
  root.SetPosition({0, kRestHeight, -kTrackRadius}).SetLocalScale(Vec3(mc::kBallScale));
  mc& ball = root.Add<mc>();
  ball.SetOrder(kBallOrder);
  ball.mcMat = BallMaterial();

  ball.mat = std::make_shared<PhysicsMaterial>();
  // The root's scale enlarges the collider too, so the radius is divided by it to come out as
  // kBallRadius in the world.
  root.Add<SphereCollider>().SetRadius(kBallRadius / mc::kBallScale).material = ball.mat;
  ball._rigidBody = root.Add<RigidBody>();
  // Physics may move the ball only up and down, so it keeps its place over the track.
  ball._rigidBody->freeAxes = kUp;
  ball._rigidBody->SetKinematic(true);

  Object& skins = AddSkins(root);
  skins.Get<SkinsListInfo>()->SetOrder(kSkinsOrder);
  // Sits on the skins object and not on the root, so the hop moves the model and its shadow while
  // the collider stays at rest.
  skins.Add<WaitingHop>(ball, tower);
  skins.Add<BallShadow>();
  WireEffects(ball);
  return ball;
}

MainCamera& BuildCamera(Object& ball) {
  Object& root = Object::Create("Main Camera");
  root.SetPosition({0, kRestHeight + kCameraHeight, -MainCamera::kDistance})
      .SetEuler({kCameraPitch, 0, 0});
  Camera& lens = root.Add<Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.narrowestAspect = 9.0f / 16;
  lens.nearPlane = 5;

  MainCamera& camera = root.Add<MainCamera>();
  camera.selfCamera = lens;
  camera._playerComponent = ball;
  // The same height above the ball as in the starting position above.
  camera.Yoffset = kCameraHeight;
  return camera;
}

/// A quick look down the tower. It ends where it began, since a start after a win skips it.
Clip StartClip() {
  // Rises to 1 and returns to 0, so at its peak the pitch is 30 degrees and the field of view 54,
  // and both end at the values BuildCamera set.
  const Curve thereAndBack{{0, 0}, {0.45f, 1}, {1, 0}};
  return Clip("MainCameraTap", 0.5f)
      .Turn("", {kCameraPitch, 0, 0}, {kCameraPitch + 2.5f, 0, 0}, thereAndBack)
      .Drive("", thereAndBack, [](Object& camera, float share) {
        camera.Get<Camera>()->fieldOfView = kFieldOfView + 4 * share;
      });
}

void BuildScoreText(Object& root) {
  const TextStyle look{.size = 2.2f, .outlineWidth = 0.2f, .outlineColor = style::kInk};
  // Inactive from the start, so the template text itself isn't shown.
  auto& floating = root.SetActive(false).Add<TextFloatingUp>();
  floating.textMesh = root.Add<WorldText>("", look);
  floating.textMesh->sortingOrder = 10;
  floating.curvePos = Curve::EaseOut();
  floating.curveA = {{0.55f, 1}, {0.85f, 0}};
  floating.height = 10;
  floating.time = 0.7f;
}

// On the camera, so that the points stay in sight however fast the ball falls.
NewAddCoreText& AddScoreTexts(Object& camera) {
  // 36 units ahead of the camera, well beyond its near plane at 5.
  Object& root = camera.AddChild("score texts").SetLocalPosition({5.6f, -0.5f, 36});
  auto& texts = root.Add<NewAddCoreText>();
  texts.textTemplate = root.AddChild(Template("score text", BuildScoreText)).Get<TextFloatingUp>();
  return texts;
}

colorManager& BuildColors() {
  Object& root = Object::Create("colorScheme");
  auto& colors = root.Add<colorManager>();
  colors.SetOrder(kColorsOrder);
  // Has to be set before WireThemes, which is given the component through this reference. The
  // themes become children of this same object.
  colors._themeChanger = root.Add<ChangeThemes>();
  WireSchemes(colors);
  WireThemes(*colors._themeChanger);
  return colors;
}

}  // namespace

World BuildWorld() {
  // Layers further down fade a little, which sets the one in play apart from them.
  Lighting::Current().hazeStart = 58;
  Lighting::Current().hazePerUnit = 0.007f;

  Base& tower = Object::Create("Base").Add<Base>();
  WireTower(tower);
  mc& ball = BuildBall(tower);
  MainCamera& camera = BuildCamera(ball.Owner());
  colorManager& colors = BuildColors();

  tower._mainCamera = camera;
  ball._mainCamera = camera;
  ball.colorSchemen = colors;
  ball.m_newAddCoreText = AddScoreTexts(camera.Owner());
  // The clip drives the Camera on the object that holds the animation, so both must be on the
  // camera's object.
  return {ball, tower, colors, camera, camera.Owner().Add<Animation>().AddClip(StartClip())};
}

}  // namespace content
