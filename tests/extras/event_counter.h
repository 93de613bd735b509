#pragma once

#include <any>

#include "services/events/event_manager.h"

namespace Testing {

/// Counts the raises of one global event.
class EventCounter : public Ostrello::IOstrelloEvent {
public:
    Engine::Object* Owner() const override { return nullptr; }
    void InvokeEvent() override { ++count; }
    void InvokeEvent(const std::any&) override { ++count; }
    int count = 0;
};

}  // namespace Testing
