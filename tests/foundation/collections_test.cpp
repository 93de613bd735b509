/*
 * Checks the containers that hand out strings, templates and textures, then the heap and the
 * dictionary that is saved as two lists. The collection tests fill a collection directly or
 * through a content library, draw from it by index or at random, and apply the draw to a scene
 * object, component or renderer. Two small sample types supply what the code under test needs from
 * its users: a component that accepts a template, and a heap item that stores its own position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/content/content_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture_2d.h"
#include "engine/ui/graphics/text.h"
#include "foundation/collections/heap.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/collections/string_collection.h"
#include "foundation/collections/template_collection.h"
#include "foundation/collections/texture_collection.h"
#include "foundation/foundation_fixture.h"
#include "foundation/templates/template_referencer.h"

namespace Samples {

// The least a referencer can be: it keeps the object it is given, so a test can read back what
// Apply() chose.
class Spawner : public Engine::Component, public Ostrello::ITemplateReferencer {
public:
    Engine::SceneObject* Template() const override { return spawned.Get(); }
    void SetTemplate(Engine::SceneObject* object) override { spawned = object; }
    Engine::Ref<Engine::SceneObject> spawned;
};

struct Node : Ostrello::IHeapItem<Node> {
    explicit Node(int p) : priority(p) {}
    int HeapIndex() const override { return index; }
    void SetHeapIndex(int i) override { index = i; }
    // Positive when this node has the higher priority: 5 against 3 gives 2, and the heap hands out
    // the 5 first.
    int CompareTo(const Node& other) const override { return priority - other.priority; }
    int priority;
    // Stays -1 until a heap assigns a place, so a node that was never added points at no slot.
    int index = -1;
};

}  // namespace Samples

namespace {

using Ostrello::StringCollection;

class CollectionTest : public Testing::FoundationTest {
protected:
    CollectionTest() { Engine::TypeRegistry::Add<Samples::Spawner, Engine::Component>("Spawner"); }
};

TEST_F(CollectionTest, ItemsAreHandedOutByWrappingIndexAtRandomAndBySearch) {
    StringCollection names;
    names.name = "names";
    names.collection = {"a", "b", "c", "b"};
    // Leaves a, b and c, so the wrapping below works with a count of 3.
    names.collection.pop_back();
    EXPECT_EQ(names.Count(), 3);
    // Indexes wrap by the count: 7 % 3 is 1, which is "b", and 3 % 3 is 0, which is "a". Negative
    // indexes are refused and not wrapped.
    EXPECT_EQ(names.Get(7), "b");
    EXPECT_EQ(names.Get(3), "a");
    EXPECT_THROW(names.Get(-1), std::out_of_range);
    // With "b" in the list twice, Index() reports the first place, 1, and not 3.
    names.collection.push_back("b");
    EXPECT_EQ(names.Index("b"), 1);
    EXPECT_EQ(names.Index("z"), -1);
    EXPECT_TRUE(names.Contains("c"));

    // Two generators with the same seed must draw the same items, which shows that GetRandom()
    // takes its randomness from the generator passed in.
    Engine::Random first(42), second(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(names.GetRandom(first), names.GetRandom(second));
    EXPECT_TRUE(names.Contains(names.Random()));

    Engine::SceneObject& object = Create("Unnamed");
    names.Apply(object);
    EXPECT_TRUE(names.Contains(object.name));
    auto& text = object.AddComponent<Engine::Text>();
    names.Apply(text);
    EXPECT_TRUE(names.Contains(text.text));

    StringCollection empty;
    // Nothing can be drawn from an empty collection, so it throws and returns no default.
    EXPECT_THROW(empty.Random(), std::out_of_range);
}

TEST_F(CollectionTest, TemplatesAreWeightedAndGivenToTheFirstReferencer) {
    Engine::SceneObject& a = Create("A");
    Engine::SceneObject& b = Create("B");
    Ostrello::TemplateRarityCollection rarity;
    // The rarity is the number of copies in the collection: 3, 0 and 1 become a, a, a, b, so a
    // uniform draw picks a three times out of four. An entry with 0 is never drawn.
    rarity.templateRarity = {{"", 3, &a}, {"", 0, &b}, {"", 1, &b}};
    rarity.Populate();
    EXPECT_EQ(rarity.collection, (std::vector<Engine::Ref<Engine::SceneObject>>{&a, &a, &a, &b}));
    EXPECT_EQ(rarity.templateRarity[0].name, "");  // names are kept up to date only when authoring
    // Populate() fills in the names only while the world is not playing, so the flag is switched
    // off for one call and then restored.
    world_->SetPlaying(false);
    rarity.Populate();
    EXPECT_EQ(rarity.templateRarity[0].name, "A");
    world_->SetPlaying(true);

    Engine::SceneObject& holder = Create("Holder");
    Engine::SceneObject& inner = Create("Inner");
    inner.SetParent(&holder);
    // The referencer sits on an inactive child, so the search has to go below the holder and
    // include inactive objects.
    inner.SetActive(false);
    auto& spawner = inner.AddComponent<Samples::Spawner>();
    rarity.Apply(holder);
    // The draw is random, so either template is right; an unset one would fail.
    EXPECT_TRUE(spawner.Template() == &a || spawner.Template() == &b);
    rarity.Apply(Create("Nothing"));  // no referencer: nothing to set

    Engine::ContentLibrary library;
    library.Load({{"templates/fox.yaml", "name: Fox"},
                  {"assets/animals.yaml",
                   "TemplateRarityCollection: {templateRarity: [{rarity: 2, template: templates/fox}]}"}});
    ASSERT_EQ(library.ErrorCount(), 0);
    // A rarity of 2 gives two entries although the test does not call Populate() here, so loading
    // the asset filled the collection.
    EXPECT_EQ(library.Get<Ostrello::TemplateRarityCollection>("assets/animals")->Count(), 2);
}

TEST_F(CollectionTest, ARandomTextureGoesIntoTheRenderersOwnBlock) {
    auto texture = std::make_unique<Engine::Texture2D>();
    Ostrello::TextureCollection textures;
    // With a single texture the random choice has one outcome, and the last check can name it.
    textures.collection = {texture.get()};
    auto& renderer = Create("Quad").AddComponent<Engine::MeshRenderer>();
    Engine::PropertyTable block;
    // Set beforehand to show that ApplyRandom() adds the texture to the existing block and does
    // not replace the block.
    block.Set("tint", Engine::Vector4(1, 0, 0, 1));
    renderer.SetPropertyBlock(block);
    textures.ApplyRandom(renderer);
    const Engine::PropertyTable& applied = renderer.GetPropertyBlock();
    // Asserted and not expected, because the next check dereferences the result.
    ASSERT_NE(applied.Find(Engine::PropertyId::Of("tint")), nullptr);
    EXPECT_EQ(std::get<Engine::Vector4>(*applied.Find(Engine::PropertyId::Of("tint"))),
              Engine::Vector4(1, 0, 0, 1));
    const Engine::PropertyValue* main =
        applied.Find(Engine::PropertyId::Of(Ostrello::TextureCollection::MAIN_TEXTURE));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(std::get<const Engine::Texture*>(*main), texture->GpuTexture());
}

TEST(Heap, TheGreatestComesFirstAndEachItemKnowsItsPlace) {
    Ostrello::Heap<Samples::Node> heap(4);
    Samples::Node one(1), five(5), three(3), two(2);
    // The heap keeps references to these nodes, as the address checks below show, so they must
    // outlive it.
    for (Samples::Node* node : {&one, &five, &three}) heap.Add(*node);
    EXPECT_EQ(heap.Count(), 3);
    EXPECT_FALSE(heap.Contains(two));  // never added: its index is outside the heap
    one.priority = 9;
    // Changing a priority does not move the node by itself. UpdateItem() does: one goes from 1 to
    // 9 and passes five.
    heap.UpdateItem(one);
    EXPECT_EQ(&heap.RemoveFirst(), &one);
    EXPECT_FALSE(heap.Contains(one));  // removed, though its slot still holds it
    EXPECT_EQ(&heap.RemoveFirst(), &five);
    EXPECT_EQ(&heap.RemoveFirst(), &three);
    EXPECT_EQ(heap.Count(), 0);
}

TEST(SerializableDictionary, TravelsAsTwoListsAndRefusesUnevenOnes) {
    Ostrello::SerializableDictionary<std::string, int> dictionary;
    dictionary.emplace("a", 1);
    dictionary.emplace("b", 2);
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keys, (std::vector<std::string>{"a", "b"}));
    Ostrello::SerializableDictionary<std::string, int> read;
    // Copying the two lists stands for a trip through a file; the entries themselves are rebuilt
    // by OnAfterDeserialize().
    read.keys = dictionary.keys;
    read.values = dictionary.values;
    read.OnAfterDeserialize();
    EXPECT_EQ(read, dictionary);
    // The successful read above left the lists filled, so removing one value gives the 2 keys and
    // 1 value of the message.
    read.values.pop_back();
    // Caught by hand because the wording is checked as well as the type.
    try {
        read.OnAfterDeserialize();
        ADD_FAILURE() << "uneven lists are refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(
            error.what(),
            "there are 2 keys and 1 values after deserialization. Make sure that both key and value types "
            "are serializable.");
    }
    // The two entries of the earlier read are gone too: a refused read leaves an empty dictionary,
    // not the old one.
    EXPECT_TRUE(read.empty());
}

}  // namespace
