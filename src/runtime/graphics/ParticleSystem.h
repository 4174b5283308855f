#pragma once

#include <optional>
#include <vector>

#include "runtime/base/Random.h"
#include "runtime/graphics/Image.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// A value that each particle draws for itself. A template writes [least, most], or one number.
using Spread = Vec2;

/// Where a particle struck a collider.
struct ParticleCollision {
    Ref<Object> object;
    Vec2 point;
    Vec2 normal;
};

/// Emits and draws small images. Lengths are in its object's own space, angles in degrees and times in seconds.
/// It has a generator of its own, so it never changes what the game's rules draw.
class ParticleSystem : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnAnimate() override;
    void OnDraw(DrawList& list) override;

    /// Starts afresh.
    void Play();
    /// Ends the emission; the particles that exist live on.
    void Stop() { isEmitting = false; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }

    /// The hits on an object during the present step, for `OnParticleCollision`.
    std::vector<ParticleCollision> CollisionsWith(const Object& object) const;

    bool playsOnActivate = true;
    /// With a seed every play is the same.
    std::optional<int> seed;
    /// It starts as if it had run this long.
    float prewarm = 0;
    float delay = 0;
    /// Particles at the start, and each second after it for `duration`, or without end.
    int burst = 0;
    float rate = 0;
    std::optional<float> duration;

    /// They start anywhere in a box of this size, and within this radius of that point.
    Vec2 box{0};
    float radius = 0;
    Spread life{1};
    Spread speed{0};
    /// Counter-clockwise from the right.
    Spread direction{0, 360};
    Vec2 gravity{0};
    /// How fast they lose speed: at 1, about two thirds of it each second.
    float drag = 0;
    /// How far they swing to each side.
    float sway = 0;
    Spread angle{0};
    Spread spin{0};
    /// Adds the direction of flight to the angle, for images that point to the right.
    bool facesTravel = false;
    /// They stay behind when the object moves, turns or is scaled.
    bool worldSpace = false;

    /// Each particle takes one of the images and one of the colours.
    std::vector<ImagePtr> images;
    std::vector<Color> colours;
    /// The width; the height follows from the image.
    Spread size{1};
    /// Factors at even intervals from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colourOverLife;

    /// They move with the steps of the physics, and end where they come within `reach` of a solid collider.
    bool collides = false;
    float reach = 0;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life;
        float size;
        float angle;
        float spin;
        float swayPhase;
        ImagePtr image;
        Color colour;
        /// From the particle's space to the world, as it was at birth.
        Affine birthplace;
    };

    void Advance(float seconds);
    void EmitDue();
    Particle MakeParticle();
    void Collide(Particle& particle, Vec2 from);
    void ReportCollisions();
    Affine ToWorld(const Particle& particle) const;

    Random random;
    std::vector<Particle> particles;
    std::vector<ParticleCollision> collisions;
    double elapsed = 0;
    int emitted = 0;
    bool isEmitting = false;
};

}  // namespace VeskGame
