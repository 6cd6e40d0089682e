#pragma once

// What the game's headers hold handles to without needing the definitions.

namespace hx {
class Animator;
class AudioSource;
class Camera;
class Collider;
class Image;
class Material;
class ParticleSystem;
class RigidBody;
class Sprite;
class SpriteRenderer;
class Text;
class Texture;
}  // namespace hx

namespace TarsenSDK {
class BoolVariable;
class GameEvent;
class IntGameEvent;
}  // namespace TarsenSDK

class Base;
class ChangeThemes;
class colorManager;
class CSV;
class GameOverPanel;
class MainCamera;
class mc;
class NewAddCoreText;
class NewAddNanGuaReward;
class RevivePanel;
class SoundManager;
class UI;
