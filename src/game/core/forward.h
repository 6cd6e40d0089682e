#pragma once

// What the game's headers hold handles to without needing the definitions.

namespace hx {
class Animator;
class AudioSource;
class Camera;
class Image;
class Material;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class Label;
}  // namespace hx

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
