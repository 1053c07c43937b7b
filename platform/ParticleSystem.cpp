/*
 * Emits and moves simple particles. play() resets the clock and throws the burst, update() adds
 * the continuous flow and ages what exists, and emit() is the one place where particles are
 * created, so the cap holds for both.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/services/Random.h"

namespace platform {
namespace {

// Applies f to the root and, if asked, to emitters below it, inactive ones included. The collected
// list contains the root as well, so it is skipped there; otherwise play() would burst twice.
template <class F>
void forTree(ParticleSystem& root, bool withChildren, F&& f) {
  f(root);
  if (!withChildren) return;
  std::vector<ParticleSystem*> all;
  root.gameObject().collectComponentsInChildren(all, true);
  for (ParticleSystem* p : all) {
    if (p != &root) f(*p);
  }
}

// Particles draw from their own generator: how many sparks an effect throws must not shift the
// engine generator's sequence, which seeded runs rely on.
Random& particleRandom() {
  static Random instance{0x5eed5u};
  return instance;
}

float between(float a, float b) { return a + (b - a) * particleRandom().value(); }

}  // namespace

// Restarts the emission clock but leaves living particles alone; call clear() first for an empty
// start.
void ParticleSystem::play(bool withChildren) {
  forTree(*this, withChildren, [](ParticleSystem& p) {
    p.playing_ = true;
    p.playTime_ = 0.0f;
    p.emitCarry_ = 0.0f;
    p.emit(p.settings.burst);
  });
}

void ParticleSystem::stop(bool withChildren) {
  forTree(*this, withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
  forTree(*this, withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::emit(int count) {
  const glm::vec3 origin = transform().position();
  const glm::vec3 scale = transform().lossyScale();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    // An angle of 90 with a spread of 60 gives directions from 60 to 120 degrees.
    const float angle = glm::radians(settings.angleDeg + between(-0.5f, 0.5f) * settings.spreadDeg);
    const float speed = between(settings.speedMin, settings.speedMax);
    const auto& colors = settings.colors;
    // The index is valid only because range leaves out its upper bound.
    const glm::vec4 color =
        colors.empty() ? glm::vec4(1.0f) : colors[static_cast<std::size_t>(particleRandom().range(0, static_cast<int>(colors.size())))];
    particles_.push_back(Particle{origin,
                                  glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * speed * scale.x,
                                  0.0f, settings.lifetime,
                                  between(settings.sizeMin, settings.sizeMax) * scale.x,
                                  between(-settings.spinMaxDeg, settings.spinMaxDeg), 0.0f, color});
  }
}

void ParticleSystem::update(float dt) {
  if (playing_) {
    playTime_ += dt;
    if (settings.ratePerSecond > 0.0f) {
      emitCarry_ += settings.ratePerSecond * dt;
      const int n = static_cast<int>(emitCarry_);
      // Keeps the fraction for later frames: 10 per second at 0.0625 s carries 0.625, then 1.25,
      // which emits one and keeps 0.25.
      emitCarry_ -= static_cast<float>(n);
      emit(n);
    }
    if (playTime_ >= settings.duration) {
      if (settings.loop) {
        playTime_ = 0.0f;
        emit(settings.burst);
      } else {
        playing_ = false;
      }
    }
  }
  // Runs even when stopped, so particles already in the air finish their lives.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += glm::vec3(settings.gravity, 0.0f) * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace platform
