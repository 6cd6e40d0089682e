#pragma once

namespace content {

/// The scene in which the game is played. It is built again for every attempt.
void BuildGameScene();

}  // namespace content
