/*
 * Simulates short-lived images and draws them. Play resets the state and runs any prewarm; after
 * that OnAnimate calls Advance, which emits what is due, moves and ages the particles, and removes
 * the dead. Without collisions it takes one step of the frame's length; with them it takes the
 * fixed steps of the physics and tells the object's components what was struck after each. The
 * random values come from one generator in a fixed order, so a change in that order changes what a
 * seed looks like.
 */
#include "runtime/graphics/ParticleSystem.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Guarded.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float SwayDegreesPerSecond = 100;

/// Counts the plays that have no seed of their own.
struct FreeSeeds {
    std::uint64_t next = 1;
};

float Mix(float from, float to, float share) {
    return glm::mix(from, to, share);
}

Color Mix(const Color& from, const Color& to, float share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

template <class T>
T ValueAt(const std::vector<T>& curve, float share, T withoutCurve) {
    if (curve.empty()) {
        return withoutCurve;
    }
    // Three values at share 0.75 give place 1.5, halfway between the second and the third. At
    // share 1 the place is the last index, so the next index is held back to stay in range.
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Mix(curve[index], curve[std::min(index + 1, curve.size() - 1)], glm::fract(place));
}

template <class T>
T AnyOf(const std::vector<T>& choices, Random& random, T withoutChoices) {
    return choices.empty() ? withoutChoices : choices[random.Below(static_cast<int>(choices.size()))];
}

// The x axis of a turned frame, which is the unit vector at that angle.
Vec2 Heading(float degrees) {
    return Affine::From(Vec2(0), degrees).x;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(FieldList& fields) {
    fields.Add("playsOnActivate", playsOnActivate);
    fields.Add("seed", seed);
    fields.Add("prewarm", prewarm);
    fields.Add("delay", delay);
    fields.Add("burst", burst);
    fields.Add("rate", rate);
    fields.Add("duration", duration);
    fields.Add("box", box);
    fields.Add("radius", radius);
    fields.Add("life", life);
    fields.Add("speed", speed);
    fields.Add("direction", direction);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("sway", sway);
    fields.Add("angle", angle);
    fields.Add("spin", spin);
    fields.Add("facesTravel", facesTravel);
    fields.Add("worldSpace", worldSpace);
    fields.Add("images", images);
    fields.Add("colours", colours);
    fields.Add("size", size);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("colourOverLife", colourOverLife);
    fields.Add("collides", collides);
    fields.Add("reach", reach);
}

void ParticleSystem::OnActivate() {
    particles.clear();
    isEmitting = false;
    if (playsOnActivate) {
        Play();
    }
}

void ParticleSystem::Play() {
    random.Seed(seed ? *seed : AppLocal<FreeSeeds>().next++);
    particles.clear();
    // Starting below zero makes EmitDue wait until the delay has passed; prewarm runs through the
    // delay too.
    elapsed = -delay;
    emitted = 0;
    isEmitting = true;
    // Only whole steps count: a prewarm of 0.25 runs two. Hits during them are not reported.
    for (int step = 0; step < static_cast<int>(prewarm / PrewarmStep); ++step) {
        Advance(PrewarmStep);
    }
}

void ParticleSystem::OnAnimate() {
    if (!collides) {
        Advance(Time::Delta());
        return;
    }
    // A collision handler may end this component, so it is checked before each step.
    for (int step = 0; step < Physics::StepsThisFrame() && IsLive(); ++step) {
        Advance(Physics::StepSeconds);
        ReportCollisions();
    }
}

void ParticleSystem::OnDraw(DrawList& list) {
    const Affine fromWorld = Owner().WorldTransform().Inverse();
    // Draws between the last two steps: at a share of 0.25, each particle is moved back by three
    // quarters of a step.
    const float lag = collides ? (1 - Physics::StepShare()) * Physics::StepSeconds : 0;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        // An image of 40 by 20 with size 2 is drawn 2 by 1.
        const Vec2 extent = particle.image->size / particle.image->size.x * particle.size;
        Color colour = particle.colour * ValueAt(colourOverLife, share, Color::White());
        colour.a *= ValueAt(alphaOverLife, share, 1.0f);

        const float swing = sway * Heading(particle.swayPhase + particle.age * SwayDegreesPerSecond).y;
        const float travel = facesTravel ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const Affine pose = Affine::From(particle.position - particle.velocity * lag + Vec2(swing, 0),
                                         particle.angle + travel, Vec2(ValueAt(sizeOverLife, share, 1.0f)));
        // The inverse cancels the object's present transform, which leaves the particle where its
        // birthplace put it.
        list.AddImage(*particle.image, Rect::Around(Vec2(0), extent), colour,
                      worldSpace ? fromWorld * particle.birthplace * pose : pose);
    }
}

std::vector<ParticleCollision> ParticleSystem::CollisionsWith(const Object& object) const {
    std::vector<ParticleCollision> found;
    std::ranges::copy_if(collisions, std::back_inserter(found), [&](const auto& hit) { return hit.object == &object; });
    return found;
}

void ParticleSystem::Advance(float seconds) {
    collisions.clear();
    elapsed += seconds;
    EmitDue();
    for (Particle& particle : particles) {
        const Vec2 from = particle.position;
        particle.age += seconds;
        // Dividing, not subtracting, keeps a large drag from turning the velocity round.
        particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (collides) {
            Collide(particle, from);
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue() {
    if (!isEmitting || elapsed < 0) {
        return;
    }
    // Without a rate only the burst is made, and emission ends in the same call.
    const bool isOver = rate <= 0 || (duration && elapsed >= *duration);
    const double span = duration ? std::min<double>(elapsed, *duration) : elapsed;
    // Counts all that are due since the start, so fractions of a particle are not lost between
    // steps: burst 5 and rate 10 make 7 at 0.25 s and 8 at 0.35 s.
    for (const int due = burst + static_cast<int>(span * rate); emitted < due; ++emitted) {
        particles.push_back(MakeParticle());
    }
    isEmitting = !isOver;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const auto draw = [this](Spread spread) { return random.Range(spread.x, spread.y); };
    // One draw a statement: the order of operands is the compiler's choice, and a seed must mean the same everywhere.
    Particle particle{};
    particle.position.x = draw({-box.x / 2, box.x / 2});
    particle.position.y = draw({-box.y / 2, box.y / 2});
    // The root spreads them evenly over the disc: a quarter of its area lies within half the
    // radius, and a draw of 0.25 gives 0.5.
    const float distance = radius * std::sqrt(draw({0, 1}));
    particle.position += Heading(draw({0, 360})) * distance;
    particle.velocity = Heading(draw(direction));
    particle.velocity *= draw(speed);
    particle.life = draw(life);
    particle.size = draw(size);
    particle.angle = draw(angle);
    particle.spin = draw(spin);
    particle.swayPhase = draw({0, 360});
    particle.image = AnyOf(images, random, Images::White());
    particle.colour = AnyOf(colours, random, Color::White());
    particle.birthplace = Owner().WorldTransform();
    return particle;
}

void ParticleSystem::Collide(Particle& particle, Vec2 from) {
    const Vec2 ahead = particle.velocity == Vec2(0) ? Vec2(0) : glm::normalize(particle.velocity) * reach;
    const Affine toWorld = ToWorld(particle);
    // The ray starts where the step began, so a fast particle does not skip over a thin collider.
    if (const auto hit = Physics::RayCast(toWorld * from, toWorld * (particle.position + ahead))) {
        collisions.push_back({hit->collider->Owner(), hit->point, hit->normal});
        // Advance then removes it at the end of this step.
        particle.age = particle.life;
    }
}

void ParticleSystem::ReportCollisions() {
    std::vector<Object*> struck;
    // Each object is reported once a step however many particles hit it; CollisionsWith gives the
    // single hits.
    for (const ParticleCollision& collision : collisions) {
        if (std::ranges::find(struck, collision.object.Get()) == struck.end()) {
            struck.push_back(collision.object.Get());
        }
    }
    for (Object* object : struck) {
        for (Component* component : Owner().Components()) {
            if (component->IsLive()) {
                Guarded(*component, "OnParticleCollision", [&] { component->OnParticleCollision(*object); });
            }
        }
    }
}

Affine ParticleSystem::ToWorld(const Particle& particle) const {
    return worldSpace ? particle.birthplace : Owner().WorldTransform();
}

}  // namespace VeskGame
