/*
 * Steps particles in the Animation phase. Play puts an emitter on the roster and calls
 * ParticleWorld into use, whose Run then has Advance emit what is owed, move the particles and
 * drop those past their life. An emitter leaves the roster once it has stopped and its last
 * particle is gone. Emitters share the random source of ParticleWorld, and the presets are plain
 * data.
 */
#include "engine/render/particles.h"

#include "engine/core/time.h"
#include "engine/render/stage.h"

namespace dunholt {

// Advances the emitters that are playing; the others cost nothing.
class ParticleWorld : public System {
 public:
  RandomSource random;

  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    // Runs over a copy, since Leave takes emitters off the roster during the loop.
    for (const Ref<ParticleEmitter>& emitter : std::vector(Roster<ParticleEmitter>::All())) {
      emitter->Advance(Time::Delta());
      if (!emitter->IsPlaying()) Roster<ParticleEmitter>::Leave(*emitter);
    }
  }
};

namespace {

constexpr std::size_t kMostParticles = 600;

// `axis` has to be of unit length. The cosine is drawn evenly, not the angle, or directions would
// crowd round the axis. A half angle of 180 gives cosines from 1 to -1, which is every way; 90
// gives half the ball.
Vec3 InCone(RandomSource& random, Vec3 axis, float halfAngle) {
  const float along = Lerp(1.f, std::cos(glm::radians(halfAngle)), random.Value());
  const float across = std::sqrt(std::max(0.f, 1 - along * along));
  const float turn = random.Range(0.f, 2 * kPi);
  // An axis close to kUp would make this cross product nearly zero, with no direction left to
  // normalise.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  return axis * along + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * across;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style, bool playWhenShown)
    : style(std::move(style)), playWhenShown(playWhenShown) {}

void ParticleEmitter::Play() {
  if (emitting_ || !IsShown()) return;
  // An emitter stopped with particles in the air is still on the roster, so it leaves first and
  // stands there once.
  Roster<ParticleEmitter>::Leave(*this);
  Roster<ParticleEmitter>::Join(*this);
  World::Use<ParticleWorld>();
  emitting_ = true;
  elapsed_ = 0;
  // The burst waits for the end of the frame's movement: a pooled object is shown, then placed.
  owed_ = static_cast<float>(style.burst);
}

void ParticleEmitter::Restart() {
  Stop();
  Clear();
  Play();
}

void ParticleEmitter::Shown() {
  if (playWhenShown) Play();
}

void ParticleEmitter::Hidden() {
  Stop();
  Clear();
}

void ParticleEmitter::Advance(float seconds) {
  if (emitting_) {
    // Without looping only the rest of `duration` counts: 1 second in steps of 0.4 pays for 0.4,
    // 0.4 and 0.2. At a duration of 0 the burst alone is paid, and emission ends with this step.
    owed_ += style.rate * (style.loops ? seconds : std::min(seconds, style.duration - elapsed_));
    const int count = static_cast<int>(owed_);
    // The fraction is carried over: a rate of 9 at 60 frames a second owes 0.15 a frame, so the
    // seventh reaches 1.05, emits one and keeps 0.05.
    owed_ -= static_cast<float>(count);
    Emit(count);
    elapsed_ += seconds;
    emitting_ = style.loops || elapsed_ < style.duration;
  }

  // Being exponential, drag does not depend on the frame rate: 3 keeps 0.74 of the speed over 0.1
  // seconds, in one step or two.
  const float keptSpeed = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - kUp * style.gravity * seconds) * keptSpeed;
    particle.previous = particle.position;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

// Advance calls this before it moves the particles, so new ones get their first step and their
// `previous` in the same frame.
void ParticleEmitter::Emit(int count) {
  if (count <= 0 || style.colors.empty()) return;
  RandomSource& random = World::Use<ParticleWorld>().random;
  const float scale = std::abs(Object().WorldScale().y);
  const Vec3 axis = Object().Rotation() * Normalized(style.direction);
  const auto varied = [&](float most) { return most * (1 - style.variation * random.Value()); };

  // What would go beyond the limit is dropped, not owed for later.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    Particle& particle = particles_.emplace_back();
    particle.position = Object().Position() + random.InsideSphere() * style.radius * scale;
    particle.velocity = InCone(random, axis, style.spread);
    particle.velocity *= varied(style.speed) * scale;
    particle.color = style.colors[random.Range(0, static_cast<int>(style.colors.size()))];
    particle.size = varied(style.size) * scale;
    particle.angle = style.spin > 0 ? random.Range(0.f, 360.f) : 0;
    particle.spin = random.Range(-style.spin, style.spin);
    particle.life = varied(style.life);
  }
}

ParticleStyle ParticleStyle::Sparkles() {
  return {.shape = ParticleShape::Star,
          .burst = 28,
          .life = 1.1f,
          .speed = 2.4f,
          .size = 0.24f,
          .variation = 0.55f,
          .growth = 0.3f,
          .radius = 0.25f,
          .gravity = -0.6f,
          .drag = 3,
          .spin = 120,
          .colors = {Color::Hex(0xffd23f), Color::Hex(0xffe98a), Color::Hex(0xffb627)},
          .glow = 0.15f};
}

ParticleStyle ParticleStyle::Confetti() {
  return {.shape = ParticleShape::Square,
          .burst = 90,
          .life = 2.4f,
          .speed = 7,
          .size = 0.09f,
          .variation = 0.5f,
          .spread = 40,
          .radius = 0.1f,
          .gravity = 4,
          .drag = 2.4f,
          .spin = 540,
          .colors = {Color::Hex(0xff5d5d), Color::Hex(0xffc93c), Color::Hex(0x5fd068),
                     Color::Hex(0x4db5ff), Color::Hex(0xc780fa)}};
}

ParticleStyle ParticleStyle::Dust() {
  return {.burst = 14,
          .life = 0.8f,
          .speed = 1.5f,
          .size = 0.3f,
          .growth = 2,
          .spread = 85,
          .radius = 0.12f,
          .gravity = -0.4f,
          .drag = 3.5f,
          .colors = {Color::Hex(0xf3ead9, 0.75f), Color::Hex(0xd9ccb6, 0.75f)}};
}

// Without drag, the fastest drop thrown straight up climbs about 0.72 and is back at its starting
// height after 0.8 seconds, as its life ends.
ParticleStyle ParticleStyle::Splash() {
  return {.shape = ParticleShape::Disc,
          .burst = 40,
          .life = 0.8f,
          .speed = 3.6f,
          .size = 0.09f,
          .variation = 0.6f,
          .growth = 0.5f,
          .spread = 28,
          .radius = 0.1f,
          .gravity = 9,
          .colors = {kWhite, Color::Hex(0xbfe9ff), Color::Hex(0x8fd3f7)}};
}

ParticleStyle ParticleStyle::Smoke() {
  return {.rate = 9,
          .loops = true,
          .life = 2.6f,
          .speed = 0.7f,
          .size = 0.32f,
          .growth = 3.2f,
          .spread = 14,
          .radius = 0.08f,
          .colors = {Color::Hex(0x6f6b72, 0.5f), Color::Hex(0x918d94, 0.5f)}};
}

ParticleStyle ParticleStyle::Fire() {
  return {.rate = 60,
          .loops = true,
          .life = 0.85f,
          .speed = 0.8f,
          .size = 0.5f,
          .growth = 0.15f,
          .spread = 10,
          .radius = 0.18f,
          .gravity = -1.6f,
          .colors = {Color::Hex(0xffd040), Color::Hex(0xffa028)},
          .fadeTo = {1, 0.15f, 0.1f, 0.3f},
          .glow = 0.25f};
}

ParticleStyle ParticleStyle::Spray() {
  return {.rate = 80,
          .loops = true,
          .life = 0.8f,
          .speed = 7,
          .size = 0.09f,
          .growth = 9,
          .direction = kForward,
          .spread = 8,
          .gravity = 0.8f,
          .drag = 1.6f,
          .colors = {kWhite.WithAlpha(0.6f), Color::Hex(0xdff1fa, 0.6f)}};
}

}  // namespace dunholt
