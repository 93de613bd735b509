/*
 * Turns the contact hooks of a scene object into plain strings, so a test can compare what was
 * reported, and in which order, with a list of text. The 3D and 2D hooks feed the same list under
 * the same names, so a 2D trigger also reads "TriggerEnter:". Collision enter and stay first store
 * the collision's numbers and then add their event. Collision exit adds just the event, so the
 * numbers from the last enter or stay outlive the contact.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// Writes the contact hooks of its object as "Hook:other object", and keeps the last collision.
class ContactLog : public Engine::Component {
public:
    std::vector<std::string> events;
    Engine::Vector3 impulse{0, 0, 0};
    Engine::Vector3 normal{0, 0, 0};
    float normalImpulse2D = 0;
    Engine::Vector2 normal2D{0, 0};
    // Contact count of the last stored collision, written by both the 3D and the 2D hooks.
    std::size_t points = 0;
    // Makes both trigger and collision enter hooks throw, in 2D as in 3D.
    bool failOnEnter = false;

    // Matches the whole string, so the name of the other object has to be part of `event`.
    int Count(const std::string& event) const {
        int count = 0;
        for (const auto& each : events) count += each == event;
        return count;
    }

protected:
    void OnTriggerEnter(Engine::Collider& other) override { Note("TriggerEnter", other.GetSceneObject()); }
    void OnTriggerStay(Engine::Collider& other) override { Note("TriggerStay", other.GetSceneObject()); }
    void OnTriggerExit(Engine::Collider& other) override { Note("TriggerExit", other.GetSceneObject()); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        Keep(collision);
        Note("CollisionEnter", collision.GetSceneObject());
    }
    void OnCollisionStay(const Engine::Collision& collision) override {
        Keep(collision);
        Note("CollisionStay", collision.GetSceneObject());
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        Note("CollisionExit", collision.GetSceneObject());
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        Note("TriggerEnter", other.GetSceneObject());
    }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Note("TriggerExit", other.GetSceneObject()); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override {
        Keep(collision);
        Note("CollisionEnter", collision.GetSceneObject());
    }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override {
        Keep(collision);
        Note("CollisionStay", collision.GetSceneObject());
    }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override {
        Note("CollisionExit", collision.GetSceneObject());
    }

private:
    void Keep(const Engine::Collision& collision) {
        impulse = collision.impulse;
        points = collision.contacts.size();
        // A collision without contacts leaves the earlier normal in place, while `points` drops to
        // 0.
        if (!collision.contacts.empty()) normal = collision.contacts[0].normal;
    }
    void Keep(const Engine::Collision2D& collision) {
        points = collision.contacts.size();
        // Cleared first, so the sum covers one collision: contacts of 0.1 and 0.3 give 0.4,
        // whatever was stored before.
        normalImpulse2D = 0;
        for (const auto& contact : collision.contacts) normalImpulse2D += contact.normalImpulse;
        if (!collision.contacts.empty()) normal2D = collision.contacts[0].normal;
    }
    void Note(const char* hook, const Engine::SceneObject& other) {
        // Recorded before the throw below, so a test can still count the hook that failed.
        events.push_back(std::string(hook) + ":" + other.name);
        if (failOnEnter && std::string(hook).ends_with("Enter"))
            throw std::runtime_error("broken on purpose");
    }
};

}  // namespace Testing
