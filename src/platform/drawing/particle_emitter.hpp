// Throws out short-lived sprites: sparks, dust, smoke, falling leaves.
#pragma once

#include "platform/clock/random.hpp"
#include "platform/drawing/drawable.hpp"

namespace razmgah {

// Lengths are in world units with y up. Below a Canvas a unit is 100 pixels and up is still up, so that one effect
// looks the same in both places. A pair [low, high] gives each particle a value between the two.
class ParticleEmitter : public Drawable {
public:
    static void describe(Schema<ParticleEmitter>& schema);

    void on_enable() override;
    void on_disable() override;
    void late_update() override;
    void draw(Painter& painter, const Affine& place) override;

    // Throws the burst and starts the stream.
    void play();
    // Ends the stream; the particles in the air live on.
    void stop();
    void emit(int amount);
    // A muted emitter has no particles, unless it is `essential`.
    void set_muted(bool muted);
    int count() const { return int(particles_.size()); }

    std::vector<Sprite> sprites;
    int burst = 0;
    float rate = 0;      // particles a second
    float duration = 0;  // of the stream; 0 is for ever
    bool autoplay = true;
    bool prewarm = false;            // starts as if it had been streaming for a whole life
    bool destroy_when_done = false;  // destroys the object once it has played and the last particle is gone
    bool local_space = false;        // the particles move with the object
    bool real_time = false;          // goes on in a pause
    bool essential = false;          // shows something that the player must see

    Vec2 area;  // the box around the object in which particles are born
    Vec2 life{1, 1};
    Vec2 speed{1, 1};
    float direction = 90;
    float spread = 360;  // the whole width of the fan
    Vec2 gravity;
    float drag = 0;  // speed falls to 1/e of itself in 1/drag seconds
    Vec2 angle;
    Vec2 spin;
    bool align = false;  // turns the sprite's right side to where the particle is heading

    Vec2 size{1, 1};
    Curve size_over_life;
    Color color;
    std::vector<Color> color_over_life;  // evenly spaced
    Curve alpha_over_life{{{0.6F, 1}, {1, 0}}};
    float glow = 0;

private:
    struct Particle {
        Sprite sprite;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float life;
        float age;
    };

    void advance(float elapsed);
    Affine own_to_particle_space() const;
    Paint paint_at(float progress) const;

    std::vector<Particle> particles_;
    Random random_;  // its own, so that looks never change how a game goes
    bool on_canvas_ = false;
    bool muted_ = false;
    // How long the particles that muting took away would have lived: what the object carries besides them, such as
    // a sound or a blast, must last as long as it does with every effect drawn.
    float unseen_for_ = 0;
    bool played_ = false;
    bool autoplay_due_ = false;
    bool streaming_ = false;
    float streamed_for_ = 0;
    float owed_ = 0;  // the part of a particle that the stream has not yet thrown
};

}  // namespace razmgah
