#pragma once

#include "engine/anim/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// A reward's icon that flies to its counter, swells there and is gone after a second.
class PicMoveByCruve final : public hx::Component {
 public:
  enum Type { kReviveMoney = 1, kStamina = 2, kTicket = 3 };

  hx::Vec3 m_targetPos;
  /// The share of the way, over the share of the flight's time.
  hx::Curve m_picMoveCurve;
  hx::Sprite revive;
  /// Stamina.
  hx::Sprite sprite;
  hx::Sprite ticket;

  /// Sets off from where the object is, showing the picture of a `Type`.
  void init(int type);

  void OnFrame() override;

 private:
  hx::Vec3 m_DertaPos;
  hx::Vec3 m_ZeroPos;
  float delta = 0;
};
