/*
 * Gives the scene tests components that write their lifecycle hooks as text into one shared
 * journal, so that a test can compare the order of calls with a plain list. The journal is a
 * function-local static and outlives a single test, so a fixture has to clear it before it counts
 * entries.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Testing {

/// What the recording components saw, in order: "name:Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes each of its hooks to the journal.
class Recorder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Recorder>& type) {
        type.Field("label", &Recorder::label).Method("Ping", &Recorder::Ping).Method("Add", &Recorder::Add);
    }

    void Ping() { Note("Ping"); }
    void Add(int amount) { total += amount; }

    std::string label;
    int total = 0;
    bool failInFrame = false;

protected:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStarted() override { Note("Started"); }
    void OnFrame() override {
        // Noted before the throw, so a failing frame still leaves its entry.
        Note("Frame");
        if (failInFrame) throw std::runtime_error("broken on purpose");
    }
    void OnLateFrame() override { Note("LateFrame"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }

private:
    // An unset label falls back to `name`; the label "Menu.One" with the hook "Created" gives
    // "Menu.One:Created".
    void Note(const char* hook) { Journal().push_back((label.empty() ? name : label) + ":" + hook); }
};

/// A component with no frame hooks at all.
class Quiet : public Engine::Component {};

inline void RegisterTestTypes() {
    Engine::TypeRegistry::Add<Recorder, Engine::Component>("Recorder");
    Engine::TypeRegistry::Add<Quiet, Engine::Component>("Quiet");
}

}  // namespace Testing
