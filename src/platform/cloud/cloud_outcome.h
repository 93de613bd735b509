#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Which part of the backend a failure comes from, which says how to read its code.
enum class CloudService : std::uint8_t { Transport, Auth, Functions, RemoteConfig, Analytics };

/// Why an authentication request failed.
enum class AuthError : std::int32_t {
    None = 0,
    ProviderAlreadyLinked,
    EmailAlreadyInUse,
    CredentialAlreadyInUse,
    InvalidCredential,
    UserNotFound,
    UserDisabled,
    UserTokenExpired,
    InvalidUserToken,
    NoSuchProvider,
    NoSignedInUser,
    OperationNotAllowed,
    TooManyRequests,
    InvalidApiKey,
    NetworkRequestFailed,
    Failure,  // any reason without a code of its own
};

/// The callable functions' status codes, numbered as the protocol numbers them.
enum class FunctionsError : std::int32_t {
    None = 0,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
};

/// "FAILED_PRECONDITION" and so on; "OK" for None.
std::string_view FunctionsStatusText(FunctionsError code);
/// The code of a status text, or nothing for an unknown one.
std::optional<FunctionsError> ParseFunctionsStatus(std::string_view text);

/// The authentication protocol's error text for a code ("EMAIL_EXISTS"); empty for None.
std::string_view AuthErrorProtocolText(AuthError code);
/// The code of an authentication error message, which may carry details after " : ".
AuthError ParseAuthErrorText(std::string_view message);

/// One reason a call failed.
struct CloudFailure {
    CloudService service = CloudService::Transport;
    std::int32_t code = 0;  // an AuthError or FunctionsError value, by service
    std::string message;
    std::string details;  // JSON text of the server's details, when it sent any

    static CloudFailure Auth(AuthError error, std::string text) {
        return {CloudService::Auth, static_cast<std::int32_t>(error), std::move(text), {}};
    }
    static CloudFailure Functions(FunctionsError error, std::string text) {
        return {CloudService::Functions, static_cast<std::int32_t>(error), std::move(text), {}};
    }
    AuthError AuthCode() const { return static_cast<AuthError>(code); }
    FunctionsError FunctionsCode() const { return static_cast<FunctionsError>(code); }
};

/// How an asynchronous backend call ended: with a value, cancelled, or failed with a failure and the
/// ordered list of the failures that led to it.
template <class T>
class CloudOutcome {
public:
    enum class Kind : std::uint8_t { Succeeded, Cancelled, Failed };

    static CloudOutcome Success(T value) {
        CloudOutcome outcome(Kind::Succeeded);
        outcome.value_ = std::move(value);
        return outcome;
    }
    static CloudOutcome Cancelled() { return CloudOutcome(Kind::Cancelled); }
    /// The failure is also the one inner failure.
    static CloudOutcome Failed(const CloudFailure& failure) {
        std::vector<CloudFailure> inner{failure};
        return Failed(failure, inner);
    }
    static CloudOutcome Failed(const CloudFailure& failure, const std::vector<CloudFailure>& inner) {
        CloudOutcome outcome(Kind::Failed);
        outcome.failure_ = failure;
        outcome.inner_ = inner;
        return outcome;
    }

    Kind GetKind() const { return kind_; }
    bool Succeeded() const { return kind_ == Kind::Succeeded; }
    bool IsCancelled() const { return kind_ == Kind::Cancelled; }
    bool IsFailed() const { return kind_ == Kind::Failed; }

    /// Throws std::logic_error unless the call succeeded.
    const T& Value() const {
        if (!value_) throw std::logic_error(IsCancelled() ? "the call was cancelled" : failure_.message);
        return *value_;
    }
    /// Empty unless the call failed.
    const CloudFailure& Failure() const { return failure_; }
    const std::vector<CloudFailure>& InnerFailures() const { return inner_; }

private:
    explicit CloudOutcome(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<T> value_;
    CloudFailure failure_;
    std::vector<CloudFailure> inner_;
};

/// Runs on the main thread, in a `CloudClient::Poll` after the call that started it.
template <class T>
using CloudCallback = std::function<void(const CloudOutcome<T>&)>;

/// A value for calls that answer nothing but their outcome.
struct CloudDone {};

}  // namespace Engine
