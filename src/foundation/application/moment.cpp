/*
 * Holds callbacks until Reach, which empties the queue before running it, so calling Reach again,
 * even from a callback, runs none of them twice.
 */
#include "foundation/application/moment.h"

#include <utility>

namespace Ostrello {

void Moment::InvokeOn(std::function<void()> callback) {
    if (!callback) return;
    if (reached_) {
        callback();
        return;
    }
    queued_.push_back(std::move(callback));
}

void Moment::Reach() {
    reached_ = true;
    std::vector<std::function<void()>> queued = std::move(queued_);
    queued_.clear();
    for (auto& callback : queued) callback();
}

}  // namespace Ostrello
