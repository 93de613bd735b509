#include "platform/cloud/cloud_remote_config.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/cloud/json_depth.h"
#include "platform/file_io.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxAnswerBytes = std::size_t{1} << 20;

CloudOutcome<CloudRemoteConfig::Values> Failed(std::string message) {
    return CloudOutcome<CloudRemoteConfig::Values>::Failed(
        {CloudService::RemoteConfig, 0, std::move(message), {}});
}

std::optional<CloudRemoteConfig::Values> ReadValues(const Json& entries) {
    if (!entries.is_object()) return std::nullopt;
    CloudRemoteConfig::Values values;
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string()) values.emplace(key, value.get<std::string>());
    }
    return values;
}

CloudOutcome<CloudRemoteConfig::Values> Decode(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Failed(response.status > 0 ? "the configuration fetch failed with HTTP status " +
                                                std::to_string(response.status)
                                          : "the configuration service cannot be reached");
    }
    if (JsonNestingDepth(response.body) > MaxCloudJsonDepth)
        return Failed("the configuration is not understood");
    Json answer = Json::parse(response.body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return Failed("the configuration is not understood");
    auto entries = answer.find("entries");
    return CloudOutcome<CloudRemoteConfig::Values>::Success(
        entries == answer.end() ? CloudRemoteConfig::Values{}
                                : ReadValues(*entries).value_or(CloudRemoteConfig::Values{}));
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

[[noreturn]] void NotA(std::string_view kind, const std::string& text) {
    throw CloudConfigValueError("The configuration value \"" + text + "\" is not " + std::string(kind));
}

std::int64_t SecondsOf(const Clock& clock) { return clock.UtcNow().ticks / TimeSpan::TicksPerSecond; }

}  // namespace

double CloudConfigValue::DoubleValue() const {
    std::string_view text = Trimmed(text_);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) NotA("a number", text_);
    return value;
}

std::int64_t CloudConfigValue::LongValue() const {
    std::string_view text = Trimmed(text_);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        NotA("a whole number", text_);
    return value;
}

bool CloudConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> falsehoods{"0", "false", "f", "no", "n", "off", ""};
    std::string lowered = Lowered(text_);
    if (std::find(truths.begin(), truths.end(), lowered) != truths.end()) return true;
    if (std::find(falsehoods.begin(), falsehoods.end(), lowered) != falsehoods.end()) return false;
    NotA("true or false", text_);
}

CloudRemoteConfig::CloudRemoteConfig(CloudTransport& transport, const CloudEndpoints& endpoints,
                                     std::string appId, std::string appInstanceId, double timeoutSeconds,
                                     const Clock& clock, const std::filesystem::path& folder)
    : transport_(transport),
      endpoints_(endpoints),
      appId_(std::move(appId)),
      appInstanceId_(std::move(appInstanceId)),
      timeoutSeconds_(timeoutSeconds),
      clock_(clock),
      file_(folder / FileName) {
    Load();
}

void CloudRemoteConfig::Fetch(CloudCallback<Values> onDone) {
    std::int64_t now = SecondsOf(clock_);
    if (fetchedAt_ != 0 && now >= fetchedAt_ && now - fetchedAt_ < MinimumFetchIntervalSeconds) {
        Values recent = fetched_ ? *fetched_ : active_;
        transport_.Later([onDone = std::move(onDone), recent = std::move(recent)] {
            if (onDone) onDone(CloudOutcome<Values>::Success(recent));
        });
        return;
    }
    if (endpoints_.remoteConfig.empty()) {
        transport_.Later([onDone = std::move(onDone)] {
            if (onDone) onDone(Failed("no project is set, so there is no configuration to fetch"));
        });
        return;
    }
    Json body{{"appInstanceId", appInstanceId_}, {"appId", appId_}, {"languageCode", "en-US"}};
    HttpRequest request{.method = HttpMethod::Post,
                        .address = endpoints_.remoteConfig + endpoints_.keyQuery,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = body.dump(),
                        .connectTimeoutSeconds = std::min(10.0, timeoutSeconds_),
                        .timeoutSeconds = timeoutSeconds_,
                        .maxResponseBytes = MaxAnswerBytes};
    // The transport runs no callback after the client has gone, so `this` outlives the answer.
    transport_.Send(std::move(request), [this, onDone = std::move(onDone)](const HttpResponse& response) {
        CloudOutcome<Values> outcome = Decode(response);
        if (outcome.Succeeded()) Keep(outcome.Value());
        if (onDone) onDone(outcome);
    });
}

void CloudRemoteConfig::Activate(CloudCallback<bool> onDone) {
    bool changed = false;
    if (fetched_) {
        changed = *fetched_ != active_;
        active_ = std::move(*fetched_);
        fetched_.reset();
        Store();
    }
    transport_.Later([onDone = std::move(onDone), changed] {
        if (onDone) onDone(CloudOutcome<bool>::Success(changed));
    });
}

CloudConfigValue CloudRemoteConfig::GetValue(std::string_view key) const {
    if (auto found = active_.find(key); found != active_.end())
        return {found->second, CloudConfigValue::Source::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, CloudConfigValue::Source::Default};
    return {};
}

void CloudRemoteConfig::Keep(const Values& fetched) {
    fetched_ = fetched;
    fetchedAt_ = SecondsOf(clock_);
    Store();
}

void CloudRemoteConfig::Load() {
    FileResult read = ReadFile(file_);
    if (!read.Ok()) return;  // none kept yet
    Json kept =
        read.contents.size() <= MaxAnswerBytes * 2 && JsonNestingDepth(read.contents) <= MaxCloudJsonDepth
            ? Json::parse(read.contents, nullptr, false)
            : Json();
    if (!kept.is_object()) {
        Log::Warning("The kept configuration values cannot be read; the defaults apply until a fetch");
        return;
    }
    active_ = ReadValues(kept.value("active", Json::object())).value_or(Values{});
    if (auto fetched = kept.find("fetched"); fetched != kept.end()) fetched_ = ReadValues(*fetched);
    if (auto at = kept.find("fetchedAt"); at != kept.end() && at->is_number_integer())
        fetchedAt_ = at->get<std::int64_t>();
}

void CloudRemoteConfig::Store() const {
    Json kept{{"fetchedAt", fetchedAt_}, {"active", active_}};
    if (fetched_) kept["fetched"] = *fetched_;
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (FileResult written = ReplaceFile(file_, kept.dump(), 0600); !written.Ok())
        Log::Warning("The configuration values were not kept: {}", written.error);
}

}  // namespace Engine
