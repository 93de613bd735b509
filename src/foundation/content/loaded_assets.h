#pragma once

#include <cstddef>

namespace Engine {
class Asset;
}

namespace Ostrello {

/// Which of the registry's lists a walk covers: the built-in resources, the content, or both.
enum class AssetLists { Resources, Content, Both };

namespace Detail {
std::size_t LoadedCount(bool content);
Engine::Asset* LoadedAt(bool content, std::size_t index);
}  // namespace Detail

/// Every loaded asset of class T in the chosen lists, resources first, each in the order added.
/// The lists are read while the sequence is walked, so it sees what was added after it was made.
template <class T>
class LoadedAssets {
public:
    struct End {};
    class Iterator {
    public:
        Iterator(AssetLists lists)
            : content_(lists == AssetLists::Content), last_(lists != AssetLists::Resources) {
            Settle();
        }
        T* operator*() const { return dynamic_cast<T*>(Detail::LoadedAt(content_, index_)); }
        Iterator& operator++() {
            ++index_;
            Settle();
            return *this;
        }
        friend bool operator==(const Iterator& it, End) { return it.done_; }

    private:
        // Moves to the next asset of class T, from one list to the next.
        void Settle() {
            for (;;) {
                if (index_ >= Detail::LoadedCount(content_)) {
                    if (content_ || !last_) {
                        done_ = true;
                        return;
                    }
                    content_ = true;
                    index_ = 0;
                    continue;
                }
                if (dynamic_cast<T*>(Detail::LoadedAt(content_, index_))) return;
                ++index_;
            }
        }
        bool content_;
        bool last_;  // whether the content list follows the resources
        std::size_t index_ = 0;
        bool done_ = false;
    };

    explicit LoadedAssets(AssetLists lists) : lists_(lists) {}
    Iterator begin() const { return Iterator(lists_); }
    End end() const { return {}; }

private:
    AssetLists lists_;
};

}  // namespace Ostrello
