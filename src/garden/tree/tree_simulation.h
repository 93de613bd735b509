#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

/// A tree's background simulation: one thread that runs a pass, sleeps, and runs it again until it
/// is stopped. What the pass reads and writes belongs to whoever holds the tree: the thread for
/// the length of a pass, and the main thread inside `Hold`, so no value is ever written by one
/// thread while the other uses it. Stopping wakes the sleep and joins, so it waits at most for the
/// pass under way.
class TreeSimulation {
public:
    explicit TreeSimulation(std::chrono::milliseconds interval) : interval_(interval) {}
    ~TreeSimulation() { Stop(); }
    TreeSimulation(const TreeSimulation&) = delete;
    TreeSimulation& operator=(const TreeSimulation&) = delete;

    /// Starts the thread with `pass`; while a thread runs this does nothing, so a tree never has two.
    void Start(std::function<void()> pass);
    /// Ends the thread and joins it. Never call it while holding the tree.
    void Stop();
    /// Main thread: wakes the thread and waits until a pass that starts after this call has ended;
    /// returns at once when no thread runs. For a caller whose clock outruns the thread's (a test
    /// that wants the tree as the frames so far would show it). Never call it while holding the tree.
    void CatchUp();
    /// Main thread: whether a thread runs.
    bool Running() const { return thread_.joinable(); }
    /// The tree for the main thread; waits for a pass under way to finish.
    [[nodiscard]] std::unique_lock<std::mutex> Hold() const { return std::unique_lock(tree_); }

private:
    void Run();

    std::chrono::milliseconds interval_;
    mutable std::mutex tree_;
    std::function<void()> pass_;  // set before the thread starts, read only by it
    std::mutex wakeLock_;
    std::condition_variable wake_;
    std::condition_variable passed_;
    bool stopping_ = false;      // guarded by wakeLock_, as are the three below
    bool nudged_ = false;        // the next pass is wanted now
    std::uint64_t started_ = 0;  // passes begun
    std::uint64_t ended_ = 0;    // the last pass that ended
    std::thread thread_;
};
