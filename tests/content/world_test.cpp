/*
 * Checks the built world against the data and limits that it is made from. Layers are instantiated
 * and probed with points on the ball's track, whose collider tags must match the pattern
 * characters. Other tests play real rounds to check a placed boost, the cap and clipping of
 * splats, and the draw calls of the themes and skins. The fixture supplies the engine, the tower
 * and the ball; Open or Start has to run before a test uses them.
 */
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "content/world/layer_patterns.h"
#include "content/world/measures.h"
#include "content/world/ring.h"
#include "content/world/shapes.h"
#include "content/world/splat.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "game/core/tags.h"
#include "game/meta/skins_list_info.h"
#include "game/round_fixture.h"
#include "game/view/change_themes.h"

namespace content {
namespace {

using namespace hx;

class WorldContent : public RoundFixture {
 protected:
  static Vec3 OnTrack(float heading, float height) {
    return shapes::Heading(heading) * kTrackRadius + kUp * height;
  }

  /// The tag of the collider of `root` that a point touches; empty for none.
  static std::string TagAt(const Object& root, Vec3 point) {
    // The first collider within 0.05 of the point wins. A collider without a tag yields
    // TAG_UNTAGGED, which differs from the empty string for a gap.
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
      const std::optional<Vec3> nearest = collider->NearestPoint(point, 1);
      if (nearest && glm::distance(*nearest, point) < 0.05f) return collider->Owner().Tag();
    }
    return {};
  }
};

TEST_F(WorldContent, EveryLayerHasUnderTheBallWhatItsPatternSays) {
  Open();
  // A mark that is not listed here stands for plain floor. A 'c', for example, must give an
  // untagged floor at ring height and a coin at height 4.
  const std::map<char, std::string> floors{{'.', ""}, {'X', TAG_FAIL}};
  const std::map<char, std::string> prizes{{'c', TAG_COIN}, {'k', TAG_CROWN}, {'d', TAG_DIAMOND}};
  const Base& tower = Tower();
  int grade = 0;
  for (const auto& layers :
       {tower.begin, tower.easy, tower.mid, tower.hard, tower.harder, tower.hell}) {
    // The grade counts from 1 along the list above, so the order of the lists matters: begin is
    // compared with grade 1 and hell with grade 6.
    const auto patterns = PatternsOfGrade(++grade);
    ASSERT_EQ(layers.size(), patterns.size());
    for (size_t i = 0; i < layers.size(); ++i) {
      const Object& layer = Instantiate(layers[i]);
      for (int cell = 0; cell < kCellsPerLayer; ++cell) {
        SCOPED_TRACE(layers[i].Name() + " cell " + std::to_string(cell));
        const char mark = patterns[i][cell];
        // The half aims at the middle of the cell, away from the border that it shares with its
        // neighbour.
        const float heading = HeadingOfCell(cell + 0.5f);
        ASSERT_EQ(TagAt(layer, OnTrack(heading, kRingTop)),
                  floors.contains(mark) ? floors.at(mark) : TAG_UNTAGGED);
        if (!prizes.contains(mark)) continue;
        ASSERT_EQ(TagAt(layer, OnTrack(heading, 4)), prizes.at(mark));
      }
    }
  }
}

TEST_F(WorldContent, ABoostPlacedByTheTowerLiesInTheBallsWay) {
  Start(/*level=*/4);
  const Object& layer = *Tower().platforms.at(1);
  EXPECT_EQ(TagAt(layer, OnTrack(180, layer.Position().y + 5)), TAG_BOOST);
}

TEST_F(WorldContent, SplatsStayOnTheirPieceAndBouncingForLongPilesNothingUp) {
  Start();
  Object& piece = Layer().Child(0);
  const float half = piece.Get<SplatSurface>()->halfDegrees;
  const Vec3 middle = piece.Rotation() * -kUp;
  // The piece's middle lies along its local -y axis. If that points to heading 0 and half is 20,
  // the edge is at 20 and the ball lands at 18, close enough for an unclipped splat to hang over.
  const float edge = std::atan2(middle.x, middle.z) * kRadiansToDegrees + half;
  Ball().Owner().SetPosition(OnTrack(edge - 2, 10));
  for (int bounce = 0; bounce < 3 * Splat::kMostPerPiece; ++bounce) {
    Ball().HandleLanding(piece);
    engine.Frames(5);
  }
  // Effects of the last bounces need this time to end before they are counted.
  engine.Wait(1);
  EXPECT_EQ(piece.ChildCount(), Splat::kMostPerPiece);
  EXPECT_EQ(Ball().wEffS->ChildCount() + Ball().wEffM->ChildCount(), 0);

  DrawQueue queue;
  queue.Collect(Camera::Main()->GetView(), kBlack);
  int splats = 0;
  for (const DrawQueue::MeshItem& item : queue.Meshes()) {
    // A splat is drawn with the piece's own matrix, but is neither the piece's mesh nor thicker
    // than 0.01 in half its depth.
    if (item.world != piece.WorldMatrix() || item.mesh == piece.Get<MeshRenderer>()->mesh.get() ||
        item.mesh->GetBounds().extents.z > 0.01f) {
      continue;
    }
    ++splats;
    for (const Vec3& corner : item.mesh->vertices) {
      // The corners are in the piece's local space, so their angle is measured from -y and
      // compared with half directly.
      ASSERT_LE(std::abs(std::atan2(corner.x, -corner.y)) * kRadiansToDegrees, half);
    }
  }
  EXPECT_EQ(splats, Splat::kMostPerPiece);
}

TEST_F(WorldContent, EveryThemeAndSkinCanBeDrawnWithinTheBudget) {
  Screen::Current().width = 90;
  Screen::Current().height = 160;
  Offscreen offscreen(Offscreen::Quality::AsInWindow);
  std::set<ThemeType> types;
  for (int level = 0; level < 15; ++level) {
    Start(level);
    Base::UITestSkin(level);
    Ball().Boost();
    engine.Wait(0.7);
    EXPECT_LE(offscreen.Draw().drawCalls, 100) << "level " << level + 1;
    // Themes may repeat between levels; the set keeps each type once, and the 15 levels together
    // must show all 7.
    types.insert(ChangeThemes::m_chooseTheme()->m_ThemeType);
  }
  EXPECT_THAT(engine.log.Errors(), testing::IsEmpty()) << "no picture may be missing";
  EXPECT_EQ(types.size(), 7u);
  EXPECT_EQ(Find<SkinsListInfo>()->Skins.size(), 12u);
}

}  // namespace
}  // namespace content
