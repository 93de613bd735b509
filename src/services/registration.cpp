/*
 * Enters the service types in the engine's TypeRegistry, each under a string name, and then adds
 * two startup hooks. Add takes a class and one base class, AddRecord takes a type without a base,
 * and AddEnum takes a list that pairs names with enumerators. The calls run straight down one
 * function, grouped by service, with no branches. A base registered here comes before the classes
 * that name it, and a nested record or enum comes before the class that encloses it, so a new
 * entry belongs after the types it refers to.
 */
#include "services/registration.h"

#include "engine/animation/state_machine_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/asset.h"
#include "engine/object/type_registry.h"
#include "engine/startup_hooks.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/keys/key.h"
#include "foundation/keys/state_key.h"
#include "foundation/templates/tag.h"
#include "foundation/ui/ui_display.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_pause.h"
#include "services/audio/audio_player.h"
#include "services/audio/mixer_control.h"
#include "services/audio/mixer_snapshot_control.h"
#include "services/audio/track_player.h"
#include "services/entities/entity_builder.h"
#include "services/entities/entity_buttons.h"
#include "services/entities/entity_display.h"
#include "services/entities/entity_display_controller.h"
#include "services/entities/entity_display_populator.h"
#include "services/entities/entity_info_display.h"
#include "services/entities/entity_price_display.h"
#include "services/entities/entity_stat_display.h"
#include "services/entities/entity_template.h"
#include "services/entities/entity_unlock.h"
#include "services/events/activator.h"
#include "services/events/animation_state_events.h"
#include "services/events/event_agent.h"
#include "services/events/event_forwarding.h"
#include "services/events/event_handler_advanced.h"
#include "services/events/event_handler_basic.h"
#include "services/events/global_event.h"
#include "services/events/lifecycle_events.h"
#include "services/events/overlap_event.h"
#include "services/events/sequencing/counter_event.h"
#include "services/events/sequencing/event_machine.h"
#include "services/events/sequencing/event_timeline.h"
#include "services/events/sequencing/timeline_tracks.h"
#include "services/pooling/pool.h"
#include "services/pooling/poolable.h"
#include "services/scenes/loading_display.h"
#include "services/scenes/scene_builder.h"
#include "services/scenes/scene_controls.h"
#include "services/scenes/scene_events.h"
#include "services/scenes/scene_field.h"
#include "services/scenes/scene_filter.h"
#include "services/scenes/scene_quickload.h"
#include "services/scenes/scene_text.h"
#include "services/scoring/combo_display.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/energy_score.h"
#include "services/scoring/key_scoring.h"
#include "services/scoring/rank_display.h"
#include "services/scoring/ranking.h"
#include "services/scoring/rechargeable_score.h"
#include "services/scoring/score.h"
#include "services/scoring/score_add.h"
#include "services/scoring/score_display.h"
#include "services/scoring/score_slider.h"
#include "services/scoring/tag_rank_unlock.h"
#include "services/settings/application_utilities.h"
#include "services/settings/constant_movement.h"
#include "services/settings/fps_control.h"
#include "services/settings/fps_counter.h"
#include "services/settings/lightmap_settings_control.h"
#include "services/settings/memory_management.h"
#include "services/settings/preference_control.h"
#include "services/settings/preference_filter.h"
#include "services/settings/quality_control.h"
#include "services/settings/safe_area_canvas.h"
#include "services/settings/screen_record.h"
#include "services/settings/specific_objects.h"
#include "services/spawning/destroy.h"
#include "services/spawning/poolable_effects.h"
#include "services/spawning/random_spawner.h"
#include "services/spawning/shape_spawner.h"
#include "services/spawning/spawner.h"
#include "services/state_method.h"
#include "services/timing/date_time_timer.h"
#include "services/timing/global_time.h"
#include "services/timing/scene_object_time.h"
#include "services/timing/stopwatch.h"
#include "services/timing/time_scale_control.h"
#include "services/timing/timed_object.h"
#include "services/timing/timer.h"
#include "services/timing/timer_display.h"
#include "services/timing/timer_event.h"
#include "services/timing/timer_slider_display.h"

namespace Ostrello {

// Nothing here records that it has run, so a second call would repeat each registration and add
// both hooks again. Including a header above is not enough to register a class: it needs its own
// line below.
void RegisterServicesTypes() {
    using Engine::TypeRegistry;

    // EventCallLog is nested in GlobalEvent, and the dot in the string stands where C++ writes two
    // colons. The other types nested in a class follow the same form, except
    // MemeoryManagementMode, which has no prefix.
    TypeRegistry::AddRecord<GlobalEvent::EventCallLog>("GlobalEvent.EventCallLog");
    // The second type argument is the base class. Key, like CacheBehaviour, DisplayBehaviour and
    // UIDisplay below, is only named as a base and gets no entry of its own in this function.
    TypeRegistry::Add<GlobalEvent, Key>("GlobalEvent");
    TypeRegistry::AddRecord<EventHandlerBasic>("EventHandlerBasic");
    TypeRegistry::AddRecord<EventHandlerAdvanced>("EventHandlerAdvanced");
    TypeRegistry::Add<EventAgent, CacheBehaviour>("EventAgent");
    // The string repeats the C++ identifier letter for letter. Keep the two spelled alike, since a
    // lookup by name has to use the text that was registered.
    TypeRegistry::Add<EventBoradcaster, Engine::Component>("EventBoradcaster");
    TypeRegistry::Add<EventPropagator, Engine::Component>("EventPropagator");
    TypeRegistry::Add<Activator, DisplayBehaviour>("Activator");
    // CounterEvent, EventMachine and EventTimeline name GlobalEvent as their base, and GlobalEvent
    // in turn names Key. They stay below the GlobalEvent line so that the base is entered first.
    TypeRegistry::Add<CounterEvent, GlobalEvent>("CounterEvent");
    TypeRegistry::AddRecord<EventMachine::MachineEvent>("EventMachine.MachineEvent");
    TypeRegistry::Add<EventMachine, GlobalEvent>("EventMachine");
    TypeRegistry::Add<EventMachineControl, Engine::Component>("EventMachineControl");
    TypeRegistry::AddRecord<EventTimeline::EventPlayer>("EventTimeline.EventPlayer");
    TypeRegistry::Add<EventTimeline, GlobalEvent>("EventTimeline");
    // The timeline types come in pairs: the Asset half is based on TimelineClipAsset and the Track
    // half on TrackAsset. A further pair needs two lines, each with its matching base.
    TypeRegistry::Add<EventAsset, Engine::TimelineClipAsset>("EventAsset");
    TypeRegistry::Add<EventTrack, Engine::TrackAsset>("EventTrack");
    TypeRegistry::Add<PauseAsset, Engine::TimelineClipAsset>("PauseAsset");
    TypeRegistry::Add<PauseTrack, Engine::TrackAsset>("PauseTrack");
    // The pairs are written by hand, so an enumerator added to LifecycleEventType gets no name
    // from this call until it is listed here too. OnSpawn and OnKill bear the same names as the
    // two ISpawnable callbacks.
    TypeRegistry::AddEnum<LifecycleEventType>("LifecycleEventType",
                                              {{"OnCreated", LifecycleEventType::OnCreated},
                                               {"OnStarted", LifecycleEventType::OnStarted},
                                               {"OnEnabled", LifecycleEventType::OnEnabled},
                                               {"OnSpawn", LifecycleEventType::OnSpawn},
                                               {"OnDisabled", LifecycleEventType::OnDisabled},
                                               {"OnDestroyed", LifecycleEventType::OnDestroyed},
                                               {"OnKill", LifecycleEventType::OnKill}});
    // LifecycleEvent is a record without a base, and LifecycleEvents on the next line is a
    // component. The names differ by one letter, so check which one is meant when editing.
    TypeRegistry::AddRecord<LifecycleEvent>("LifecycleEvent");
    TypeRegistry::Add<LifecycleEvents, Engine::Component>("LifecycleEvents");
    TypeRegistry::AddRecord<Events::Trigger>("Events.Trigger");
    // Based on StateMachineBehaviour, not on Component as OverlapEvent on the next line is.
    TypeRegistry::Add<AnimationStateEvents, Engine::StateMachineBehaviour>("AnimationStateEvents");
    TypeRegistry::Add<OverlapEvent, Engine::Component>("OverlapEvent");

    // The strings copy the case of the enumerators. Pool.HideMode has DISABLE while StateMethod
    // further down has Disable, so the two texts are not interchangeable.
    TypeRegistry::AddEnum<Pool::HideMode>(
        "Pool.HideMode", {{"DISABLE", Pool::HideMode::DISABLE}, {"POSITION", Pool::HideMode::POSITION}});
    TypeRegistry::Add<Poolable, CacheBehaviour>("Poolable");
    TypeRegistry::Add<Pool, FastBehaviour>("Pool");

    // Registered once, under Spawner. RandomSpawner and ShapeSpawner derive from Spawner and add
    // no second entry for this enum.
    TypeRegistry::AddEnum<Spawner::SpawnableType>("Spawner.SpawnableType",
                                                  {{"SCENE_OBJECT", Spawner::SpawnableType::SCENE_OBJECT},
                                                   {"COLLECTION", Spawner::SpawnableType::COLLECTION}});
    TypeRegistry::Add<Spawner, Engine::Component>("Spawner");
    TypeRegistry::Add<RandomSpawner, Spawner>("RandomSpawner");
    TypeRegistry::AddEnum<ShapeSpawner::Shape>(
        "ShapeSpawner.Shape", {{"CUBE", ShapeSpawner::Shape::CUBE}, {"SPHERE", ShapeSpawner::Shape::SPHERE}});
    TypeRegistry::Add<ShapeSpawner, Spawner>("ShapeSpawner");
    TypeRegistry::Add<Destroy, Engine::Component>("Destroy");
    TypeRegistry::Add<PoolableEffects, Engine::Component>("PoolableEffects");

    // Score is the base of the three entries after it, so it has to stay ahead of them. Through it
    // they also descend from StateKey.
    TypeRegistry::Add<Score, StateKey>("Score");
    TypeRegistry::Add<EnergyScore, Score>("EnergyScore");
    TypeRegistry::Add<RechargeableScore, Score>("RechargeableScore");
    TypeRegistry::Add<KeyScoring, Score>("KeyScoring");
    TypeRegistry::Add<ScoreAdd, Engine::Component>("ScoreAdd");
    // Grouped with the scores but based directly on Key, so by its entry ComboScoring is not a
    // kind of Score.
    TypeRegistry::Add<ComboScoring, Key>("ComboScoring");
    TypeRegistry::AddRecord<Ranking::Rank>("Ranking.Rank");
    TypeRegistry::Add<Ranking, Engine::Asset>("Ranking");
    TypeRegistry::Add<TagRankUnlock, Tag>("TagRankUnlock");
    TypeRegistry::Add<ScoreDisplay, UIDisplay>("ScoreDisplay");
    // The sliders are plain components, whereas ScoreDisplay and ComboDisplay have UIDisplay as
    // their base. Take the base from the class declaration, not from the likeness of the names.
    TypeRegistry::Add<ScoreSlider, Engine::Component>("ScoreSlider");
    TypeRegistry::Add<ComboDisplay, UIDisplay>("ComboDisplay");
    TypeRegistry::Add<ComboSlider, Engine::Component>("ComboSlider");
    TypeRegistry::Add<ComboActivate, Engine::Component>("ComboActivate");
    TypeRegistry::Add<ComboEvents, Engine::Component>("ComboEvents");
    TypeRegistry::Add<RankDisplay, Engine::Component>("RankDisplay");
    TypeRegistry::Add<RankUpDisplay, DisplayBehaviour>("RankUpDisplay");

    // SceneField is the element type of SceneBuilder's additiveScenes, so its record is entered
    // ahead of that class.
    TypeRegistry::AddRecord<SceneField>("SceneField");
    // SceneControls also derives from ITask, as LoadingDisplay does, but a line names just one
    // base: Asset here, DisplayBehaviour there.
    TypeRegistry::Add<SceneControls, Engine::Asset>("SceneControls");
    TypeRegistry::Add<SceneBuilder, Engine::Component>("SceneBuilder");
    TypeRegistry::AddEnum<StateMethod>(
        "StateMethod",
        {{"Disable", StateMethod::Disable}, {"Destroy", StateMethod::Destroy}, {"None", StateMethod::None}});
    // This line carries no field list. What LoadingDisplay exposes, such as hideDelay and
    // CheckTasks, is spelled out in its own Describe, so a new field is added there and not here.
    TypeRegistry::Add<LoadingDisplay, DisplayBehaviour>("LoadingDisplay");
    TypeRegistry::Add<SceneEvents, Engine::Component>("SceneEvents");
    TypeRegistry::Add<SceneFilter, Engine::Component>("SceneFilter");
    TypeRegistry::Add<SceneQuickload, Engine::Component>("SceneQuickload");
    TypeRegistry::AddRecord<SceneText::SceneTextConversion>("SceneText.SceneTextConversion");
    TypeRegistry::Add<SceneText, Engine::Component>("SceneText");

    TypeRegistry::AddRecord<ApplicationUtilities::OrientationSetting>(
        "ApplicationUtilities.OrientationSetting");
    TypeRegistry::Add<ApplicationUtilities, Engine::Asset>("ApplicationUtilities");
    TypeRegistry::Add<FPSControl, Engine::Component>("FPSControl");
    TypeRegistry::Add<QualityControl, Engine::Component>("QualityControl");
    TypeRegistry::Add<SafeAreaCanvas, Engine::Component>("SafeAreaCanvas");
    TypeRegistry::Add<SafeAreaDebug, Engine::Component>("SafeAreaDebug");
    TypeRegistry::Add<PreferenceControl, Key>("PreferenceControl");
    TypeRegistry::Add<PreferenceFilter, Engine::Component>("PreferenceFilter");
    // The enum is nested in MemoryManagement, yet it is registered under its bare name. Whatever
    // looks it up by name has to leave out the class prefix.
    TypeRegistry::AddEnum<MemoryManagement::MemeoryManagementMode>(
        "MemeoryManagementMode", {{"NONE", MemoryManagement::MemeoryManagementMode::NONE},
                                  {"SMOOTH", MemoryManagement::MemeoryManagementMode::SMOOTH},
                                  {"STAGGERED", MemoryManagement::MemeoryManagementMode::STAGGERED}});
    TypeRegistry::Add<MemoryManagement, Engine::Component>("MemoryManagement");
    TypeRegistry::Add<LightmapSettingsControl, Engine::Component>("LightmapSettingsControl");
    TypeRegistry::Add<PlatformSpecificObject, Engine::Component>("PlatformSpecificObject");
    TypeRegistry::Add<EnvironmentSpecificObject, Engine::Component>("EnvironmentSpecificObject");
    TypeRegistry::Add<ConstantMovement, Engine::Component>("ConstantMovement");
    TypeRegistry::Add<ScreenRecord, Engine::Component>("ScreenRecord");
    TypeRegistry::Add<FPSCounter, Engine::Component>("FPSCounter");

    // Timer, Stopwatch, DateTimeTimer and GlobalTime are assets, while TimerEvent, TimedObject and
    // the others based on Component are attached to scene objects.
    TypeRegistry::Add<Timer, Engine::Asset>("Timer");
    TypeRegistry::Add<Stopwatch, Engine::Asset>("Stopwatch");
    TypeRegistry::Add<DateTimeTimer, Engine::Asset>("DateTimeTimer");
    TypeRegistry::Add<TimerEvent, Engine::Component>("TimerEvent");
    TypeRegistry::Add<TimerDisplay, UIDisplay>("TimerDisplay");
    TypeRegistry::Add<TimerSliderDisplay, Engine::Component>("TimerSliderDisplay");
    TypeRegistry::Add<TimedObject, Engine::Component>("TimedObject");
    TypeRegistry::Add<GlobalTime, Engine::Asset>("GlobalTime");
    TypeRegistry::Add<SceneObjectTime, Engine::Component>("SceneObjectTime");
    TypeRegistry::Add<TimeScaleControl, Engine::Component>("TimeScaleControl");

    TypeRegistry::Add<EntityDisplay, Engine::Component>("EntityDisplay");
    TypeRegistry::Add<EntityEnableDisplay, EntityDisplay>("EntityEnableDisplay");
    TypeRegistry::AddEnum<EntityButton::DisableMode>(
        "EntityButton.DisableMode", {{"Interactable", EntityButton::DisableMode::Interactable},
                                     {"Active", EntityButton::DisableMode::Active}});
    TypeRegistry::Add<EntityButton, EntityDisplay>("EntityButton");
    // Each line names only the nearest base. The chain here runs from EntityContextButton through
    // EntityButton and EntityDisplay to Component, so dropping the EntityButton line would leave a
    // gap in the middle.
    TypeRegistry::Add<EntityContextButton, EntityButton>("EntityContextButton");
    TypeRegistry::Add<EntityContextHighlight, EntityDisplay>("EntityContextHighlight");
    // Each pair carries its own value, so the order of the list does not decide what a name means:
    // Color stands for DisplayType::Color wherever it is placed.
    TypeRegistry::AddEnum<EntityInfoDisplay::DisplayType>(
        "EntityInfoDisplay.DisplayType", {{"Name", EntityInfoDisplay::DisplayType::Name},
                                          {"Description", EntityInfoDisplay::DisplayType::Description},
                                          {"Type", EntityInfoDisplay::DisplayType::Type},
                                          {"Value", EntityInfoDisplay::DisplayType::Value},
                                          {"Enable", EntityInfoDisplay::DisplayType::Enable},
                                          {"Color", EntityInfoDisplay::DisplayType::Color}});
    TypeRegistry::Add<EntityInfoDisplay, EntityDisplay>("EntityInfoDisplay");
    TypeRegistry::Add<EntityPriceDisplay, EntityDisplay>("EntityPriceDisplay");
    TypeRegistry::Add<EntityStatDisplay, EntityDisplay>("EntityStatDisplay");
    TypeRegistry::Add<EntityDisplayController, DisplayBehaviour>("EntityDisplayController");
    // Descends from EntityDisplayController, and so from DisplayBehaviour. Despite the similar
    // name it is not an EntityDisplay.
    TypeRegistry::Add<EntityContextDisplay, EntityDisplayController>("EntityContextDisplay");
    TypeRegistry::Add<EntityDisplayPopulator, Engine::Component>("EntityDisplayPopulator");
    // EntityBuilder is the base of the seven entries that follow it, from EntityAnimator to
    // EntityLockMaterials, and so comes first.
    TypeRegistry::Add<EntityBuilder, Engine::Component>("EntityBuilder");
    TypeRegistry::Add<EntityAnimator, EntityBuilder>("EntityAnimator");
    TypeRegistry::Add<EntityMesh, EntityBuilder>("EntityMesh");
    TypeRegistry::Add<EntitySprite, EntityBuilder>("EntitySprite");
    TypeRegistry::Add<EntityTransform, EntityBuilder>("EntityTransform");
    TypeRegistry::Add<EntityLocker, EntityBuilder>("EntityLocker");
    TypeRegistry::Add<EntityTemplate, EntityBuilder>("EntityTemplate");
    TypeRegistry::Add<EntityLockMaterials, EntityBuilder>("EntityLockMaterials");
    // The three unlock classes have three different bases: EntityDisplay for the button, Component
    // for the counter and DisplayBehaviour for the display.
    TypeRegistry::Add<EntityUnlockButton, EntityDisplay>("EntityUnlockButton");
    TypeRegistry::Add<EntityUnlockCounter, Engine::Component>("EntityUnlockCounter");
    TypeRegistry::Add<EntityUnlockDisplay, DisplayBehaviour>("EntityUnlockDisplay");

    TypeRegistry::Add<AudioManager, Engine::Component>("AudioManager");
    // In C++ each instantiation of a template is a type of its own, so the collection of audio
    // clips needs this line before AudioCollection can name it as a base. The string leaves out
    // the Ref wrapper that the C++ type has. A collection of another element type would need a
    // line of its own.
    TypeRegistry::Add<Collection<Engine::Ref<Engine::AudioClip>>, Engine::Asset>("Collection<AudioClip>");
    TypeRegistry::Add<AudioCollection, Collection<Engine::Ref<Engine::AudioClip>>>("AudioCollection");
    TypeRegistry::Add<AudioPlayer, Engine::Component>("AudioPlayer");
    TypeRegistry::Add<TrackPlayer, Engine::Component>("TrackPlayer");
    TypeRegistry::Add<AudioPause, Engine::Component>("AudioPause");
    TypeRegistry::Add<MixerControl, Engine::Component>("MixerControl");
    TypeRegistry::Add<MixerSnapshotControl, Engine::Component>("MixerSnapshotControl");

    // The call is wrapped in a lambda and handed over, not made on this line. The lambda captures
    // nothing, so it stays valid after this function returns.
    Engine::StartupHooks::Add("GlobalTime.RecordDefaultDeltaTime",
                              [] { GlobalTime::RecordDefaultDeltaTime(); });
    // Added after the GlobalTime hook. Its string joins class and function with a dot, as the
    // first hook's does.
    Engine::StartupHooks::Add("ApplicationUtilities.RestoreOrientation",
                              [] { ApplicationUtilities::RestoreOrientation(); });
}

}  // namespace Ostrello
