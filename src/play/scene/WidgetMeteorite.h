#pragma once

#include <vector>

#include "core/ui/WidgetBase.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {

/// Makes the particles of its object meteorites, which burst where they strike and break any egg.
class WidgetMeteorite : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnParticleCollision(Object& hit) override;

    Ref<ParticleSystem> ParticleLauncher;

private:
    void ShowBurst(Vec2 point);

    TemplatePath burstEffect;
    std::vector<ParticleCollision> collisionEvents;
};

}  // namespace VeskGame
