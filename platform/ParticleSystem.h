#pragma once
// A simple 2D particle emitter. Particles are simulated headless too, so emission and clearing
// can be tested; platform/sdl draws them.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Renderable.h"
#include "platform/Sprite.h"

namespace platform {

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  float age;
  float lifetime;
  float size;
  float spin;
  float rotation;
  glm::vec4 color;
};

// Settings of an emitter (defaults in brackets): units are world units and seconds.
struct ParticleSettings {
  float duration = 1.0f;         // [1] seconds of emission after play()
  bool loop = false;             // [off] emit again after each duration
  float ratePerSecond = 0.0f;    // [0] continuous emission while playing
  int burst = 0;                 // [0] particles emitted at once by play()
  float lifetime = 1.5f;         // [1.5]
  float speedMin = 1.0f, speedMax = 3.0f;
  float angleDeg = 90.0f;        // [90] direction, 90 = up
  float spreadDeg = 360.0f;      // [360] cone width
  glm::vec2 gravity{0.0f, -4.0f};
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float spinMaxDeg = 360.0f;
  std::vector<glm::vec4> colors{glm::vec4(1.0f)};  // each particle picks one
  int maxParticles = 500;
  bool fadeOut = true;
};

class ParticleSystem : public Renderable {
 public:
  ParticleSettings settings;
  SpriteRef sprite;  // drawn per particle; squares of colour when empty

  void play(bool withChildren = true);
  void stop(bool withChildren = true);
  void clear(bool withChildren = true);
  void emit(int count);
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }
  void update(float dt) override;

 private:
  bool playing_ = false;
  float playTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::vector<Particle> particles_;
};

}  // namespace platform
