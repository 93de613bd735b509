#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_cache.h"
#include "engine/content/bundle_manifest.h"
#include "platform/http_client.h"

namespace Engine {

struct BundleFetchOptions {
    std::size_t maxManifestBytes = std::size_t{1} << 20;
    std::size_t maxBundleBytes = std::size_t{64} << 20;
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 120;  // for each request
    BundleLimits limits{};
};

struct BundleFetchResult {
    std::vector<BundleArchive> bundles{};  // every bundle after its dependencies
    std::string error{};                   // empty on success

    bool Succeeded() const { return error.empty(); }
};

/// Fetches a manifest, then the bundles asked for with their dependencies, one request at a time;
/// a bundle version already in the cache is not fetched again.
class BundleFetcher {
public:
    using ProgressCallback = std::function<void(int completed, int total)>;
    using DoneCallback = std::function<void(BundleFetchResult)>;

    BundleFetcher(HttpClient& http, BundleCache& cache, BundleFetchOptions options = {});
    /// Cancels a fetch in progress; its callback never runs.
    ~BundleFetcher();
    BundleFetcher(const BundleFetcher&) = delete;
    BundleFetcher& operator=(const BundleFetcher&) = delete;

    /// Bundle files are found beside the manifest. `onDone` runs exactly once unless cancelled,
    /// from `HttpClient::Poll`; progress counts the manifest and each bundle as one step. Throws
    /// `std::logic_error` while another fetch runs.
    void Fetch(std::string manifestAddress, std::vector<std::string> bundleNames, DoneCallback onDone,
               ProgressCallback onProgress = {});
    bool Busy() const { return onDone_ != nullptr; }
    void Cancel();

private:
    void ManifestArrived(const HttpResponse& response);
    void Next();
    void BundleArrived(const HttpResponse& response);
    void Check(const BundleArchive& bundle, const BundleManifestEntry& entry) const;
    void Completed(BundleArchive bundle);
    void Finish(std::string error);
    std::string Address(const BundleManifestEntry& entry) const;
    std::string Describe(const BundleManifestEntry& entry) const;

    HttpClient& http_;
    BundleCache& cache_;
    BundleFetchOptions options_;

    // The state of the fetch in progress.
    std::string manifestAddress_;
    std::vector<std::string> names_;
    DoneCallback onDone_;
    ProgressCallback onProgress_;
    std::optional<HttpRequestId> request_;
    std::optional<BundleManifest> manifest_;
    std::vector<const BundleManifestEntry*> order_;
    std::vector<BundleArchive> bundles_;
};

}  // namespace Engine
