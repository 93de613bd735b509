/*
 * Registers the particle enums, settings records and components under fixed names, working from
 * the small types up to the components that hold them.
 */
#include "engine/particles/particles_registration.h"

#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"

namespace Engine {

void RegisterParticleTypes() {
    // Names are plain strings apart from the enumerators, so renaming an enumerator in code leaves
    // its registered name as it was, and a new enumerator has no name until it is listed here.
    TypeRegistry::AddEnum<ParticleValueMode>("ParticleValueMode",
                                             {{"Constant", ParticleValueMode::Constant},
                                              {"TwoConstants", ParticleValueMode::TwoConstants},
                                              {"Curve", ParticleValueMode::Curve}});
    TypeRegistry::AddEnum<ParticleSpace>("ParticleSpace",
                                         {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    TypeRegistry::AddEnum<ParticleShapeType>("ParticleShapeType",
                                             {{"Sphere", ParticleShapeType::Sphere},
                                              {"Circle", ParticleShapeType::Circle},
                                              {"Box", ParticleShapeType::Box},
                                              {"Cone", ParticleShapeType::Cone},
                                              {"MeshRenderer", ParticleShapeType::MeshRenderer}});
    TypeRegistry::AddEnum<ParticleRenderMode>(
        "ParticleRenderMode",
        {{"Billboard", ParticleRenderMode::Billboard}, {"Flat", ParticleRenderMode::Flat}});
    // ParticleValue goes before the settings records and after its own mode enum. Records take
    // just a name, with no base type.
    TypeRegistry::AddRecord<ParticleValue>("ParticleValue");
    TypeRegistry::AddRecord<ParticleMainSettings>("ParticleMainSettings");
    TypeRegistry::AddRecord<ParticleBurst>("ParticleBurst");
    TypeRegistry::AddRecord<ParticleEmission>("ParticleEmission");
    TypeRegistry::AddRecord<ParticleShape>("ParticleShape");
    TypeRegistry::AddRecord<ParticleColorOverLifetime>("ParticleColorOverLifetime");
    TypeRegistry::AddRecord<ParticleSizeOverLifetime>("ParticleSizeOverLifetime");
    TypeRegistry::AddRecord<ParticleTextureSheet>("ParticleTextureSheet");

    // The second type argument repeats the base class from the class declaration, so the two must
    // change together. By this point the settings records that ParticleSystem has as members are
    // registered.
    TypeRegistry::Add<ParticleSystem, Component>("ParticleSystem");
    TypeRegistry::Add<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");
}

}  // namespace Engine
