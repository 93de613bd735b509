#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/preference_store.h"

namespace {

namespace fs = std::filesystem;

// A store in a folder of its own, removed afterwards.
class BenchStore {
public:
    BenchStore() : folder_(fs::temp_directory_path() / ("ambergrove-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        store_.emplace(folder_, clock_);
    }
    ~BenchStore() {
        store_.reset();
        fs::remove_all(folder_);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    Engine::PreferenceStore& operator*() { return *store_; }
    Engine::PreferenceStore* operator->() { return &*store_; }

private:
    fs::path folder_;
    Engine::ManualClock clock_{{}};
    std::optional<Engine::PreferenceStore> store_;
};

// What a component that saves its value every frame costs when the value has not changed.
void BM_PreferenceStoreRewriteSameInt(benchmark::State& state) {
    BenchStore store;
    for (int i = 0; i < 500; ++i) store->SetInt("Unlocked" + std::to_string(i), i);
    store->SetInt("LastScreenOrientation", 1);
    store->EndFrame();
    for (auto _ : state) {
        store->SetInt("LastScreenOrientation", 1);
        store->EndFrame();
    }
}
BENCHMARK(BM_PreferenceStoreRewriteSameInt);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    BenchStore store;
    for (int i = 0; i < 500; ++i) store->SetInt("Unlocked" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Unlocked250"));
}
BENCHMARK(BM_PreferenceStoreGetInt);

// A frame that changes a score: the change is recorded and handed to the writer.
void BM_PreferenceStoreChangeIntEachFrame(benchmark::State& state) {
    BenchStore store;
    int value = 0;
    for (auto _ : state) {
        store->SetInt("Score12", ++value);
        store->EndFrame();
    }
}
BENCHMARK(BM_PreferenceStoreChangeIntEachFrame);

}  // namespace
