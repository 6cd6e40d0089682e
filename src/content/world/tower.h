#pragma once

class Base;

namespace content {

/// Gives the tower its first platform, its pole and all its templates.
void WireTower(Base& tower);

}  // namespace content
