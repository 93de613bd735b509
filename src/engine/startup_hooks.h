#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Work that each run does once its content has loaded and before its first scene: libraries
/// add theirs while they register, and the application runs them, in the order they were added.
namespace StartupHooks {

/// A name already added keeps its first hook, so registering again for a new run adds nothing.
void Add(std::string name, std::function<void()> hook);
/// Runs every hook; one that fails is logged and the others still run.
void RunAll();

}  // namespace StartupHooks
}  // namespace Engine
