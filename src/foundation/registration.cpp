#include "foundation/registration.h"

#include "engine/object/type_registry.h"
#include "engine/startup_hooks.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/application_pause_events.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/dispatcher.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/application/initializable.h"
#include "foundation/application/initializer.h"
#include "foundation/application/updating_behaviour.h"
#include "foundation/collections/string_collection.h"
#include "foundation/collections/template_collection.h"
#include "foundation/collections/texture_collection.h"
#include "foundation/content/asset_manager.h"
#include "foundation/content/asset_packer.h"
#include "foundation/contexts/context_basic.h"
#include "foundation/contexts/context_events.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/contexts/context_name_display.h"
#include "foundation/contexts/node_selector.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/display/sequence_display.h"
#include "foundation/display/sequence_manager.h"
#include "foundation/entities/data_dictionary.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/entity_filter.h"
#include "foundation/entities/identification.h"
#include "foundation/entities/preference_save_data.h"
#include "foundation/gameplay/detector.h"
#include "foundation/gameplay/health.h"
#include "foundation/gameplay/points.h"
#include "foundation/gameplay/rigidbody_extension.h"
#include "foundation/gameplay/sorting_set_layer.h"
#include "foundation/gameplay/spawner_simple.h"
#include "foundation/gameplay/target.h"
#include "foundation/gameplay/targetable_point.h"
#include "foundation/keys/key_field.h"
#include "foundation/keys/state_key.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_builder.h"
#include "foundation/scrolling/scroll_director.h"
#include "foundation/scrolling/scroll_snap.h"
#include "foundation/scrolling/scroll_snap_context.h"
#include "foundation/scrolling/scroll_snap_context_selector.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/templates/tag.h"
#include "foundation/templates/tag_runner.h"
#include "foundation/templates/template_connection.h"
#include "foundation/tools/ease.h"
#include "foundation/tools/refresh.h"
#include "foundation/tools/scene_object_tools.h"
#include "foundation/tools/text_color_driver.h"
#include "foundation/ui/activity_indicator_display.h"
#include "foundation/ui/display_listener.h"
#include "foundation/ui/display_setter.h"
#include "foundation/ui/dragable_ui.h"
#include "foundation/ui/fill_display.h"
#include "foundation/ui/multi_display.h"
#include "foundation/ui/network_image.h"
#include "foundation/ui/ui_display.h"
#include "foundation/ui/ui_particle_system.h"
#include "foundation/values/condition.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

void RegisterFoundationTypes() {
    using Engine::Component;
    using Engine::TypeRegistry;

    TypeRegistry::AddEnum<InitializeMethod>("InitializeMethod", {{"Created", InitializeMethod::Created},
                                                                 {"Started", InitializeMethod::Started},
                                                                 {"Enabled", InitializeMethod::Enabled},
                                                                 {"None", InitializeMethod::None}});
    TypeRegistry::AddEnum<UpdateMethod>("UpdateMethod", {{"Frame", UpdateMethod::Frame},
                                                         {"PhysicsStep", UpdateMethod::PhysicsStep},
                                                         {"LateFrame", UpdateMethod::LateFrame},
                                                         {"None", UpdateMethod::None}});

    TypeRegistry::AddEnum<EaseType>("EaseType", {{"Linear", EaseType::Linear},
                                                 {"QuadEaseOut", EaseType::QuadEaseOut},
                                                 {"QuadEaseIn", EaseType::QuadEaseIn},
                                                 {"QuadEaseInOut", EaseType::QuadEaseInOut},
                                                 {"QuadEaseOutIn", EaseType::QuadEaseOutIn},
                                                 {"ExpoEaseOut", EaseType::ExpoEaseOut},
                                                 {"ExpoEaseIn", EaseType::ExpoEaseIn},
                                                 {"ExpoEaseInOut", EaseType::ExpoEaseInOut},
                                                 {"ExpoEaseOutIn", EaseType::ExpoEaseOutIn},
                                                 {"CubicEaseOut", EaseType::CubicEaseOut},
                                                 {"CubicEaseIn", EaseType::CubicEaseIn},
                                                 {"CubicEaseInOut", EaseType::CubicEaseInOut},
                                                 {"CubicEaseOutIn", EaseType::CubicEaseOutIn},
                                                 {"QuartEaseOut", EaseType::QuartEaseOut},
                                                 {"QuartEaseIn", EaseType::QuartEaseIn},
                                                 {"QuartEaseInOut", EaseType::QuartEaseInOut},
                                                 {"QuartEaseOutIn", EaseType::QuartEaseOutIn},
                                                 {"QuintEaseOut", EaseType::QuintEaseOut},
                                                 {"QuintEaseIn", EaseType::QuintEaseIn},
                                                 {"QuintEaseInOut", EaseType::QuintEaseInOut},
                                                 {"QuintEaseOutIn", EaseType::QuintEaseOutIn},
                                                 {"CircEaseOut", EaseType::CircEaseOut},
                                                 {"CircEaseIn", EaseType::CircEaseIn},
                                                 {"CircEaseInOut", EaseType::CircEaseInOut},
                                                 {"CircEaseOutIn", EaseType::CircEaseOutIn},
                                                 {"SineEaseOut", EaseType::SineEaseOut},
                                                 {"SineEaseIn", EaseType::SineEaseIn},
                                                 {"SineEaseInOut", EaseType::SineEaseInOut},
                                                 {"SineEaseOutIn", EaseType::SineEaseOutIn},
                                                 {"ElasticEaseOut", EaseType::ElasticEaseOut},
                                                 {"ElasticEaseIn", EaseType::ElasticEaseIn},
                                                 {"ElasticEaseInOut", EaseType::ElasticEaseInOut},
                                                 {"ElasticEaseOutIn", EaseType::ElasticEaseOutIn},
                                                 {"BounceEaseOut", EaseType::BounceEaseOut},
                                                 {"BounceEaseIn", EaseType::BounceEaseIn},
                                                 {"BounceEaseInOut", EaseType::BounceEaseInOut},
                                                 {"BounceEaseOutIn", EaseType::BounceEaseOutIn},
                                                 {"BackEaseOut", EaseType::BackEaseOut},
                                                 {"BackEaseIn", EaseType::BackEaseIn},
                                                 {"BackEaseInOut", EaseType::BackEaseInOut},
                                                 {"BackEaseOutIn", EaseType::BackEaseOutIn}});

    TypeRegistry::Add<ApplicationManager, Component>("ApplicationManager");
    TypeRegistry::Add<ApplicationPauseEvents, Component>("ApplicationPauseEvents");
    TypeRegistry::Add<Dispatcher, Component>("Dispatcher");
    TypeRegistry::Add<CacheBehaviour, Component>("CacheBehaviour");
    TypeRegistry::Add<FastBehaviour, Component>("FastBehaviour");
    TypeRegistry::Add<UpdatingBehaviour, Component>("UpdatingBehaviour");

    TypeRegistry::Add<AssetManager, Component>("AssetManager");
    TypeRegistry::Add<AssetPacker, Component>("AssetPacker");
    TypeRegistry::Add<Key, Engine::Asset>("Key");
    TypeRegistry::Add<StateKey, Key>("StateKey");
    TypeRegistry::AddRecord<KeyField>("KeyField");
    Serialization::StorableRegistry::Add<KeyField>();

    TypeRegistry::AddEnum<ComparisonMode>("ComparisonMode", {{"Equal", ComparisonMode::Equal},
                                                             {"NotEqual", ComparisonMode::NotEqual},
                                                             {"GreaterThan", ComparisonMode::GreaterThan},
                                                             {"LessThan", ComparisonMode::LessThan}});
    TypeRegistry::AddEnum<ConditionalType>("ConditionalType",
                                           {{"And", ConditionalType::And}, {"Or", ConditionalType::Or}});
    TypeRegistry::AddEnum<VariableType>("VariableType", {{"None", VariableType::None},
                                                         {"Bool", VariableType::Bool},
                                                         {"Int", VariableType::Int},
                                                         {"Float", VariableType::Float},
                                                         {"String", VariableType::String},
                                                         {"Object", VariableType::Object}});
    TypeRegistry::AddRecord<DynamicValue>("DynamicValue");
    TypeRegistry::AddRecord<DynamicValueData>("DynamicValueData");
    TypeRegistry::AddRecord<Condition>("Condition");
    TypeRegistry::AddRecord<Criteria>("Criteria");

    TypeRegistry::Add<DisplayBehaviour, CacheBehaviour>("DisplayBehaviour");
    TypeRegistry::Add<SequenceDisplay, DisplayBehaviour>("SequenceDisplay");
    TypeRegistry::Add<SequenceManager, Component>("SequenceManager");
    TypeRegistry::Add<Popup, DisplayBehaviour>("Popup");
    TypeRegistry::Add<PopupBuilder, Key>("PopupBuilder");

    TypeRegistry::Add<SceneObjectTools, Engine::Asset>("SceneObjectTools");
    TypeRegistry::Add<Refresh, Component>("Refresh");
    TypeRegistry::Add<TextColorDriver, Component>("TextColorDriver");

    TypeRegistry::Add<UIDisplay, Component>("UIDisplay");
    TypeRegistry::Add<FillDisplay, Component>("FillDisplay");
    TypeRegistry::Add<MultiDisplay, Component>("MultiDisplay");
    TypeRegistry::Add<NetworkImage, Component>("NetworkImage");
    TypeRegistry::Add<ActivityIndicatorDisplay, DisplayBehaviour>("ActivityIndicatorDisplay");
    TypeRegistry::Add<DragableUI, Component>("DragableUI");
    TypeRegistry::Add<BaseDisplaySetter<bool>, Component>("BaseDisplaySetter<bool>");
    TypeRegistry::Add<BaseDisplaySetter<std::string>, Component>("BaseDisplaySetter<string>");
    TypeRegistry::Add<BaseDisplayListener<bool>, BaseDisplaySetter<bool>>("BaseDisplayListener<bool>");
    TypeRegistry::Add<BaseDisplayListener<std::string>, BaseDisplaySetter<std::string>>(
        "BaseDisplayListener<string>");
    TypeRegistry::Add<UIParticleSystem, Engine::Graphic>("UIParticleSystem");

    TypeRegistry::Add<ScrollSnap, Engine::ScrollRect>("ScrollSnap");
    TypeRegistry::Add<ScrollDirector, Component>("ScrollDirector");
    TypeRegistry::Add<ScrollSnapContext, Component>("ScrollSnapContext");
    TypeRegistry::Add<ScrollSnapContextSelector, Component>("ScrollSnapContextSelector");

    TypeRegistry::Add<Entity, Key>("Entity");
    TypeRegistry::AddEnum<PreferenceSaveData::ValueType>("PreferenceSaveData.ValueType",
                                                         {{"String", PreferenceSaveData::ValueType::String},
                                                          {"Int", PreferenceSaveData::ValueType::Int},
                                                          {"Float", PreferenceSaveData::ValueType::Float}});
    TypeRegistry::Add<PreferenceSaveData, Key>("PreferenceSaveData");
    TypeRegistry::AddRecord<DataDictionary::Information>("DataDictionary.Information");
    TypeRegistry::Add<DataDictionary, Key>("DataDictionary");

    TypeRegistry::Add<TemplateConnection, Entity>("TemplateConnection");
    TypeRegistry::Add<Tag, Engine::Asset>("Tag");
    TypeRegistry::Add<TagRunner, Component>("TagRunner");
    TypeRegistry::Add<Identification, Component>("Identification");
    TypeRegistry::Add<ContextIdentification, Identification>("ContextIdentification");
    TypeRegistry::Add<ContextBasic, Engine::Asset>("ContextBasic");
    TypeRegistry::Add<EntityFilter, Key>("EntityFilter");
    TypeRegistry::Add<ContextManager, StateKey>("ContextManager");
    TypeRegistry::Add<ContextEvents, Component>("ContextEvents");
    TypeRegistry::Add<ContextNameDisplay, BaseDisplaySetter<std::string>>("ContextNameDisplay");
    TypeRegistry::Add<NodeSelector, Component>("NodeSelector");
    TypeRegistry::Add<Initializer, Component>("Initializer");

    // The kinds of collection; the base of each item type is registered once, under its item.
    TypeRegistry::Add<Collection<Engine::Ref<Engine::SceneObject>>, Engine::Asset>("Collection<SceneObject>");
    TypeRegistry::Add<TemplateCollection, Collection<Engine::Ref<Engine::SceneObject>>>("TemplateCollection");
    TypeRegistry::AddRecord<TemplateRarity>("TemplateRarity");
    TypeRegistry::Add<TemplateRarityCollection, TemplateCollection>("TemplateRarityCollection");
    TypeRegistry::Add<Collection<std::string>, Engine::Asset>("Collection<string>");
    TypeRegistry::Add<StringCollection, Collection<std::string>>("StringCollection");
    TypeRegistry::Add<Collection<Engine::Ref<Engine::Texture2D>>, Engine::Asset>("Collection<Texture2D>");
    TypeRegistry::Add<TextureCollection, Collection<Engine::Ref<Engine::Texture2D>>>("TextureCollection");

    TypeRegistry::AddRecord<Target>("Target");
    TypeRegistry::Add<TargetablePoint, Component>("TargetablePoint");
    TypeRegistry::Add<Health, FastBehaviour>("Health");
    TypeRegistry::Add<Points, Engine::Asset>("Points");
    TypeRegistry::AddEnum<CheckType>("CheckType", {{"OVERLAP_SPHERE", CheckType::OVERLAP_SPHERE}});
    TypeRegistry::Add<Detector, Component>("Detector");
    TypeRegistry::Add<EntityDetector, Detector>("EntityDetector");
    TypeRegistry::Add<SpawnerSimple, Component>("SpawnerSimple");
    TypeRegistry::Add<RigidbodyExtension, Component>("RigidbodyExtension");
    TypeRegistry::AddRecord<SortingSetLayer>("SortingSetLayer");

    // No hook depends on another's order: each waits through the moments it needs.
    Engine::StartupHooks::Add("AssetManager.Initialize", [] { AssetManager::Initialize(); });
    Engine::StartupHooks::Add("Key.Run", [] { Key::Run(); });
    Engine::StartupHooks::Add("DisplayBehaviour.Initialize", [] { DisplayBehaviour::Initialize(); });
}

}  // namespace Ostrello
