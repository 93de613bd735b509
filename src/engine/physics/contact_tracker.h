#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/object/ref.h"
#include "engine/physics/contact_hooks.h"

namespace Engine {

/// Turns the touching collider pairs of each step into enter, stay and exit reports. C is a
/// collider class with `InWorld()`; Point a contact point with `Flipped()`. Pairs are ordered by
/// the colliders' object slots, so reports come in the same order in every run. Steps reuse their
/// buffers.
template <class C, class Point>
class ContactTracker {
public:
    struct Report {
        ContactPhase phase;
        Ref<C> a, b;
        bool trigger;
        std::span<const Point> points;  // seen from a; empty for triggers and exits
    };

    void AddTrigger(C& a, C& b) { Add(a, b, true, nullptr); }
    /// `point` is seen from `a`.
    void AddContact(C& a, C& b, const Point& point) { Add(a, b, false, &point); }

    /// Compares this step's touches with the last step's and hands each report to `deliver`,
    /// skipping colliders that left the world meanwhile.
    template <class Deliver>
    void Finish(Deliver&& deliver) {
        std::sort(touches_.begin(), touches_.end(),
                  [](const Touch& x, const Touch& y) { return x.key < y.key; });
        points_.clear();
        current_.clear();
        for (std::size_t i = 0; i < touches_.size();) {
            Pair pair{touches_[i].key, touches_[i].a, touches_[i].b, false, points_.size(), 0};
            for (; i < touches_.size() && touches_[i].key == pair.key; ++i) {
                pair.trigger = pair.trigger || touches_[i].trigger;
                if (touches_[i].hasPoint) points_.push_back(touches_[i].point);
            }
            pair.count = points_.size() - pair.first;
            current_.push_back(pair);
        }
        touches_.clear();
        reports_.clear();
        auto old = previous_.begin();
        for (const Pair& pair : current_) {
            for (; old != previous_.end() && old->key < pair.key; ++old) AddReport(ContactPhase::Exit, *old);
            bool stays = old != previous_.end() && old->key == pair.key;
            if (stays) ++old;
            AddReport(stays ? ContactPhase::Stay : ContactPhase::Enter, pair);
        }
        for (; old != previous_.end(); ++old) AddReport(ContactPhase::Exit, *old);
        std::swap(previous_, current_);
        for (const Report& report : reports_) {
            C* a = report.a.Get();
            C* b = report.b.Get();
            if (!a || !b || !a->InWorld() || !b->InWorld()) continue;
            deliver(report);
        }
    }

    /// Drops every pair of `collider` without reports: it has left the world.
    void Forget(const C& collider) {
        std::erase_if(previous_,
                      [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
        std::erase_if(touches_,
                      [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
    }

private:
    struct Touch {
        std::uint64_t key;
        C* a;
        C* b;
        bool trigger;
        bool hasPoint;
        Point point;
    };
    struct Pair {
        std::uint64_t key;
        C* a;
        C* b;
        bool trigger;
        std::size_t first, count;
    };

    void Add(C& a, C& b, bool trigger, const Point* point) {
        Touch touch{0, &a, &b, trigger, point != nullptr, point ? *point : Point{}};
        if (b.Slot() < a.Slot()) {
            std::swap(touch.a, touch.b);
            touch.point = touch.point.Flipped();
        }
        touch.key = std::uint64_t{touch.a->Slot()} << 32 | touch.b->Slot();
        touches_.push_back(touch);
    }

    void AddReport(ContactPhase phase, const Pair& pair) {
        std::span<const Point> points;
        if (phase != ContactPhase::Exit)
            points = std::span<const Point>(points_).subspan(pair.first, pair.count);
        reports_.push_back({phase, Ref<C>(pair.a), Ref<C>(pair.b), pair.trigger, points});
    }

    std::vector<Touch> touches_;
    std::vector<Pair> previous_, current_;
    std::vector<Point> points_;
    std::vector<Report> reports_;
};

}  // namespace Engine
