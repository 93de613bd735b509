#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

using CloudCallId = std::uint64_t;

/// Calls the backend's callable functions: POST {"data": ...} with the signed-in user's token to the
/// function's address, answered by {"result": ...} or {"error": ...}. Data and results are JSON text.
class CloudFunctions {
public:
    struct Options {
        double timeoutSeconds = 30;
        std::size_t maxAnswerBytes = std::size_t{4} << 20;
    };

    CloudFunctions(CloudTransport& transport, CloudAuth& auth, const CloudEndpoints& endpoints,
                   Options options);

    /// Calls `name` with `dataJson`; `onDone` gets the "result" value as JSON text, or the failure
    /// with the Functions code the server or the transport gave.
    CloudCallId Call(std::string_view name, std::string_view dataJson, CloudCallback<std::string> onDone);
    /// Ends the call; its callback hears it was cancelled in the next poll.
    void Cancel(CloudCallId id);

private:
    struct Live {
        HttpRequestId request = 0;  // 0 while waiting for a token
        CloudCallback<std::string> onDone;
    };

    void Send(CloudCallId id, const std::string& address, std::string body, const std::string& token);
    void Finish(CloudCallId id, const CloudOutcome<std::string>& outcome);
    void FailLater(CloudCallback<std::string> onDone, FunctionsError code, std::string message);

    CloudTransport& transport_;
    CloudAuth& auth_;
    const CloudEndpoints& endpoints_;
    Options options_;
    CloudCallId nextId_ = 1;
    std::unordered_map<CloudCallId, Live> live_;
};

/// The Functions code for an HTTP status without a readable error record.
FunctionsError FunctionsErrorOfHttpStatus(int status);

}  // namespace Engine
