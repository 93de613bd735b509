/*
 * Enters the backend's assets, components, enums and records in the type registry, each under a
 * text name, and adds one start-up hook. The second template argument of `Add` gives the base a
 * type is registered under: `Asset`, `Component` or, for the sign-in providers,
 * `SocialPlatformManager`. The records of the wire format are added by a separate call near the
 * end. The hook's lambda is only stored here; `FirebaseCloudFunction::Initialize` runs when the
 * start-up hooks do.
 */
#include "backend/registration.h"

#include "backend/compendium_entry_unlock_tracker.h"
#include "backend/data_conflict_display.h"
#include "backend/firebase_account_manager.h"
#include "backend/firebase_analytics_event_tracker.h"
#include "backend/firebase_analytics_screen_tracker.h"
#include "backend/firebase_cloud_function.h"
#include "backend/firebase_dynamic_link_listener.h"
#include "backend/firebase_leaderboard_data.h"
#include "backend/firebase_leaderboard_manager.h"
#include "backend/firebase_manager.h"
#include "backend/firebase_player_data_manager.h"
#include "backend/firebase_remote_config_manager.h"
#include "backend/platform_sign_in_managers.h"
#include "backend/remote_config_analytics_event.h"
#include "backend/reward_prompt_analytics_event.h"
#include "backend/social_platform_initializer.h"
#include "backend/wire_records.h"
#include "engine/object/type_registry.h"
#include "engine/startup_hooks.h"

namespace Ostrello {

void RegisterBackendTypes() {
    using Engine::Asset;
    using Engine::Component;
    using Engine::TypeRegistry;
    using LoginType = SocialPlatformManager::LoginType;

    TypeRegistry::Add<FirebaseManager, Asset>("FirebaseManager");
    TypeRegistry::Add<FirebaseCloudFunction, Asset>("FirebaseCloudFunction");
    TypeRegistry::Add<FirebaseAccountManager, Asset>("FirebaseAccountManager");
    TypeRegistry::Add<FirebasePlayerDataManager, Asset>("FirebasePlayerDataManager");
    TypeRegistry::Add<FirebaseLeaderboardManager, Asset>("FirebaseLeaderboardManager");
    TypeRegistry::Add<FirebaseLeaderboardData, Asset>("FirebaseLeaderboardData");
    TypeRegistry::Add<FirebaseRemoteConfigManager, Asset>("FirebaseRemoteConfigManager");
    // The leading `::` is needed because this type lives in the global namespace, as does
    // `CompendiumEntryUnlockTracker` below.
    TypeRegistry::Add<::DataConflictDisplay, Component>("DataConflictDisplay");
    TypeRegistry::Add<FirebaseDynamicLinkListener, Component>("FirebaseDynamicLinkListener");

    // These texts are the same three that `SocialPlatformManager::Login(const std::string&)`
    // compares against; a mode added or renamed in one place must follow in the other.
    TypeRegistry::AddEnum<LoginType>("LoginType", {{"Login", LoginType::Login},
                                                   {"FirebaseLogin", LoginType::FirebaseLogin},
                                                   {"FirebaseLink", LoginType::FirebaseLink}});
    // The shared events and methods, such as `onLogin` and `Toggle`, are described on this type
    // alone. The three providers below name it as their base and describe just what they add,
    // which for Game Center is nothing.
    TypeRegistry::Add<SocialPlatformManager, Asset>("SocialPlatformManager");
    TypeRegistry::Add<FacebookManager, SocialPlatformManager>("FacebookManager");
    TypeRegistry::Add<GoogleSignInManager, SocialPlatformManager>("GoogleSignInManager");
    TypeRegistry::Add<GameCenterManager, SocialPlatformManager>("GameCenterManager");
    TypeRegistry::Add<SocialPlatformInitializer, Component>("SocialPlatformInitializer");

    using ValueType = AnalyticsTrackableParameter::ValueType;
    // The registered name carries the outer type's name, as the enum is nested in
    // `AnalyticsTrackableParameter`.
    TypeRegistry::AddEnum<ValueType>(
        "AnalyticsTrackableParameter.ValueType",
        {{"String", ValueType::String}, {"Int", ValueType::Int}, {"Float", ValueType::Float}});
    // A plain record, neither asset nor component, so it goes through `AddRecord` and has no base.
    TypeRegistry::AddRecord<AnalyticsTrackableParameter>("AnalyticsTrackableParameter");
    TypeRegistry::Add<FirebaseAnalyticsEventTracker, Component>("FirebaseAnalyticsEventTracker");
    TypeRegistry::Add<FirebaseAnalyticsScreenTracker, Component>("FirebaseAnalyticsScreenTracker");
    TypeRegistry::Add<RewardPromptAnalyticsEvent, Component>("RewardPromptAnalyticsEvent");
    TypeRegistry::Add<RemoteConfigAnalyticsEvent, Component>("RemoteConfigAnalyticsEvent");
    TypeRegistry::Add<::CompendiumEntryUnlockTracker, Component>("CompendiumEntryUnlockTracker");

    RegisterWireRecords();

    // "app_start" follows every sign-in once the content has loaded.
    Engine::StartupHooks::Add("FirebaseCloudFunction.Initialize",
                              [] { FirebaseCloudFunction::Initialize(); });
}

}  // namespace Ostrello
