#include "platform/cloud/cloud_outcome.h"

#include <array>

namespace Engine {
namespace {

// In the order of FunctionsError.
constexpr std::array<std::string_view, 17> StatusTexts = {
    "OK",        "CANCELLED",      "UNKNOWN",           "INVALID_ARGUMENT",   "DEADLINE_EXCEEDED",
    "NOT_FOUND", "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION",
    "ABORTED",   "OUT_OF_RANGE",   "UNIMPLEMENTED",     "INTERNAL",           "UNAVAILABLE",
    "DATA_LOSS", "UNAUTHENTICATED"};

struct AuthText {
    AuthError code;
    std::string_view text;
};
// The first text of a code is the one the local backend writes.
constexpr std::array<AuthText, 19> AuthTexts = {{
    {AuthError::ProviderAlreadyLinked, "PROVIDER_ALREADY_LINKED"},
    {AuthError::EmailAlreadyInUse, "EMAIL_EXISTS"},
    {AuthError::CredentialAlreadyInUse, "FEDERATED_USER_ID_ALREADY_LINKED"},
    {AuthError::CredentialAlreadyInUse, "CREDENTIAL_ALREADY_IN_USE"},
    {AuthError::InvalidCredential, "INVALID_IDP_RESPONSE"},
    {AuthError::InvalidCredential, "INVALID_CREDENTIAL"},
    {AuthError::UserNotFound, "USER_NOT_FOUND"},
    {AuthError::UserDisabled, "USER_DISABLED"},
    {AuthError::UserTokenExpired, "TOKEN_EXPIRED"},
    {AuthError::UserTokenExpired, "CREDENTIAL_TOO_OLD_LOGIN_AGAIN"},
    {AuthError::InvalidUserToken, "INVALID_ID_TOKEN"},
    {AuthError::InvalidUserToken, "INVALID_REFRESH_TOKEN"},
    {AuthError::InvalidUserToken, "MISSING_ID_TOKEN"},
    {AuthError::NoSuchProvider, "NO_SUCH_PROVIDER"},
    {AuthError::OperationNotAllowed, "OPERATION_NOT_ALLOWED"},
    {AuthError::OperationNotAllowed, "ADMIN_ONLY_OPERATION"},
    {AuthError::TooManyRequests, "TOO_MANY_ATTEMPTS_TRY_LATER"},
    {AuthError::InvalidApiKey, "INVALID_API_KEY"},
    {AuthError::InvalidApiKey, "API key not valid"},
}};

}  // namespace

std::string_view AuthErrorProtocolText(AuthError code) {
    for (const AuthText& entry : AuthTexts) {
        if (entry.code == code) return entry.text;
    }
    return code == AuthError::None ? std::string_view() : "INTERNAL_ERROR";
}

AuthError ParseAuthErrorText(std::string_view message) {
    for (const AuthText& entry : AuthTexts) {
        if (!message.starts_with(entry.text)) continue;
        std::string_view rest = message.substr(entry.text.size());
        if (rest.empty() || rest.front() == ' ' || rest.front() == ':' || rest.front() == '.')
            return entry.code;
    }
    return AuthError::Failure;
}

std::string_view FunctionsStatusText(FunctionsError code) {
    auto index = static_cast<std::size_t>(code);
    return index < StatusTexts.size() ? StatusTexts[index] : "UNKNOWN";
}

std::optional<FunctionsError> ParseFunctionsStatus(std::string_view text) {
    for (std::size_t i = 0; i < StatusTexts.size(); ++i) {
        if (StatusTexts[i] == text) return static_cast<FunctionsError>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
