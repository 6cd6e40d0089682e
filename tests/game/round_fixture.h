#pragma once

#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/meta/ui.h"
#include "support/test_engine.h"

/// The real game scene without the kits, and with a weightless ball that the test moves by hand.
class RoundFixture : public testing::Test {
 protected:
  RoundFixture() { hx::Scenes::Register("Game", content::BuildGameScene); }

  /// Loads the scene at a level index, and stops on the start screen.
  void Open(int level = 0) {
    hx::Stored::SetInt("currentLevel", level);
    hx::Scenes::Load("Game");
    engine.Frames(2);
    hx::Physics::SetGravity({});
    Ball()._velocity = {};
  }

  void Start(int level = 0) {
    Open(level);
    UI::Instance()->GamePlay();
    engine.Frames();
  }

  /// Makes every level a row with these cells after "type,color,manual,degree1,degree4,boost".
  static void UseLevelRow(const std::string& cells) {
    std::string table = "level,type,color,manual,degree1,degree4,boost\n";
    for (int row = 0; row < 300; ++row) table += "-," + cells + "\n";
    hx::Assets::ProvideFile("tables/GradeSet.csv", table);
  }

  static mc& Ball() { return *mc::Instance(); }
  static Base& Tower() { return *Base::Instance(); }
  static hx::Object& Layer() { return *Tower().platforms.at(Ball().currentPlayformId); }

  /// Drops the ball through some layers without touching them.
  void Pass(int layers = 1) {
    for (int i = 0; i < layers; ++i) {
      hx::Object& ball = Ball().Owner();
      ball.SetPosition({ball.Position().x, Layer().Position().y - 4, ball.Position().z});
      engine.Frames();
    }
  }

  /// Reports a contact with a new segment of the current layer.
  static hx::Object& Land(std::string tag = "Untagged") {
    hx::Object& segment = Layer().AddChild("Segment").SetTag(std::move(tag));
    Ball().HandleLanding(segment);
    return segment;
  }

  /// Puts a pickup on the current layer, out of the ball's way, and returns its trigger.
  static hx::Object& PlacePickup(const std::string& tag) {
    hx::Object& trigger = Layer().AddChild("Pickup").SetTag(tag).AddChild("Trigger").SetTag(tag);
    trigger.Add<hx::BoxCollider>().isTrigger = true;
    return trigger;
  }

  hx::test::TestEngine engine;
};
