#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class SceneObject;

/// The run's layout: it lays the interface out again only when something the layouts depend on has
/// changed. Rectangles that change size, objects that are activated, moved to another parent or
/// among their siblings, and layout components that are enabled or disabled report themselves
/// (`SetDirty`). The settings of layout components are plain fields that code may write at any
/// time, so the pass keeps the inputs it saw and asks each of them, once a frame, whether its
/// settings changed: a few comparisons, and no walk of the hierarchy, on a still frame.
class LayoutPass {
public:
    static LayoutPass& Current();
    /// Marks the run's layout for another pass; harmless outside a world.
    static void SetDirty();

    void AddController() { ++controllers_; }
    void RemoveController() { --controllers_; }

    /// Lays out the trees under `roots` when something changed and layout groups or fitters are
    /// live; true when it ran.
    bool Update(const std::vector<SceneObject*>& roots);

private:
    bool InputChanged();
    void Run(SceneObject& root);
    void Calculate(SceneObject& object, int axis);
    void Place(SceneObject& object, int axis);

    int controllers_ = 0;
    bool dirty_ = true;
    std::vector<Ref<ILayoutInput>> inputs_;  // what the last pass read, in the order it read them
};

}  // namespace Engine
