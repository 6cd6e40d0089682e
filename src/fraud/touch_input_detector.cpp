/*
 * Polls the engine's pointer on request and keeps a short history of pressed positions.
 */
#include "fraud/touch_input_detector.h"

#include "engine/input/input.h"

using namespace hx;

namespace BriskoSDK {

void LegacyInputDetector::RegisterInput() {
  const PointerState pointer = Input::Pointer();
  // With no touch down, the zero point is recorded instead.
  _inputs.push_back(pointer.held ? pointer.position : Vec2(0));
  if (_inputs.size() > MAX_INPUT_HISTORY) _inputs.erase(_inputs.begin());
}

bool LegacyInputDetector::CheckInput() { return _hasInput = Input::Pointer().held; }

}  // namespace BriskoSDK
