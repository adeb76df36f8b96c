/*
 * Throws small sprites or flat boxes from the widget's area and moves them in real time. Play
 * emits the burst and starts the Fly routine, which adds the steady stream, ages the particles and
 * asks for a repaint each frame until none are left and the stream is off. Paint derives turn and
 * fade from each particle's age.
 */
#include "engine/ui/ui_particles.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/brush.h"

namespace dunholt {
namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kFastestSpin = 360;

}  // namespace

void UiParticles::Play() {
  streaming_ = rate > 0;
  for (int i = 0; i < burst; ++i) Emit();
  // A second Play joins the running routine; two of them would move every particle twice a frame.
  if (!flying_.IsRunning()) flying_ = StartRoutine(Fly());
}

void UiParticles::Shown() {
  WidgetPart::Shown();
  if (playWhenShown) Play();
}

void UiParticles::Hidden() {
  WidgetPart::Hidden();
  flying_.Stop();
  particles_.clear();
}

// Needs at least one colour. An angle of 0 points up and 90 to the right.
void UiParticles::Emit() {
  const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  const float angle = glm::radians(draw(direction));
  const Rect area = GetWidget().LocalRect();
  particles_.push_back(
      {.position = {draw({area.min.x, area.max.x}), draw({area.min.y, area.max.y})},
       .velocity = Vec2(std::sin(angle), std::cos(angle)) * draw(speed),
       .color = colors[random_.Range(0, static_cast<int>(colors.size()))],
       .size = draw(size),
       .spin = draw({-kFastestSpin, kFastestSpin}),
       .lifetime = draw(lifetime)});
}

Routine UiParticles::Fly() {
  float owed = 0;
  while (streaming_ || !particles_.empty()) {
    co_await NextFrame();
    const float seconds = Time::RealDelta();
    // Carries fractions over: a rate of 30 at 60 frames a second emits one particle every second
    // frame.
    if (streaming_) owed += rate * seconds;
    for (; owed >= 1; --owed) Emit();
    for (Particle& particle : particles_) {
      particle.velocity.y -= gravity * seconds;
      // The exponential slows particles equally whatever the frame rate.
      particle.velocity *= std::exp(-drag * seconds);
      particle.position += particle.velocity * seconds;
      particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
    GetWidget().InvalidatePaint();
  }
}

void UiParticles::Paint(Brush& brush) {
  for (const Particle& particle : particles_) {
    // The added second gives new particles different angles from the start.
    const float turn = particle.spin * (particle.age + 1);
    Mat4 pose = glm::mat4_cast(AngleAxis(turn, kForward));
    pose[3] = Vec4(particle.position, 0, 1);
    brush.SetLocalTransform(pose);
    const float fade = Clamp01((particle.lifetime - particle.age) / kFadeSeconds);
    const Color color = particle.color.WithAlpha(particle.color.a * fade);
    Vec2 half(particle.size / 2);
    if (sprite) {
      brush.DrawSprite(sprite, {-half, half}, color, true);
      continue;
    }
    // The height swings between 0.15 and 0.65 of the width, like a scrap of paper tumbling.
    half.y *= 0.15f + 0.5f * std::abs(std::cos(glm::radians(turn * 2)));
    brush.DrawBox({{-half, half}, 2, 2, color});
  }
}

}  // namespace dunholt
