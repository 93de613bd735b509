/*
 * Signs a player in to the backend over HTTP, keeps the session in a file and hands out an ID
 * token that is refreshed shortly before it ends. Signing in and linking meet in Authenticate,
 * which takes over the user and session, stores them and leaves the profile to Lookup. Operations
 * on a signed-in user get their token from WithIdToken first. generation_ rises on sign-out and
 * when another user id signs in, so a callback can compare it with the value it started with and
 * see that its user is gone.
 */
#include "platform/cloud/cloud_auth.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/cloud/json_depth.h"
#include "platform/file_io.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Stored format of the session file; a file of another version is ignored and the player signs in again.
constexpr int SessionFileVersion = 1;
// A token this close to its end is refreshed first, so that it does not expire on the way.
constexpr double ExpiryMarginSeconds = 60;
// 1 MiB, the most that is accepted of an answer's body.
constexpr std::size_t MaxAnswerBytes = std::size_t{1} << 20;

// Percent-encodes a value for a form body: "a+b" becomes "a%2Bb", while a bare plus would be read
// as a space. The text is allocated by curl and has to be released with curl_free; a null result
// becomes an empty string.
std::string Escape(std::string_view text) {
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

// The nesting depth is measured on the raw text, so an answer that is too deep is refused before
// it is parsed. Parsing runs without exceptions and marks bad text as discarded. Arrays and plain
// values are refused too, so callers can look members up by name.
std::optional<Json> ParseObject(std::string_view text) {
    if (JsonNestingDepth(text) > MaxCloudJsonDepth) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

// A missing member and one of another type both give an empty string, so callers need only one
// test.
std::string TextOf(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "3600" as the protocol sends it, or a number.
double SecondsOf(const Json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) return 0;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) {
        // stod throws on text that does not start with a number or is out of range. The 0 returned
        // then puts the expiry at the present moment, so the next request for a token refreshes
        // it.
        try {
            return std::stod(found->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// Moves a failure or cancellation to an outcome of another value type. It must not be given a
// success, whose value it would not carry over.
template <class T>
CloudOutcome<T> Carry(const CloudOutcome<std::string>& failed) {
    if (failed.IsCancelled()) return CloudOutcome<T>::Cancelled();
    return CloudOutcome<T>::Failed(failed.Failure(), failed.InnerFailures());
}

}  // namespace

CloudCredential CloudCredential::Facebook(std::string accessToken) {
    CloudCredential credential;
    credential.providerId_ = FacebookProviderId;
    credential.token_ = std::move(accessToken);
    return credential;
}

CloudCredential CloudCredential::Google(std::string idToken, std::string authCode) {
    CloudCredential credential;
    credential.providerId_ = GoogleProviderId;
    credential.token_ = std::move(idToken);
    credential.authCode_ = std::move(authCode);
    return credential;
}

CloudCredential CloudCredential::GameCenter(GameCenterProof proof) {
    CloudCredential credential;
    credential.providerId_ = GameCenterProviderId;
    credential.proof_ = std::move(proof);
    return credential;
}

// Builds the form text that goes as one string inside the JSON request. A Google credential with
// both parts gives "id_token=...&code=...&providerId=..."; with an empty ID token only the code is
// sent. Game Center credentials do not come through here, as the callers branch on IsGameCenter
// first.
std::string CloudCredential::PostBody() const {
    std::string body;
    if (providerId_ == FacebookProviderId) {
        body = "access_token=" + Escape(token_);
    } else if (!token_.empty()) {
        body = "id_token=" + Escape(token_);
        if (!authCode_.empty()) body += "&code=" + Escape(authCode_);
    } else {
        body = "code=" + Escape(authCode_);
    }
    return body + "&providerId=" + Escape(providerId_);
}

CloudAuth::CloudAuth(CloudTransport& transport, const CloudEndpoints& endpoints, const Clock& clock,
                     const std::filesystem::path& folder, double timeoutSeconds)
    : transport_(transport),
      endpoints_(endpoints),
      clock_(clock),
      file_(folder / SessionFileName),
      timeoutSeconds_(timeoutSeconds) {
    // Restores the stored session during construction, so a returning player is signed in before
    // any request is made.
    Load();
}

// Sends one request and reduces the answer to the body text or an authentication failure. A bad
// address is reported through Later instead of calling onReply from inside this function.
void CloudAuth::Post(const std::string& address, std::string body, bool form, const Reply& onReply) {
    if (std::string problem = CheckCloudAddress(address, true); !problem.empty()) {
        transport_.Later([onReply, problem] {
            onReply(CloudOutcome<std::string>::Failed(
                CloudFailure::Auth(AuthError::NetworkRequestFailed, problem)));
        });
        return;
    }
    // The key query is appended only here, so the address used in messages is taken from the part
    // before it. The connection may take 10 seconds at most, or less if the whole timeout is
    // shorter: a timeout of 5 gives 5 for both.
    HttpRequest request{
        .method = HttpMethod::Post,
        .address = address + endpoints_.keyQuery,
        .headers = {{"Content-Type", form ? "application/x-www-form-urlencoded" : "application/json"}},
        .body = std::move(body),
        .connectTimeoutSeconds = std::min(10.0, timeoutSeconds_),
        .timeoutSeconds = timeoutSeconds_,
        .maxResponseBytes = MaxAnswerBytes};
    std::string shown(WithoutQuery(address));
    transport_.Send(std::move(request), [onReply, shown](const HttpResponse& response) {
        if (response.Succeeded()) {
            onReply(CloudOutcome<std::string>::Success(response.body));
            return;
        }
        std::optional<Json> answer = ParseObject(response.body);
        // Indexing a missing member of a mutable JSON object adds a null, so an answer without
        // "error" fails the is_object test and goes on to the general case below.
        if (response.status >= 400 && answer && (*answer)["error"].is_object()) {
            std::string message = TextOf((*answer)["error"], "message");
            onReply(
                CloudOutcome<std::string>::Failed(CloudFailure::Auth(ParseAuthErrorText(message), message)));
            return;
        }
        // The transport's text may hold the address, whose query may hold the key.
        std::string error = response.error;
        if (auto at = error.find("://"); at != std::string::npos && response.status == 0) {
            error = "cannot reach " + shown;
        }
        // An error status without a readable error object, such as 502 with an HTML page, is a
        // Failure. With a status below 400, such as 0 when no answer came, it counts as a network
        // failure.
        onReply(CloudOutcome<std::string>::Failed(CloudFailure::Auth(
            response.status >= 400 ? AuthError::Failure : AuthError::NetworkRequestFailed, error)));
    });
}

// Reports an error found before any request was made. Going through Later keeps the callback out
// of the caller's own call, and an empty callback is allowed.
void CloudAuth::FailLater(AuthError error, std::string message, CloudCallback<CloudUser> onDone) {
    transport_.Later([onDone = std::move(onDone), error, message = std::move(message)] {
        if (onDone) onDone(CloudOutcome<CloudUser>::Failed(CloudFailure::Auth(error, message)));
    });
}

void CloudAuth::SignInAnonymously(CloudCallback<CloudUser> onDone) {
    Authenticate("signUp", Json{{"returnSecureToken", true}}.dump(), std::move(onDone));
}

// Game Center has a method of its own that takes the proof's fields directly. The other providers
// share one method and differ only in the text of postBody.
void CloudAuth::SignInWithCredential(const CloudCredential& credential, CloudCallback<CloudUser> onDone) {
    if (credential.IsGameCenter()) {
        const GameCenterProof& proof = credential.Proof();
        Json body{{"playerId", proof.playerId},   {"publicKeyUrl", proof.publicKeyUrl},
                  {"signature", proof.signature}, {"salt", proof.salt},
                  {"timestamp", proof.timestamp}, {"displayName", proof.displayName}};
        Authenticate("signInWithGameCenter", body.dump(), std::move(onDone));
        return;
    }
    Json body{{"postBody", credential.PostBody()},
              {"requestUri", "http://localhost"},
              {"returnIdpCredential", true},
              {"returnSecureToken", true}};
    Authenticate("signInWithIdp", body.dump(), std::move(onDone));
}

// Sends the same request as a sign-in with this credential, plus the current user's ID token,
// which ties the credential to that user.
void CloudAuth::LinkWithCredential(const CloudCredential& credential, CloudCallback<CloudUser> onDone) {
    if (!user_) {
        FailLater(AuthError::NoSignedInUser, "no user is signed in", std::move(onDone));
        return;
    }
    // Getting the token may take a refresh, during which the player can sign out or change. The
    // number remembered here lets the callback cancel instead of linking the credential to someone
    // else.
    std::uint64_t generation = generation_;
    WithIdToken([this, credential, onDone, generation](const CloudOutcome<std::string>& token) {
        if (!token.Succeeded()) {
            if (onDone) onDone(Carry<CloudUser>(token));
            return;
        }
        if (generation != generation_) {
            if (onDone) onDone(CloudOutcome<CloudUser>::Cancelled());
            return;
        }
        Json body;
        std::string method = "signInWithIdp";
        if (credential.IsGameCenter()) {
            const GameCenterProof& proof = credential.Proof();
            method = "signInWithGameCenter";
            body = Json{{"playerId", proof.playerId},   {"publicKeyUrl", proof.publicKeyUrl},
                        {"signature", proof.signature}, {"salt", proof.salt},
                        {"timestamp", proof.timestamp}, {"displayName", proof.displayName}};
        } else {
            body = Json{{"postBody", credential.PostBody()},
                        {"requestUri", "http://localhost"},
                        {"returnIdpCredential", true},
                        {"returnSecureToken", true}};
        }
        body["idToken"] = token.Value();
        Authenticate(method, body.dump(), onDone);
    });
}

// The common end of signing in and linking. On a usable answer it replaces the user and session,
// writes them to the file and asks Lookup for the profile, which then calls onDone. The failures
// before that point leave the current user and session as they were.
void CloudAuth::Authenticate(const std::string& method, std::string body, CloudCallback<CloudUser> onDone) {
    Post(endpoints_.auth + method, std::move(body), false,
         [this, onDone = std::move(onDone)](const CloudOutcome<std::string>& reply) {
             if (!reply.Succeeded()) {
                 if (onDone) onDone(Carry<CloudUser>(reply));
                 return;
             }
             std::optional<Json> answer = ParseObject(reply.Value());
             // A linking conflict may also come as a successful answer that says so.
             if (answer && answer->contains("errorMessage")) {
                 std::string message = TextOf(*answer, "errorMessage");
                 if (onDone)
                     onDone(CloudOutcome<CloudUser>::Failed(
                         CloudFailure::Auth(ParseAuthErrorText(message), message)));
                 return;
             }
             // The ID token and user id are indispensable. The other members may be missing: a
             // missing lifetime counts as 0, so the token is refreshed at its next use.
             if (!answer || TextOf(*answer, "idToken").empty() || TextOf(*answer, "localId").empty()) {
                 if (onDone)
                     onDone(CloudOutcome<CloudUser>::Failed(
                         CloudFailure::Auth(AuthError::Failure, "the sign-in answer is not understood")));
                 return;
             }
             std::string id = TextOf(*answer, "localId");
             // Linking normally returns the same user id, and then the generation stays, so other
             // operations under way for that user are not cancelled.
             if (!user_ || user_->id != id) ++generation_;
             user_ = CloudUser{.id = id, .displayName = TextOf(*answer, "displayName"), .providers = {}};
             session_ = {.idToken = TextOf(*answer, "idToken"),
                         .refreshToken = TextOf(*answer, "refreshToken"),
                         .expiresAt = clock_.UtcNow().AddSeconds(SecondsOf(*answer, "expiresIn"))};
             // Stored before the lookup, so the session outlasts a lookup that fails. In that case
             // onDone gets the failure while the user stays signed in.
             Store();
             Lookup(generation_, onDone);
         });
}

// Fetches the display name and linked providers for the current session. The generation is the one
// the calling operation began with; if it no longer matches when the answer arrives, the answer is
// discarded and the outcome is Cancelled.
void CloudAuth::Lookup(std::uint64_t generation, const CloudCallback<CloudUser>& onDone) {
    Json body{{"idToken", session_.idToken}};
    Post(endpoints_.auth + "lookup", body.dump(), false,
         [this, generation, onDone](const CloudOutcome<std::string>& reply) {
             if (generation != generation_ || !user_) {
                 if (onDone) onDone(CloudOutcome<CloudUser>::Cancelled());
                 return;
             }
             if (!reply.Succeeded()) {
                 if (onDone) onDone(Carry<CloudUser>(reply));
                 return;
             }
             std::optional<Json> answer = ParseObject(reply.Value());
             // The tests run from left to right, so the first element is touched only once "users"
             // is known to be a non-empty array. An answer that fails them changes nothing, and
             // onDone still succeeds with the user as already known.
             if (answer && (*answer)["users"].is_array() && !(*answer)["users"].empty() &&
                 (*answer)["users"][0].is_object()) {
                 const Json& found = (*answer)["users"][0];
                 // An empty name does not overwrite the one from the sign-in answer. The
                 // providers, by contrast, are rebuilt from nothing, so one that was unlinked
                 // disappears from the list.
                 if (std::string name = TextOf(found, "displayName"); !name.empty())
                     user_->displayName = name;
                 user_->providers.clear();
                 if (auto providers = found.find("providerUserInfo");
                     providers != found.end() && providers->is_array()) {
                     for (const Json& provider : *providers) {
                         if (provider.is_object() && !TextOf(provider, "providerId").empty())
                             user_->providers.push_back(TextOf(provider, "providerId"));
                     }
                 }
                 Store();
             }
             if (onDone) onDone(CloudOutcome<CloudUser>::Success(*user_));
         });
}

// Runs up to three steps in turn: a valid token, the update that removes the provider, and a
// lookup. The local provider list is not edited here; it changes when the lookup brings the new
// one.
void CloudAuth::Unlink(std::string_view providerId, CloudCallback<CloudUser> onDone) {
    if (!user_) {
        FailLater(AuthError::NoSignedInUser, "no user is signed in", std::move(onDone));
        return;
    }
    std::uint64_t generation = generation_;
    WithIdToken([this, provider = std::string(providerId), onDone,
                 generation](const CloudOutcome<std::string>& token) {
        if (!token.Succeeded() || generation != generation_) {
            // A token failure is passed on as it is. If the token came but the user has changed,
            // the operation is cancelled before anything is sent for the wrong account.
            if (onDone)
                onDone(token.Succeeded() ? CloudOutcome<CloudUser>::Cancelled() : Carry<CloudUser>(token));
            return;
        }
        Json body{{"idToken", token.Value()},
                  {"deleteProvider", Json::array({provider})},
                  {"returnSecureToken", true}};
        Post(endpoints_.auth + "update", body.dump(), false,
             [this, onDone, generation](const CloudOutcome<std::string>& reply) {
                 if (!reply.Succeeded()) {
                     if (onDone) onDone(Carry<CloudUser>(reply));
                     return;
                 }
                 Lookup(generation, onDone);
             });
    });
}

void CloudAuth::Reload(CloudCallback<CloudUser> onDone) {
    if (!user_) {
        FailLater(AuthError::NoSignedInUser, "no user is signed in", std::move(onDone));
        return;
    }
    std::uint64_t generation = generation_;
    // No generation check is needed here, because Lookup compares the number itself before it
    // touches the user.
    WithIdToken([this, onDone, generation](const CloudOutcome<std::string>& token) {
        if (!token.Succeeded()) {
            if (onDone) onDone(Carry<CloudUser>(token));
            return;
        }
        Lookup(generation, onDone);
    });
}

// Raising the generation makes lookups and refreshes still under way end as Cancelled instead of
// writing to the cleared state. Removing the file keeps the next start from restoring the session;
// a file that is already missing is no error.
void CloudAuth::SignOut() {
    if (!user_) return;
    user_.reset();
    session_ = {};
    ++generation_;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

// Passes on a token with more than the margin left. For one that ends at 10:00:00, a call at
// 09:58:59 gets the stored token, and one at 09:59:00 causes a refresh. With a valid token the
// callback runs before this function returns; otherwise it runs later, so callers must not depend
// on either order.
void CloudAuth::WithIdToken(std::function<void(const CloudOutcome<std::string>&)> onToken) {
    if (!user_) {
        transport_.Later([onToken = std::move(onToken)] {
            onToken(CloudOutcome<std::string>::Failed(
                CloudFailure::Auth(AuthError::NoSignedInUser, "no user is signed in")));
        });
        return;
    }
    if (clock_.UtcNow().AddSeconds(ExpiryMarginSeconds) < session_.expiresAt) {
        onToken(CloudOutcome<std::string>::Success(session_.idToken));
        return;
    }
    // Callers that arrive during a refresh join the list, so one request serves them all.
    waitingForToken_.push_back(std::move(onToken));
    if (!refreshing_) Refresh();
}

void CloudAuth::Refresh() {
    refreshing_ = true;
    std::uint64_t generation = generation_;
    std::string body = "grant_type=refresh_token&refresh_token=" + Escape(session_.refreshToken);
    Post(endpoints_.token, std::move(body), true, [this, generation](const CloudOutcome<std::string>& reply) {
        // The flag is cleared and the list emptied before any callback runs. A callback that asks
        // for a token again can then start a new refresh without altering the list being walked.
        refreshing_ = false;
        std::vector<std::function<void(const CloudOutcome<std::string>&)>> waiting;
        waiting.swap(waitingForToken_);
        CloudOutcome<std::string> outcome = CloudOutcome<std::string>::Cancelled();
        if (generation != generation_ || !user_) {
            // Signed out or in as someone else meanwhile: the old user's token is no use.
        } else if (!reply.Succeeded()) {
            // The failure is copied before a possible sign-out, so those waiting learn the real
            // cause. Other errors, such as a lost connection, keep the session, and the next
            // request for a token tries again.
            outcome = reply;
            AuthError code = reply.Failure().AuthCode();
            // The service no longer knows this session: signing in again is the only way on.
            if (code == AuthError::InvalidUserToken || code == AuthError::UserNotFound ||
                code == AuthError::UserDisabled || code == AuthError::UserTokenExpired) {
                if (transport_.Logs(Log::Level::Warning))
                    Log::Warning("The backend ended the session of the signed-in user; signing out");
                SignOut();
            }
        } else if (std::optional<Json> answer = ParseObject(reply.Value());
                   answer && !TextOf(*answer, "id_token").empty()) {
            session_.idToken = TextOf(*answer, "id_token");
            // The answer may leave out the refresh token; the old one is then kept, since without
            // it no later refresh could be made.
            if (std::string refresh = TextOf(*answer, "refresh_token"); !refresh.empty())
                session_.refreshToken = refresh;
            session_.expiresAt = clock_.UtcNow().AddSeconds(SecondsOf(*answer, "expires_in"));
            Store();
            outcome = CloudOutcome<std::string>::Success(session_.idToken);
        } else {
            outcome = CloudOutcome<std::string>::Failed(
                CloudFailure::Auth(AuthError::Failure, "the token answer is not understood"));
        }
        // Comes last, so each callback finds the session already updated or signed out.
        for (auto& onToken : waiting) onToken(outcome);
    });
}

// Restores the user and session from the file. A file that cannot be read, as before the first
// sign-in, leaves nobody signed in and gives no warning; one with another version or no user id is
// reported and ignored.
void CloudAuth::Load() {
    FileResult read = ReadFile(file_);
    if (!read.Ok()) return;
    std::optional<Json> stored = ParseObject(read.contents);
    if (!stored || stored->value("version", 0) != SessionFileVersion || TextOf(*stored, "userId").empty()) {
        if (transport_.Logs(Log::Level::Warning))
            Log::Warning("The stored backend session is not readable; the player signs in again");
        return;
    }
    // Older files or copies may have been made readable by others.
    std::error_code ignored;
    std::filesystem::permissions(
        file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    CloudUser user{
        .id = TextOf(*stored, "userId"), .displayName = TextOf(*stored, "displayName"), .providers = {}};
    if (auto providers = stored->find("providers"); providers != stored->end() && providers->is_array()) {
        for (const Json& provider : *providers) {
            if (provider.is_string()) user.providers.push_back(provider.get<std::string>());
        }
    }
    // A missing or non-integer expiry becomes 0 ticks, which lies in the distant past, so the
    // stored token is refreshed before its first use.
    auto expires = stored->find("expiresAtTicks");
    session_ = {
        .idToken = TextOf(*stored, "idToken"),
        .refreshToken = TextOf(*stored, "refreshToken"),
        .expiresAt = DateTime{
            expires != stored->end() && expires->is_number_integer() ? expires->get<std::int64_t>() : 0,
            DateTimeKind::Utc}};
    user_ = std::move(user);
}

// Writes the whole session each time, under the member names that Load reads. A failed write is
// only logged: the player stays signed in for this run.
void CloudAuth::Store() {
    if (!user_) return;
    Json stored{{"version", SessionFileVersion},
                {"userId", user_->id},
                {"displayName", user_->displayName},
                {"providers", user_->providers},
                {"idToken", session_.idToken},
                {"refreshToken", session_.refreshToken},
                {"expiresAtTicks", session_.expiresAt.ticks}};
    std::error_code ignored;
    // An error here can be ignored, because the write that follows fails as well if the folder is
    // missing, and that failure is reported.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // Owner only: the refresh token signs in as this player.
    FileResult written = ReplaceFile(file_, stored.dump(), 0600);
    if (!written.Ok() && transport_.Logs(Log::Level::Warning))
        Log::Warning("The backend session was not kept: {}", written.error);
}

}  // namespace Engine
