/*
 * Draws small scenes off screen and compares pixels, draw calls and triangle counts with values
 * worked out by hand. The Drawing fixture fixes screen, camera and light so that a point (x, y, 0)
 * lands on pixel (50 + 5x, 50 + 5y). Pixel counts rows from below, a Picture from above, hence the
 * flips between them. Painting listeners run again for a new capture, so a test can change what
 * they refer to and look again.
 */
#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/screen_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "support/test_engine.h"

namespace hx {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares all four channels and allows 0.02 in each, about five steps of 255.
MATCHER_P(Looks, color, "looks like " + Color(color).ToHex()) {
  *result_listener << "which is " << arg.ToHex();
  const Color off = arg - color;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

/// A camera ten units from the origin, where one unit covers five of the screen's 100 pixels.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Screen::Current().width = Screen::Current().height = 100;
    // Light falls straight onto whatever faces the camera, without ambient, so a surface there
    // shows its paint's own colour.
    Lighting::Current() = {.ambient = kBlack, .sun = kWhite, .towardsSun = -kForward};
    // At 90 degrees and ten units away the view is 2 * 10 * tan 45 = 20 units high, hence 5 pixels
    // a unit.
    camera.fieldOfView = 90;
    camera.background = kBlue;
  }

  // One material per colour, found by its hex name, so a change made through a second call reaches
  // the squares painted earlier.
  static Material& Paint(Color color) {
    return Assets::Shared<Material>(color.ToHex(), [color](Material& material) {
      material.color = color;
      material.gloss = 0;
    });
  }
  Object& Square(Vec3 position, Color color) {
    Object& object = Object::Create("square").SetPosition(position);
    object.Add<MeshRenderer>(square, Paint(color));
    return object;
  }
  /// The pixel at a point of the screen, counted from the lower left.
  Color Pixel(int x, int y) { return offscreen.Capture().At(x, 99 - y); }

  test::TestEngine engine;
  Offscreen offscreen;
  Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
  MeshPtr square = [] {
    Mesh mesh;
    // Clockwise as the camera at negative z sees it, which makes this side the front.
    mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh.normals.assign(4, -kForward);
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(mesh);
  }();
};

TEST_F(Drawing, MeshesAppearWhereTheCameraSaysAndFollowTheirSharedMaterial) {
  Square({4, 6, 0}, kRed);
  // At depth 11 instead of 10, 4.4 and 6.6 fall on the same pixel as 4 and 6, so this one lies
  // right behind.
  Square({4.4f, 6.6f, 1}, kGreen);
  Square({-4, 0, 0}, kRed).SetEuler({0, 180, 0});

  const Vec3 onScreen = camera.WorldToScreen({4, 6, 0});
  EXPECT_LT(glm::distance(onScreen, Vec3(70, 80, 10)), 1e-3f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), Vec3(4, 6, 0)), 1e-3f);
  EXPECT_THAT(Pixel(70, 80), Looks(kRed)) << "the nearer one hides the other";
  EXPECT_THAT(Pixel(30, 50), Looks(kBlue)) << "backs are not drawn";

  Paint(kRed).SetColor("_Color", {1, 0, 0, 0.5f});
  EXPECT_THAT(Pixel(70, 80), Looks(Color{0.5f, 0.5f, 0}));

  // The view now fills the lower right quarter: (70, 80) moves to (50 + 70 / 2, 80 / 2) = (85,
  // 40).
  camera.rect = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_THAT(Pixel(85, 40), Looks(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(Pixel(70, 80), Looks(kBlue));
}

TEST_F(Drawing, CopiesOfAMeshShareOneCallAndWhatIsOutOfSightCostsNothing) {
  const FrameStats empty = offscreen.Draw();
  for (int i = 0; i < 20; ++i) Square({i / 4.0f, 0, 0}, i % 2 ? kRed : kGreen);
  // Above the view, behind the camera and switched off: none of the three may add to the counts.
  Square({0, 50, 0}, kRed);
  Square({0, 0, -20}, kRed);
  Square({0, 0, 0}, kRed).SetActive(false);

  const FrameStats full = offscreen.Draw();
  EXPECT_EQ(full.drawCalls - empty.drawCalls, 1);
  EXPECT_EQ(full.triangles - empty.triangles, 40);
}

TEST_F(Drawing, AnEditedCopyOfAMeshLeavesTheOriginalAlone) {
  Square({0, 0, 0}, kRed);
  MeshRenderer& edited = *Square({0, 50, 0}, kGreen).Get<MeshRenderer>();
  offscreen.Draw();

  Mesh copy = *square;
  // The object stays at 50, far above the view, but its vertices end up around 50 - 44 = 6, pixel
  // 80. It must be found visible by the new mesh.
  for (Vec3& vertex : copy.vertices) vertex.y -= 44;
  edited.mesh = std::make_shared<Mesh>(copy);

  EXPECT_THAT(Pixel(50, 50), Looks(kRed));
  EXPECT_THAT(Pixel(50, 80), Looks(kGreen));
}

TEST_F(Drawing, TheScreenBatchIsUprightClippedAndOneCallOverSeveralTextures) {
  Assets::ProvideFile("art/flag.svg", R"(<svg width="20" height="20" viewBox="0 0 2 2">
      <rect width="2" height="1" fill="#f00"/><rect y="1" width="2" height="1" fill="#0f0"/></svg>)");
  Texture own(1, 1);
  ScreenBatch::Painting().Add([&](ScreenBatch& batch) {
    batch.AddRect({0, 0, 10, 10}, {&own}, kWhite);
    batch.SetClip(Rect{0, 30, 50, 70});
    // The flag spans 20 to 80 with its colours meeting at 50; the clip leaves x below 50 and y
    // from 30 up.
    batch.AddRect({20, 20, 60, 60}, Sprite::Load("flag").Region(3), kWhite);
    batch.SetClip({});
    batch.AddRect({90, 90, 10, 10}, {}, kBlack.WithAlpha(0.5f));
  });

  EXPECT_THAT(Pixel(40, 53), Looks(kRed));
  EXPECT_THAT(Pixel(40, 46), Looks(kGreen)) << "clipping must not squeeze the picture";
  EXPECT_THAT(Pixel(40, 25), Looks(kBlue));
  EXPECT_THAT(Pixel(55, 53), Looks(kBlue));
  EXPECT_THAT(Pixel(95, 95), Looks(Color{0, 0, 0.5f}));
  EXPECT_EQ(offscreen.Draw().drawCalls, 2) << "the sky and the batch";

  const uint8_t coverage[] = {255};
  // The captures above have already uploaded this texture, so the write must cause another upload.
  own.Write(0, 0, 1, 1, PixelFormat::Coverage, coverage);
  EXPECT_THAT(Pixel(5, 5), Looks(kWhite)) << "a texture changed after its first upload";
}

// The card holds only the filled part of an atlas page, and takes a new copy as the page grows.
TEST_F(Drawing, AnAtlasPageThatGrowsStillShowsWhatItHeldBefore) {
  const auto add = [](int size, auto colourAt) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::array<uint8_t, 4> colour = colourAt(x);
        pixels.insert(pixels.end(), colour.begin(), colour.end());
      }
    }
    return Atlas::Current().Add(size, size, PixelFormat::Rgba, pixels);
  };
  // Opaque blue on the left, clear on the right: read from the wrong place or scale, it shows.
  const TextureRegion early = add(32, [](int x) -> std::array<uint8_t, 4> {
    return {0, 0, 255, static_cast<uint8_t>(x < 16 ? 255 : 0)};
  });
  // Painted by reference: a new value of `late` shows in the next capture.
  TextureRegion late = early;
  ScreenBatch::Painting().Add([&](ScreenBatch& batch) {
    batch.AddRect({0, 0, 40, 40}, early, kWhite);
    batch.AddRect({60, 60, 40, 40}, late, kWhite);
  });
  camera.background = kBlack;
  const Picture first = offscreen.Capture();
  EXPECT_THAT(first.At(10, 80), Looks(kBlue));
  EXPECT_THAT(first.At(30, 80), Looks(kBlack));
  const Texture& page = *early.texture;
  ASSERT_LT(page.HeldHeight(), Atlas::kPageSize / 4) << "a fresh page starts small";

  int growths = 0;
  for (int i = 1; page.HeldHeight() < Atlas::kPageSize / 2; ++i) {
    const int heldBefore = page.HeldWidth() * page.HeldHeight();
    // 37 is odd, so the reds repeat only after 256 rounds and a stale picture would show.
    const auto red = static_cast<uint8_t>(i * 37 % 256);
    late = add(100, [red](int) -> std::array<uint8_t, 4> { return {red, 255, 0, 255}; });
    ASSERT_EQ(late.texture, &page);
    if (page.HeldWidth() * page.HeldHeight() == heldBefore) continue;

    ++growths;
    const Picture now = offscreen.Capture();
    EXPECT_THAT(now.At(80, 20), Looks(Color(red / 255.0f, 1, 0))) << i;
    // Compared exactly, with no tolerance: growth must not move or resample the first picture, nor
    // leave part of it behind.
    for (int y = 60; y < 100; ++y) {
      for (int x = 0; x < 40; ++x) ASSERT_EQ(now.At(x, y), first.At(x, y)) << x << ", " << y;
    }
  }
  EXPECT_GE(growths, 2);
}

TEST_F(Drawing, SeeThroughThingsGoFromFarToNearUnlessAnOrderIsGiven) {
  const auto add = [](float z, Color color) -> SpriteRenderer& {
    auto& renderer = Object::Create("sprite").SetPosition({0, 0, z}).Add<SpriteRenderer>();
    renderer.sprite = Sprite::White();
    renderer.color = color;
    return renderer;
  };
  // Added before the farther one, so drawing in order of creation would leave green on top.
  add(0, kRed);
  SpriteRenderer& far = add(1, kGreen);
  EXPECT_THAT(Pixel(50, 50), Looks(kRed));

  // Drawn last, green adds to red and gives yellow; drawn first, it would be covered.
  far.sortingOrder = 1;
  far.blend = Blend::Additive;
  EXPECT_THAT(Pixel(50, 50), Looks(Color{1, 1, 0}));
}

TEST_F(Drawing, ParticlesStartWhereTheirObjectWasPutAndFlyTheirCourse) {
  Object& source = Object::Create("source");
  auto& particles = source.Add<ParticleSystem>(ParticleSettings{
      .burst = 1, .life{1.5f}, .direction = kRight, .speed{8}, .gravity{0, -12, 0}, .size{2}});
  // Moved after the component was added but before the first frame, and the burst must leave from
  // here.
  source.SetPosition({-4, 0, 0});
  engine.Frames();
  source.SetPosition({0, 9, 0});

  engine.Wait(1);
  // One second on, x = -4 + 8 = 4 and y = -12 / 2 = -6, so pixel (70, 20). The source's later move
  // must not carry the particle along.
  EXPECT_THAT(Pixel(70, 20), Looks(kWhite));
  engine.Wait(0.6);
  EXPECT_FALSE(particles.IsPlaying());

  particles.Play();
  particles.Stop();
  engine.Frames();
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Drawing, ATrailFollowsAMoveButNotAJump) {
  Object& runner = Object::Create("runner");
  Trail& trail = runner.Add<Trail>();
  trail.width = Curve::Constant(1);
  trail.longestStep = 3;
  // The step from -8 to -2 is 6, over the limit of 3, so x = -5 (pixel 25) stays bare; the steps
  // of 2 leave a band, seen at x = 1 (pixel 55).
  for (const float x : {-8.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
    runner.SetPosition({x, 0, 0});
    engine.Frames();
  }
  EXPECT_THAT(Pixel(55, 50), Looks(kWhite));
  EXPECT_THAT(Pixel(25, 50), Looks(kBlue));

  engine.Wait(trail.seconds + 0.1);
  EXPECT_THAT(Pixel(55, 50), Looks(kBlue));
}

// A software renderer fills fewer pixels for the scene of a large screen than the screen has.
TEST(LargeScreen, HasItsSceneStretchedToFitAndItsScreenBatchDrawnAtFullSize) {
  test::TestEngine engine;
  Offscreen offscreen(Offscreen::Quality::AsInWindow);
  Screen::Current().width = Screen::Current().height = 1500;
  Lighting::Current() = {.ambient = kBlack, .sun = kWhite, .towardsSun = -kForward};
  Camera& camera = Object::Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
  camera.fieldOfView = 90;
  camera.background = kBlue;
  Mesh mesh;
  mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh.normals.assign(4, -kForward);
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  Object::Create("square").Add<MeshRenderer>(
      std::make_shared<Mesh>(mesh), Assets::Shared<Material>("red", [](Material& material) {
        material.color = kRed;
        material.gloss = 0;
      }));
  ScreenBatch::Painting().Add([](ScreenBatch& batch) {
    batch.AddRect({1000, 0, 1, 1500}, {}, kWhite);
  });

  const Picture picture = offscreen.Capture();
  const auto at = [&](int x, int y) { return picture.At(x, 1499 - y); };
  // The square covers a tenth of the width about the middle: 675 to 825.
  EXPECT_THAT(at(750, 750), Looks(kRed));
  // Five pixels on either side of 675 leave room for an edge softened by the stretching, yet a
  // wrong scale would show.
  EXPECT_THAT(at(670, 750), Looks(kBlue));
  EXPECT_THAT(at(680, 750), Looks(kRed));
  EXPECT_THAT(at(1000, 300), Looks(kWhite)) << "a line one pixel wide stays whole";
  // The neighbours stay untouched, which a line drawn into the smaller scene and then stretched
  // could not promise.
  EXPECT_THAT(at(1001, 300), Looks(kBlue));
  EXPECT_THAT(at(999, 300), Looks(kBlue));
}

}  // namespace
}  // namespace hx
