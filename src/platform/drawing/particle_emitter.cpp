/*
 * Particles live in a flat list that late_update moves on each frame and draw turns into sprites.
 * Both play and the stream inside advance create them through emit, which places them in particle
 * space: the object's own space if `local_space` is set, otherwise that of the world or canvas, so
 * they stay behind when the object moves. While muted, `unseen_for_` stands in for the list, so
 * that an object with `destroy_when_done` still lasts as long as its effect would have.
 */
#include "platform/drawing/particle_emitter.hpp"

#include <algorithm>
#include <bit>

#include "platform/clock/clock.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr int most_particles = 1000;
constexpr int prewarm_steps = 60;

// A curve without keys counts as 1, so multiplying by it changes nothing.
float value_at(const Curve& curve, float progress) {
    return curve.keys.empty() ? 1 : curve.evaluate(progress);
}

Color color_at(const std::vector<Color>& colors, float progress) {
    if (colors.empty()) return {};
    // Three colours at progress 0.75 give place 1.5, so the second and third mix half and half. At
    // progress 1 the place is the last index, and the `min` below keeps its neighbour inside the
    // list.
    const float place = progress * float(colors.size() - 1);
    const auto before = std::size_t(place);
    return mix(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - float(before));
}

}  // namespace

void ParticleEmitter::describe(Schema<ParticleEmitter>& schema) {
    using Self = ParticleEmitter;
    schema.field("sprites", &Self::sprites);
    schema.field("order", &Self::order);
    schema.field("burst", &Self::burst);
    schema.field("rate", &Self::rate);
    schema.field("duration", &Self::duration);
    schema.field("autoplay", &Self::autoplay);
    schema.field("prewarm", &Self::prewarm);
    schema.field("destroy_when_done", &Self::destroy_when_done);
    schema.field("local_space", &Self::local_space);
    schema.field("real_time", &Self::real_time);
    schema.field("essential", &Self::essential);
    schema.field("area", &Self::area);
    schema.field("life", &Self::life);
    schema.field("speed", &Self::speed);
    schema.field("direction", &Self::direction);
    schema.field("spread", &Self::spread);
    schema.field("gravity", &Self::gravity);
    schema.field("drag", &Self::drag);
    schema.field("angle", &Self::angle);
    schema.field("spin", &Self::spin);
    schema.field("align", &Self::align);
    schema.field("size", &Self::size);
    schema.field("size_over_life", &Self::size_over_life);
    schema.field("color", &Self::color);
    schema.field("color_over_life", &Self::color_over_life);
    schema.field("alpha_over_life", &Self::alpha_over_life);
    schema.field("glow", &Self::glow);
    schema.operation("play", &Self::play);
    schema.operation("stop", &Self::stop);
    schema.operation("emit", &Self::emit);
}

// Playing waits for the end of the frame, since whoever made the object may yet move or mirror it.
void ParticleEmitter::on_enable() {
    autoplay_due_ = autoplay;
    on_canvas_ = object().get_in_parents<ScreenSpaceRoot>() != nullptr;

    // Emitters that wake in one frame differ in how many of them there are by then, or in where they stand.
    const Vec2 place = object().world_position();
    const std::uint64_t emitters = scene().find_all(type_id<ParticleEmitter>()).size();
    // Frame 5 with 3 emitters adds 5003, so frames do not share a seed at one place while there
    // are fewer than 1000 emitters.
    random_ = Random(std::bit_cast<std::uint64_t>(place) + clock().frame() * most_particles + emitters);
}

void ParticleEmitter::on_disable() {
    particles_.clear();
    streaming_ = played_ = false;
    unseen_for_ = 0;
}

void ParticleEmitter::play() {
    autoplay_due_ = false;
    played_ = true;
    streaming_ = rate > 0;
    streamed_for_ = 0;
    // Streaming must already be on, or these steps would throw nothing. A life of [1, 2] gives 60
    // steps of 1/30 second, two seconds in all, which also count towards `duration`. The burst
    // comes afterwards so that it starts at age 0.
    for (int step = 0; prewarm && step < prewarm_steps; ++step) advance(std::max(life.x, life.y) / prewarm_steps);
    emit(burst);
}

void ParticleEmitter::stop() {
    streaming_ = autoplay_due_ = false;
}

Affine ParticleEmitter::own_to_particle_space() const {
    if (local_space) return {};
    const Affine transform = object().world_transform();
    // Read from right to left: units become canvas pixels with y down, the object's transform
    // applies, and the result returns to units with y up.
    return on_canvas_ ? pixels_to_units * transform * units_to_pixels : transform;
}

void ParticleEmitter::set_muted(bool muted) {
    muted_ = muted && !essential;
    if (!muted_) return;
    // The longest remainder counts: a particle of life 2 at age 0.5 leaves 1.5 seconds.
    for (const Particle& particle : particles_) unseen_for_ = std::max(unseen_for_, particle.life - particle.age);
    particles_.clear();
}

void ParticleEmitter::emit(int amount) {
    if (muted_) {
        // No life is drawn for particles that are not made, so the longest possible one is
        // assumed.
        if (amount > 0) unseen_for_ = std::max(unseen_for_, std::max(life.x, life.y));
        return;
    }
    const Affine space = own_to_particle_space();
    // One factor for both axes, from the change in area: an object scaled by 2 and 8 has
    // determinant 16 and sizes grow by 4. Mirroring makes the determinant negative, hence the
    // `abs`.
    const float scale = std::sqrt(std::abs(space.determinant()));
    const auto within = [this](Vec2 range) { return random_.between(range.x, range.y); };
    const auto around_zero = [this](float width) { return random_.between(-width / 2, width / 2); };
    // At the ceiling the rest of the amount is dropped, not kept for later.
    for (; amount > 0 && count() < most_particles; --amount) {
        const Vec2 heading = rotated({1, 0}, direction + around_zero(spread));
        particles_.push_back({.sprite = random_.pick(sprites),
                              .position = space.point({around_zero(area.x), around_zero(area.y)}),
                              .velocity = space.direction(heading * within(speed)),
                              .angle = within(angle),
                              .spin = within(spin),
                              .size = within(size) * scale,
                              .life = within(life),
                              .age = 0});
    }
}

void ParticleEmitter::late_update() {
    advance(real_time ? clock().real_delta() : clock().delta());
    // Playing after the advance lets the new burst be drawn at age 0. The test for destruction
    // comes last, so it sees what play has just thrown or, when muted, the time it has set.
    if (autoplay_due_) play();
    if (destroy_when_done && played_ && !streaming_ && particles_.empty() && unseen_for_ <= 0) object().destroy();
}

void ParticleEmitter::advance(float elapsed) {
    unseen_for_ = std::max(unseen_for_ - elapsed, 0.0F);
    // Exponential decay makes the slowing independent of the frame rate: two steps of half the
    // time multiply to the same factor as one whole step.
    const float slowing = std::exp(-drag * elapsed);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + gravity * elapsed) * slowing;
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
        particle.age += elapsed;
    }
    // The dead go before the stream emits, which frees room under the ceiling.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!streaming_) return;
    // At a rate of 30 and 1/60 second a frame, half a particle is owed each time, so every second
    // frame throws one.
    owed_ += rate * elapsed;
    const float due = std::floor(owed_);
    owed_ -= due;
    // Limited before the cast, since a float too large for an int has no defined result.
    if (due > 0) emit(int(std::min(due, float(most_particles))));
    streamed_for_ += elapsed;
    if (duration > 0 && streamed_for_ >= duration) streaming_ = false;
}

Paint ParticleEmitter::paint_at(float progress) const {
    Color tint = color * color_at(color_over_life, progress);
    tint.a *= value_at(alpha_over_life, progress);
    return {.tint = tint, .glow = glow};
}

void ParticleEmitter::draw(Painter& painter, const Affine& place) {
    if (particles_.empty()) return;
    // The inverse leads from particle space back to the object's own, from where `place` goes on.
    // For particles outside local space this cancels the object's present transform, so they do
    // not follow it.
    const Affine space = place * units_to_pixels * own_to_particle_space().inverse();
    for (const Particle& particle : particles_) {
        const float progress = clamp01(particle.age / particle.life);
        const float scale = particle.size * value_at(size_over_life, progress);
        const float heading = align ? degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const Affine own = Affine::from(particle.position, particle.angle + heading, {scale, scale});
        painter.sprite(particle.sprite, space * own * pixels_to_units, paint_at(progress));
    }
}

}  // namespace razmgah
