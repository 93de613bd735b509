#pragma once

#include <functional>

#include "engine/object/ref.h"
#include "garden/model/tree_data.h"

/// A display's subscriptions to one tree's level changes while the display is enabled. The end
/// withdraws them from the tree listened to, which need not be the one selected by then.
class LevelListener {
public:
    /// Subscribes `call` to `tree`'s level changes on behalf of `owner`.
    void Listen(const Engine::Object& owner, TreeData& tree, std::function<void()> call) {
        tree_ = &tree;
        tree.onLevelChanged.Subscribe(&owner, std::move(call));
    }
    /// Withdraws every subscription of `owner` from the tree listened to.
    void End(const Engine::Object& owner) {
        if (TreeData* tree = tree_.Get()) tree->onLevelChanged.Unsubscribe(&owner);
        tree_ = nullptr;
    }
    /// The tree listened to; null before `Listen`, after `End` and once the tree is gone.
    TreeData* Tree() const { return tree_.Get(); }

private:
    Engine::Ref<TreeData> tree_;
};
