/*
 * Fills the given registry with the platform's component types, each paired with a text name. The
 * calls share nothing but that registry and stand in groups by subject, from physics and terrain
 * to the interface and ads. A type added here needs its header above and a line in its group.
 */
#include "platform/components.hpp"

#include "platform/ads/ads.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/cloth_strip.hpp"
#include "platform/animation/rig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/drawing/particle_emitter.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/paths/seeker.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/registry.hpp"
#include "platform/terrain/terrain.hpp"
#include "platform/terrain/terrain_renderer.hpp"
#include "platform/terrain/terrain_scatter.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/picker_wheel.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_field.hpp"

namespace razmgah {

void register_platform(Registry& registry) {
    // The class and its text name are given separately and nothing here compares them, so renaming
    // a class leaves the text as it was.
    registry.add<Rigidbody>("Rigidbody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<PolygonCollider>("PolygonCollider");
    registry.add<OneWayPlatform>("OneWayPlatform");

    registry.add<Terrain>("Terrain");
    registry.add<TerrainSection>("TerrainSection");
    registry.add<TerrainRenderer>("TerrainRenderer");
    registry.add<TerrainScatter>("TerrainScatter");

    registry.add<Seeker>("Seeker");

    // These three work together: a VirtualCamera looks for a Framing on its object or below it,
    // and a CameraBrain chooses among the running VirtualCameras.
    registry.add<VirtualCamera>("VirtualCamera");
    registry.add<Framing>("Framing");
    registry.add<CameraBrain>("CameraBrain");

    registry.add<Animator>("Animator");
    registry.add<Rig>("Rig");
    registry.add<RigPiece>("RigPiece");
    registry.add<ClothStrip>("ClothStrip");
    registry.add<RigSlotHolder>("RigSlotHolder");

    // Its describe lists the fields, such as clip and volume, and the operations play and stop.
    registry.add<AudioSource>("AudioSource");

    // A CameraBrain looks for this on its own object or below it, and moves nothing without one.
    registry.add<Camera>("Camera");
    registry.add<ParticleEmitter>("ParticleEmitter");
    registry.add<SpriteRenderer>("SpriteRenderer");

    registry.add<Canvas>("Canvas");
    registry.add<Box>("Box");
    registry.add<ReflowBox>("ReflowBox");
    registry.add<Group>("Group");
    registry.add<Stack>("Stack");
    registry.add<ScrollView>("ScrollView");
    registry.add<Image>("Image");
    registry.add<Slider>("Slider");
    registry.add<Text>("Text");
    registry.add<TextField>("TextField");
    registry.add<Button>("Button");
    registry.add<Joystick>("Joystick");
    registry.add<PickerWheel>("PickerWheel");
    registry.add<WheelPiece>("WheelPiece");

    registry.add<AdCard>("AdCard");
}

}  // namespace razmgah
