#include "engine/content/bundle_fetcher.h"

#include <stdexcept>

#include "base/log.h"

namespace Engine {

BundleFetcher::BundleFetcher(HttpClient& http, BundleCache& cache, BundleFetchOptions options)
    : http_(http), cache_(cache), options_(options) {}

BundleFetcher::~BundleFetcher() { Cancel(); }

void BundleFetcher::Fetch(std::string manifestAddress, std::vector<std::string> bundleNames,
                          DoneCallback onDone, ProgressCallback onProgress) {
    if (Busy()) throw std::logic_error("a bundle fetch is already running");
    if (!onDone) throw std::invalid_argument("a bundle fetch needs a callback");
    manifestAddress_ = std::move(manifestAddress);
    names_ = std::move(bundleNames);
    onDone_ = std::move(onDone);
    onProgress_ = std::move(onProgress);
    request_ = http_.Send({.address = manifestAddress_,
                           .connectTimeoutSeconds = options_.connectTimeoutSeconds,
                           .timeoutSeconds = options_.timeoutSeconds,
                           .maxResponseBytes = options_.maxManifestBytes},
                          [this](const HttpResponse& response) { ManifestArrived(response); });
}

void BundleFetcher::Cancel() {
    if (request_) http_.Cancel(*request_);
    request_.reset();
    onDone_ = nullptr;
    onProgress_ = nullptr;
    manifest_.reset();
    order_.clear();
    bundles_.clear();
}

void BundleFetcher::ManifestArrived(const HttpResponse& response) {
    request_.reset();
    if (!response.Succeeded()) return Finish("manifest " + manifestAddress_ + ": " + response.error);
    try {
        manifest_ = BundleManifest::Parse(response.body);
        order_ = manifest_->LoadOrder(names_);
    } catch (const BundleError& e) {
        return Finish(manifestAddress_ + ": " + e.what());
    }
    if (onProgress_) onProgress_(1, static_cast<int>(order_.size()) + 1);
    Next();
}

std::string BundleFetcher::Address(const BundleManifestEntry& entry) const {
    return manifestAddress_.substr(0, manifestAddress_.rfind('/') + 1) + entry.file;
}

std::string BundleFetcher::Describe(const BundleManifestEntry& entry) const {
    return "bundle \"" + entry.name + "\" (" + Address(entry) + ")";
}

void BundleFetcher::Check(const BundleArchive& bundle, const BundleManifestEntry& entry) const {
    const BundleInfo& info = bundle.Info();
    if (info.name != entry.name || info.version != entry.version) {
        throw BundleError("the archive holds \"" + info.name + "\" version " + std::to_string(info.version) +
                          ", the manifest lists version " + std::to_string(entry.version));
    }
}

void BundleFetcher::Next() {
    // Cached bundles complete at once; the first one missing is requested.
    while (bundles_.size() < order_.size()) {
        const BundleManifestEntry& entry = *order_[bundles_.size()];
        std::string address = Address(entry);
        auto cached = cache_.Get(address, entry.version);
        if (!cached) break;
        try {
            BundleArchive bundle = BundleArchive::FromFile(*cached, options_.limits);
            Check(bundle, entry);
            Completed(std::move(bundle));
            continue;
        } catch (const BundleError& e) {
            Log::Warning("Fetching {} again, the cached copy is unusable: {}", Describe(entry), e.what());
            cache_.Remove(address, entry.version);
            break;
        }
    }
    if (bundles_.size() == order_.size()) return Finish({});
    request_ = http_.Send({.address = Address(*order_[bundles_.size()]),
                           .connectTimeoutSeconds = options_.connectTimeoutSeconds,
                           .timeoutSeconds = options_.timeoutSeconds,
                           .maxResponseBytes = options_.maxBundleBytes},
                          [this](const HttpResponse& response) { BundleArrived(response); });
}

void BundleFetcher::BundleArrived(const HttpResponse& response) {
    request_.reset();
    const BundleManifestEntry& entry = *order_[bundles_.size()];
    if (!response.Succeeded()) return Finish(Describe(entry) + ": " + response.error);
    std::string address = Address(entry);
    std::optional<BundleArchive> bundle;
    try {
        bundle = BundleArchive::FromMemory(response.body, options_.limits);
        Check(*bundle, entry);
    } catch (const BundleError& e) {
        return Finish(Describe(entry) + ": " + e.what());
    }
    // A cache that cannot be written costs a download next time, not this fetch.
    try {
        cache_.Put(address, entry.version, response.body);
        cache_.RemoveOlderVersions(address, entry.version);
    } catch (const BundleError& e) {
        Log::Warning("Cannot cache {}: {}", Describe(entry), e.what());
    }
    Completed(std::move(*bundle));
    Next();
}

void BundleFetcher::Completed(BundleArchive bundle) {
    bundles_.push_back(std::move(bundle));
    if (onProgress_) onProgress_(static_cast<int>(bundles_.size()) + 1, static_cast<int>(order_.size()) + 1);
}

void BundleFetcher::Finish(std::string error) {
    BundleFetchResult result{.bundles = std::move(bundles_), .error = std::move(error)};
    if (!result.Succeeded()) result.bundles.clear();
    DoneCallback onDone = std::move(onDone_);
    Cancel();  // clears the state, so that `onDone` may start the next fetch
    onDone(std::move(result));
}

}  // namespace Engine
