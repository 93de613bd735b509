#pragma once

#include <string>
#include <string_view>

#include "foundation/application/callback_list.h"

namespace Ostrello {

/// A piece of work that reports its progress to a group of tasks (such as "Loading").
class ITask {
public:
    virtual ~ITask() = default;
    virtual std::string TaskKey() const = 0;
    virtual std::string TaskMessage() const = 0;
    virtual int TotalTasks() const = 0;
    virtual int CompletedTasks() const = 0;
};

/// The run's registry of progress-reporting tasks, grouped by task key. Main thread only.
class TaskObserver {
public:
    static constexpr std::string_view LOADING_GENERIC = "Loading";

    /// The same task may be registered twice and is then listed twice.
    static void RegisterTask(ITask& task);
    /// Removes the first listing of the task, when there is one.
    static void DeregisterTask(ITask& task);
    /// The message of the first unfinished task of the group, or the empty text.
    static std::string GetTaskMessage(std::string_view taskKey);
    /// The group's completed steps over its total steps; 1 for a group with no tasks, 0 for tasks
    /// with no steps.
    static float GetLoadedPercent(std::string_view taskKey);
    static int GetTaskCount(std::string_view taskKey);

    /// Raised when a task is added or removed, not when progress changes.
    static CallbackList& OnTasksUpdated();
};

}  // namespace Ostrello
