#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

/// A configuration value that does not read as the type asked for.
class CloudConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One configuration value as text, with where it came from, read as the type its user wants.
class CloudConfigValue {
public:
    enum class Source : std::uint8_t { Static, Default, Remote };

    CloudConfigValue() = default;
    CloudConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    /// The conversions throw `CloudConfigValueError` for a text that is not such a value.
    double DoubleValue() const;
    std::int64_t LongValue() const;
    /// "1", "true", "t", "yes", "y" and "on" are true; "0", "false", "f", "no", "n", "off" and the empty
    /// text are false, without regard to case.
    bool BooleanValue() const;
    Source GetSource() const { return source_; }

private:
    std::string text_;
    Source source_ = Source::Static;
};

/// The backend's configuration values for this app instance. A fetch keeps what the backend gives
/// (and reuses it for a while, as the hosted client does, without asking again); activation makes the
/// fetched values the ones read. Both are kept in the client's folder, so the last values apply from the
/// start of the next run, and a failed fetch still leaves something to activate.
class CloudRemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// How long fetched values are used before the backend is asked again.
    static constexpr std::int64_t MinimumFetchIntervalSeconds = 12 * 3600;
    static constexpr const char* FileName = "cloud_config.json";

    CloudRemoteConfig(CloudTransport& transport, const CloudEndpoints& endpoints, std::string appId,
                      std::string appInstanceId, double timeoutSeconds, const Clock& clock,
                      const std::filesystem::path& folder);

    /// The values of keys that the backend does not define.
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    /// Fetches the backend's values, or gives those fetched less than the interval ago, and keeps
    /// them for activation.
    void Fetch(CloudCallback<Values> onDone);
    /// Makes the last fetched values the active ones; true when that changed them.
    void Activate(CloudCallback<bool> onDone);
    /// The active value of `key`, else its default, else an empty static value.
    CloudConfigValue GetValue(std::string_view key) const;

private:
    void Keep(const Values& fetched);
    void Load();
    void Store() const;

    CloudTransport& transport_;
    const CloudEndpoints& endpoints_;
    std::string appId_;
    std::string appInstanceId_;
    double timeoutSeconds_;
    const Clock& clock_;
    std::filesystem::path file_;

    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;  // fetched and not yet activated
    std::int64_t fetchedAt_ = 0;     // Unix seconds of the last successful fetch; 0 for none
};

}  // namespace Engine
