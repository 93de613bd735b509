/*
 * Turns a function name and JSON text into an authorized POST, and the HTTP answer into a result
 * or a coded failure. `Call` checks its input, records the call in `live_` and asks `CloudAuth`
 * for a token; `Send` then posts the body, and `Decode` reads the answer for `Finish`. An entry in
 * `live_` means the callback is still owed, and whichever of `Finish` and `Cancel` removes it
 * takes the callback along. Calls refused before that entry exists are answered through
 * `FailLater`.
 */
#include "platform/cloud/cloud_functions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/cloud/json_depth.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Measures the nesting before parsing, so text that is too deep never reaches the parser. The
// `false` turns exceptions off: bad JSON comes back as a discarded value, and both cases end as an
// empty optional.
std::optional<Json> ParseBounded(std::string_view text) {
    if (JsonNestingDepth(text) > MaxCloudJsonDepth) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// A name goes into the address's path, so it may not carry a separator or an escape.
bool IsFunctionName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

CloudOutcome<std::string> Failed(FunctionsError code, std::string message, std::string details = {}) {
    CloudFailure failure = CloudFailure::Functions(code, std::move(message));
    failure.details = std::move(details);
    return CloudOutcome<std::string>::Failed(failure);
}

CloudOutcome<std::string> Decode(const HttpResponse& response) {
    // Status 0 means no HTTP answer came, so the transport's error text picks the code. An unknown
    // text counts as `Unavailable`.
    if (response.status == 0) {
        if (response.error == "timed out")
            return Failed(FunctionsError::DeadlineExceeded, "the call timed out");
        if (response.error == "too large")
            return Failed(FunctionsError::ResourceExhausted, "the answer is too large");
        return Failed(FunctionsError::Unavailable, "the backend cannot be reached");
    }
    if (response.error == "too large")
        return Failed(FunctionsError::ResourceExhausted, "the answer is too large");
    // Only a status below 400 ends here. A broken 503 goes on, since its status still tells what
    // failed even if its body cannot be read.
    if (response.status < 400 && !response.error.empty()) {
        return Failed(FunctionsError::Unavailable, "the answer was cut off");
    }
    std::optional<Json> answer = ParseBounded(response.body);
    if (answer && answer->is_object()) {
        // An error record is read before the HTTP status, so it can fail even a 200. Its own
        // `status` text outranks the HTTP one: a 503 whose text is not recognised becomes
        // `Internal`, not `Unavailable`.
        if (auto error = answer->find("error"); error != answer->end() && error->is_object()) {
            FunctionsError code = FunctionsErrorOfHttpStatus(response.status);
            if (auto status = error->find("status"); status != error->end() && status->is_string()) {
                code = ParseFunctionsStatus(status->get<std::string>()).value_or(FunctionsError::Internal);
            }
            std::string message = FunctionsStatusText(code).data();
            if (auto text = error->find("message"); text != error->end() && text->is_string())
                message = *text;
            std::string details;
            if (auto found = error->find("details"); found != error->end()) details = found->dump();
            // The code stays `None` when, say, a 200 carries an error object without a `status`
            // text; decoding then goes on to the result.
            if (code != FunctionsError::None) return Failed(code, std::move(message), std::move(details));
        }
    }
    if (response.status != 200) {
        FunctionsError code = FunctionsErrorOfHttpStatus(response.status);
        return Failed(code, std::string(FunctionsStatusText(code)));
    }
    if (!answer || !answer->is_object())
        return Failed(FunctionsError::Internal, "Response is not valid JSON object.");
    // `result` wins when both keys are present. The value is dumped as JSON, so a string keeps its
    // quotes and a null result is a success with the text `null`.
    auto result = answer->find("result");
    if (result == answer->end()) result = answer->find("data");
    if (result == answer->end()) return Failed(FunctionsError::Internal, "Response is missing data field.");
    return CloudOutcome<std::string>::Success(result->dump());
}

}  // namespace

FunctionsError FunctionsErrorOfHttpStatus(int status) {
    if (status >= 200 && status < 300) return FunctionsError::None;
    switch (status) {
        case 0:
            return FunctionsError::Internal;
        case 400:
            return FunctionsError::InvalidArgument;
        case 401:
            return FunctionsError::Unauthenticated;
        case 403:
            return FunctionsError::PermissionDenied;
        case 404:
            return FunctionsError::NotFound;
        case 409:
            return FunctionsError::Aborted;
        case 429:
            return FunctionsError::ResourceExhausted;
        case 499:
            return FunctionsError::Cancelled;
        case 500:
            return FunctionsError::Internal;
        case 501:
            return FunctionsError::Unimplemented;
        case 503:
            return FunctionsError::Unavailable;
        case 504:
            return FunctionsError::DeadlineExceeded;
        default:
            return FunctionsError::Unknown;
    }
}

CloudFunctions::CloudFunctions(CloudTransport& transport, CloudAuth& auth, const CloudEndpoints& endpoints,
                               Options options)
    : transport_(transport), auth_(auth), endpoints_(endpoints), options_(options) {}

// Delays the callback to a later poll, so `Call` has returned its id before the caller hears of
// the failure.
void CloudFunctions::FailLater(CloudCallback<std::string> onDone, FunctionsError code, std::string message) {
    transport_.Later([onDone = std::move(onDone), code, message = std::move(message)] {
        if (onDone) onDone(Failed(code, message));
    });
}

CloudCallId CloudFunctions::Call(std::string_view name, std::string_view dataJson,
                                 CloudCallback<std::string> onDone) {
    CloudCallId id = nextId_++;
    if (!IsFunctionName(name)) {
        FailLater(std::move(onDone), FunctionsError::InvalidArgument, "not a function name");
        return id;
    }
    if (endpoints_.functions.empty()) {
        FailLater(std::move(onDone), FunctionsError::FailedPrecondition, "no functions address is set");
        return id;
    }
    std::string address = endpoints_.functions + "/" + std::string(name);
    if (std::string problem = CheckCloudAddress(address); !problem.empty()) {
        FailLater(std::move(onDone), FunctionsError::FailedPrecondition, problem);
        return id;
    }
    std::optional<Json> data = ParseBounded(dataJson);
    if (!data) {
        FailLater(std::move(onDone), FunctionsError::InvalidArgument, "the call's data is not JSON");
        return id;
    }
    if (!auth_.IsSignedIn()) {
        FailLater(std::move(onDone), FunctionsError::Unauthenticated, "no user is signed in");
        return id;
    }
    // Recorded before the token is asked for, because the callback below drops a call that it
    // cannot find here. The request id is 0 until `Send` fills it in.
    live_[id] = {0, std::move(onDone)};
    std::string body = Json{{"data", std::move(*data)}}.dump();
    auth_.WithIdToken(
        [this, id, address, body = std::move(body)](const CloudOutcome<std::string>& token) mutable {
            if (!live_.contains(id)) return;  // cancelled while the token was refreshed
            if (!token.Succeeded()) {
                Finish(id, token.IsCancelled()
                               ? CloudOutcome<std::string>::Cancelled()
                               : Failed(FunctionsError::Unauthenticated, token.Failure().message));
                return;
            }
            Send(id, address, std::move(body), token.Value());
        });
    return id;
}

void CloudFunctions::Send(CloudCallId id, const std::string& address, std::string body,
                          const std::string& token) {
    // Connecting gets at most 10 seconds and never more than the whole call: a limit of 30 gives
    // 10, a limit of 5 gives 5.
    HttpRequest request{
        .method = HttpMethod::Post,
        .address = address,
        .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}},
        .body = std::move(body),
        .connectTimeoutSeconds = std::min(10.0, options_.timeoutSeconds),
        .timeoutSeconds = options_.timeoutSeconds,
        .maxResponseBytes = options_.maxAnswerBytes};
    // Expects the entry to exist, as `Call` has just checked; indexing a missing id would create
    // an entry without a callback.
    live_[id].request = transport_.Send(
        std::move(request), [this, id](const HttpResponse& response) { Finish(id, Decode(response)); });
}

void CloudFunctions::Finish(CloudCallId id, const CloudOutcome<std::string>& outcome) {
    auto found = live_.find(id);
    if (found == live_.end()) return;
    // The callback is moved out and the entry erased before it runs, so it may start or cancel
    // other calls, and a second end of this call finds nothing.
    CloudCallback<std::string> onDone = std::move(found->second.onDone);
    live_.erase(found);
    if (onDone) onDone(outcome);
}

void CloudFunctions::Cancel(CloudCallId id) {
    auto found = live_.find(id);
    if (found == live_.end()) return;
    // With request 0 there is nothing to stop in the transport; erasing the entry is enough, as
    // the token callback then finds no call and sends nothing.
    if (found->second.request != 0) transport_.Cancel(found->second.request);
    CloudCallback<std::string> onDone = std::move(found->second.onDone);
    live_.erase(found);
    transport_.Later([onDone = std::move(onDone)] {
        if (onDone) onDone(CloudOutcome<std::string>::Cancelled());
    });
}

}  // namespace Engine
