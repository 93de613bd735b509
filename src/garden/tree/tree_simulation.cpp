#include "garden/tree/tree_simulation.h"

#include <utility>

void TreeSimulation::Start(std::function<void()> pass) {
    if (Running()) return;
    pass_ = std::move(pass);
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void TreeSimulation::Stop() {
    if (!Running()) return;
    {
        std::lock_guard hold(wakeLock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    pass_ = nullptr;
}

void TreeSimulation::Run() {
    std::unique_lock wait(wakeLock_);
    while (!stopping_) {
        wait.unlock();
        {
            auto hold = Hold();
            pass_();
        }
        wait.lock();
        wake_.wait_for(wait, interval_, [this] { return stopping_; });
    }
}
