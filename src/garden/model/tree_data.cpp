/*
 * Runs one tree's state: its seed and random sequence, energy and level, time charges, and its own
 * copies of nutrients, materials and upgrades. OnAfterDeserialize indexes rules and parts by key;
 * InitializeTree settles the seed and, in play, clones the assets; Load does the same for a stored
 * record and lays the saved rows over the clones. Play then hands the energy to the score,
 * Simulate recharges and steps the upgrades, and Stop saves. Rule choices, angles and sizes draw
 * from one seeded source, so the order of those calls decides what a seed yields.
 */
#include "garden/model/tree_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/log.h"
#include "base/rotation.h"
#include "base/string_hash.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/shared_random.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/nutrient_combo.h"
#include "garden/economy/selected_plot.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_part.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"
#include "services/events/global_event.h"
#include "services/scoring/score.h"

namespace {

Engine::DateTime Now() { return Engine::World::Current().GetClock().LocalNow(); }

bool Playing() {
    const Engine::World* world = Engine::World::CurrentOrNull();
    return world && world->IsPlaying();
}

// Every character as a one-character string, for keys that have no rule.
const std::array<char, 256>& Characters() {
    // Built once and kept until the program ends, because ChooseRule returns views into it.
    static const std::array<char, 256> characters = [] {
        std::array<char, 256> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<char>(i);
        return all;
    }();
    return characters;
}

std::string KeyText(char16_t key) {
    return key < 0x80 ? std::string(1, static_cast<char>(key)) : "U+" + std::to_string(int{key});
}

}  // namespace

void TreeData::Describe(Engine::TypeBuilder<TreeData>& type) {
    type.Field("randomizeSeed", &TreeData::randomizeSeed)
        .Field("seed", &TreeData::seed)
        .Field("iterations", &TreeData::iterations)
        .Field("growthAngle", &TreeData::growthAngle)
        .Field("noiseScale", &TreeData::noiseScale)
        .Field("noiseTexture", &TreeData::noiseTexture)
        .Field("seedTemplate", &TreeData::seedTemplate)
        .Field("growthOperations", &TreeData::growthOperations)
        .Field("saveKey", &TreeData::saveKey)
        .Field("timeResource", &TreeData::timeResource)
        .Field("maxTimeResource", &TreeData::maxTimeResource)
        .Field("timeResourceDelay", &TreeData::timeResourceDelay)
        .Field("growthLevel", &TreeData::growthLevel)
        .Field("energy", &TreeData::energy)
        .Field("energyScore", &TreeData::energyScore)
        .Field("nutrientCombo", &TreeData::nutrientCombo)
        .Field("growTreeEvent", &TreeData::growTreeEvent)
        .Field("nutrients", &TreeData::nutrients)
        .Field("defaultUpgrades", &TreeData::defaultUpgrades)
        .Field("materials", &TreeData::materials)
        .Field("bonuses", &TreeData::bonuses)
        .Field("climates", &TreeData::climates)
        .Field("rules", &TreeData::rules)
        .Field("replacementRules", &TreeData::replacementRules)
        .Field("parts", &TreeData::parts)
        .Method("InitializeTree", &TreeData::InitializeTree)
        .Method("Play", &TreeData::Play)
        .Method("Save", &TreeData::Save)
        .Method("Stop", &TreeData::Stop)
        .Method("LoadTimeResource", &TreeData::LoadTimeResource)
        .Method("ClearSave", &TreeData::ClearSave)
        .Method("AddTimeResource", &TreeData::AddTimeResource)
        .Method("AddEnergy", &TreeData::AddEnergy)
        .Method("GrowToNextOperation", &TreeData::GrowToNextOperation)
        .Method("TriggerCurrentSeedGrow", &TreeData::TriggerCurrentSeedGrow)
        .Method<void, const std::string&>("AddNutrient", &TreeData::AddNutrient);
}

TreeData::TreeData() = default;
TreeData::~TreeData() = default;

void TreeData::OnCreated() {
    Entity::OnCreated();
    // A tree without a content path builds its rule and part lookups here, since ChooseRule and
    // GetPart read the dictionaries and not the lists.
    if (ContentPath().empty()) OnAfterDeserialize();
}

void TreeData::OnAfterDeserialize() {
    Entity::OnAfterDeserialize();
    // A repeated key is reported, and the first binding stays.
    rulesDictionary.clear();
    for (const TreeRule& rule : rules)
        if (!rulesDictionary.emplace(rule.key, rule).second)
            Engine::Log::Error("{}: the rule key '{}' is used twice", name, KeyText(rule.key));
    partsDictionary.clear();
    for (const TreeRulePart& binding : parts)
        if (!partsDictionary.emplace(binding.key, binding.part).second)
            Engine::Log::Error("{}: the part key '{}' is bound twice", name, KeyText(binding.key));
}

// Life cycle

void TreeData::InitializeTree() {
    bool stored = !saveKey.empty() && Ostrello::PersistentData::HasKey(saveKey);
    // In play a stored record protects the seed, so the tree grows back the same; outside play
    // randomizeSeed draws a new one at each call. An empty seed is replaced in both cases.
    bool newSeed = Playing() ? (randomizeSeed && !stored) || seed.empty() : randomizeSeed || seed.empty();
    if (newSeed) seed = std::to_string(Engine::SharedRandom().Range(0, 2147483647));
    // A tree without a record was planted now, whether or not its seed is new.
    if (newSeed || !stored) startDate = Now();
    // Replacing the source restarts the sequence, so initialising again with the same seed repeats
    // the same draws.
    random.emplace(Engine::StringHash(seed));
    int width = noiseTexture ? static_cast<int>(noiseTexture->Pixels().width) : 0;
    // This is the first draw of the sequence, and moving it would shift the later ones. Without a
    // texture the range is empty and takes no draw.
    noiseOffset = random->Range(0, width);
    if (Playing()) InitializeOwned();
}

// Gives the tree its own clones, so that counts and levels change on them and not on the shared
// assets. A second call destroys the earlier clones, and pointers handed out by GetNutrient or
// GetMaterial end with them.
void TreeData::InitializeOwned() {
    materialsDictionary.clear();
    for (const Ostrello::DynamicValueData& entry : materials) {
        std::optional<Engine::Material*> material =
            Ostrello::Boxed::TryGet<Engine::Material*>(entry.dynamicValue.Value());
        // The optional is empty when the value is of another kind, and the pointer inside is null
        // when no material was set; both cases are reported and skipped.
        if (!material || !*material) {
            Engine::Log::Error("{}: the material '{}' holds no material", name, entry.key);
            continue;
        }
        materialsDictionary[entry.key] = (*material)->Clone<Engine::Material>();
    }
    nutrientsDictionary.clear();
    for (const NutrientEntityStarter& starter : nutrients) {
        if (!starter.nutrient) {
            Engine::Log::Error("{}: a nutrient of the tree is missing", name);
            continue;
        }
        std::unique_ptr<NutrientEntity> copy = starter.nutrient->Clone<NutrientEntity>();
        copy->OnAfterDeserialize();
        nutrientsDictionary[starter.nutrient->name] = std::move(copy);
    }
    // A second initialisation starts the graph again from the default upgrades.
    upgrades.clear();
    // These are plain pointers into upgrades, so they have to go whenever their owners do.
    rootUpgradesDictionary.clear();
    // Comes last so that an upgrade's Initialize already finds the tree's nutrient and material
    // copies in place.
    for (const Engine::Ref<TreeUpgrade>& upgrade : defaultUpgrades) AddUpgrade(upgrade.Get());
}

// Key and seed have to be set before InitializeTree, which looks the key up in the stored data. If
// it finds no record there, it dates the tree to now, and in play with randomizeSeed it also
// replaces the seed.
void TreeData::Load(std::string_view key, const SerializableTreeData& record) {
    saveData = record;
    saveKey = std::string(key);
    seed = record.seed;
    growthLevel = record.growthLevel;
    energy = record.energy;
    startDate = record.startDate;
    timeResource = record.timeResource;
    // Until Play runs again, Save keeps the record's charges and stop date.
    played_ = false;
    InitializeTree();
    for (const SerializableTreeUpgrade& row : record.upgrades) {
        // InitializeTree has already cloned the default upgrades, so their rows load into the
        // existing clones; a row for another upgrade brings in its asset first. A row that
        // resolves to nothing is reported, and the rest still load.
        if (TreeUpgrade* owned = GetOwnedUpgrade(row.id)) {
            owned->Load(row);
        } else if (TreeUpgrade* asset = row.Upgrade()) {
            AddUpgrade(asset, &row);
        } else {
            Engine::Log::Error("{}: the stored upgrade {} no longer exists and is left out", saveKey, row.id);
        }
    }
    for (const SerializableNutrientEntity& row : record.nutrients) {
        const NutrientEntity* asset = row.Nutrient();
        // The record stores ids while the dictionary is keyed by name, so the asset is resolved
        // first to learn its name.
        auto own = asset ? nutrientsDictionary.find(asset->name) : nutrientsDictionary.end();
        if (own == nutrientsDictionary.end()) {
            Engine::Log::Error("{}: the stored nutrient {} is not one of the tree's and is left out", saveKey,
                               row.id);
            continue;
        }
        // Replaces the clone's count instead of adding to it, so the starting count does not mix
        // with the stored one.
        own->second->SetCount(row.amount);
    }
}

// PrepareScore sets the level's maximum before the points go in. When it fails, played_ stays as
// it was, so a freshly loaded tree still counts as not played.
void TreeData::Play() {
    if (nutrientCombo) nutrientCombo->Reset();
    if (!PrepareScore()) return;
    energyScore->SetPoints(energy);
    // Credits the time since the record's stop date; from here on the tree's own value is the
    // current one.
    if (saveData) timeResource = saveData->GetTimeResource(*this);
    played_ = true;
}

// A tree that was loaded but not played has not yet been credited with its time away. Its save
// therefore keeps the old charges and stop date: with 2 charges stored an hour ago, a fresh stop
// date would lose that hour's recharge. A first save or one after Play writes the present values.
void TreeData::Save() {
    if (!saveData) {
        saveData.emplace();
        saveData->Save(*this);
    } else if (played_) {
        saveData->Save(*this);
    } else {
        float storedCharges = saveData->timeResource;
        Engine::DateTime stoppedAt = saveData->interactionStopDate;
        saveData->Save(*this);
        saveData->timeResource = storedCharges;
        saveData->interactionStopDate = stoppedAt;
    }
    Ostrello::PersistentData::SetString(saveKey,
                                        Ostrello::Serialization::Serialize::SerializeObject(*saveData));
}

void TreeData::Stop() {
    // Has to come before the flag drops, or Save would keep the old charges and stop date instead
    // of the present ones.
    Save();
    played_ = false;
}

void TreeData::LoadTimeResource() {
    // Starts from the charges in the record, not from the present value, which is overwritten;
    // without a record nothing changes.
    if (saveData) timeResource = saveData->GetTimeResource(*this);
}

// Deletes the stored text but leaves saveData in memory, so a later Save writes the key again.
void TreeData::ClearSave() { Ostrello::PersistentData::DeleteKey(saveKey); }

void TreeData::Simulate() {
    if (IsComplete()) return;
    // A delay of 20 seconds and a frame of 0.5 add 0.025 of a charge. Without a delay there is
    // nothing to divide by, and the step is skipped.
    if (timeResourceDelay > 0) AddTimeResource(Engine::Time::DeltaTime() / timeResourceDelay);
    // Every upgrade's first half before any second half; by index, since a run's energy may reach
    // code that buys upgrades.
    for (std::size_t i = 0; i < upgrades.size(); ++i) upgrades[i]->PreUpdate();
    // The size is read again at each turn, so an upgrade bought during the loop is visited too;
    // iterators might not survive the push_back that adds it.
    for (std::size_t i = 0; i < upgrades.size(); ++i) upgrades[i]->Update();
}

// Economy

bool TreeData::PrepareScore() {
    // A true result also promises that GrowthOp() is not null, which AddEnergy relies on when it
    // reads the limit.
    const GrowOperation* op = GrowthOp();
    if (!energyScore || !op) {
        Engine::Log::Error("{}: the tree needs an energy score and a level to hold its energy", name);
        return false;
    }
    energyScore->maxValue = op->energyLimit;
    return true;
}

// The score receives the amount held between 0 and the level's limit, while listeners get it as
// passed: with a limit of 1000, an amount of 1500 adds 1000 points and raises 1500. The tree's
// energy is read back from the score, so the score has the last word.
void TreeData::AddEnergy(int amount) {
    if (!PrepareScore()) return;
    energyScore->AddPoints(std::clamp(amount, 0, GrowthOp()->energyLimit));
    energy = energyScore->Value();
    onEnergyAdded.Raise(amount);
}

// Checks that a next level and a score exist, not that the energy covers the cost; that is left to
// the caller.
void TreeData::GrowToNextOperation() {
    const GrowOperation* next = NextGrowthOp();
    if (!next || !energyScore) {
        Engine::Log::Error("{}: the tree has no next level or no energy score to pay with", name);
        return;
    }
    energyScore->AddPoints(-next->energyCost);
    energy = energyScore->Value();
    ++growthLevel;
    // Must follow the level change, so that the score takes the new level's maximum before
    // listeners and the global event run.
    PrepareScore();
    onLevelChanged.Raise();
    if (growTreeEvent) growTreeEvent->InvokeGlobal();
}

void TreeData::TriggerCurrentSeedGrow() {
    // Acts on the tree of the selected plot, which need not be this object; without one nothing
    // happens.
    if (TreeData* tree = SelectedPlot::Tree()) tree->GrowToNextOperation();
}

void TreeData::AddNutrient(const std::string& key, int amount, bool simulate) {
    auto own = nutrientsDictionary.find(key);
    auto root = rootUpgradesDictionary.find(key);
    // All checks come before the first change, so a refused tap costs no charge and leaves the
    // count alone. The root upgrade under the same key matters only when the tap is to be
    // simulated.
    if (own == nutrientsDictionary.end() ||
        (simulate && (root == rootUpgradesDictionary.end() || !root->second))) {
        Engine::Log::Error("{}: the tree has no nutrient '{}' to tap", name, key);
        return;
    }
    // One charge goes per call, whatever the amount; AddTimeResource stops at zero.
    AddTimeResource(-1);
    NutrientEntity& nutrient = *own->second;
    // Added in 64 bits, since a count near the int limit plus the amount could overflow before the
    // clamp.
    nutrient.SetCount(ClampToInt(std::int64_t{nutrient.Count()} + amount));
    nutrient.CreateEffect();
    // The check above has proved root valid for this case alone. An amount of 3 runs the upgrade
    // three times, and zero or less runs it not at all.
    if (simulate)
        for (int i = 0; i < amount; ++i) root->second->Simulate();
}

// Clones the asset into the tree and announces it. Null and an upgrade already owned, matched by
// id, are ignored without a message, so a repeated call changes nothing.
void TreeData::AddUpgrade(TreeUpgrade* upgrade, const SerializableTreeUpgrade* row) {
    if (!upgrade || HasUpgrade(upgrade)) return;
    std::unique_ptr<TreeUpgrade> made = upgrade->Clone<TreeUpgrade>();
    made->SetName(upgrade->Name());
    made->OnAfterDeserialize();
    // The row goes in before Initialize, which thus meets the stored level and not the asset's.
    if (row) made->Load(*row);
    // The reference outlives growth of the vector, which moves the owning pointers and not the
    // upgrades themselves.
    TreeUpgrade& copy = *made;
    upgrades.push_back(std::move(made));
    // Runs after the push, so the tree already counts the upgrade as owned while it initialises.
    copy.Initialize(*this);
    // emplace keeps the first root under a key, so taps go on reaching that one; the second stays
    // owned but is not entered here.
    if (upgrade->IsRoot() && !rootUpgradesDictionary.emplace(upgrade->Key(), &copy).second)
        Engine::Log::Error("{}: a second root upgrade is bought under '{}'", name, upgrade->Key());
    // Listeners get the asset that was asked for, whereas onUpgradeLeveled passes the tree's
    // clone.
    onUpgradeAdded.Raise(*upgrade);
}

bool TreeData::LevelUpUpgrade(const TreeUpgrade* upgrade) {
    // Matching by id lets the caller pass either the asset or the tree's own clone.
    TreeUpgrade* owned = upgrade ? GetOwnedUpgrade(upgrade->id) : nullptr;
    if (!owned || owned->IsMaxLevel()) return false;
    owned->IncreaseLevel();
    onUpgradeLeveled.Raise(*owned);
    return true;
}

bool TreeData::HasUpgrade(const TreeUpgrade* upgrade) const {
    return upgrade && GetOwnedUpgrade(upgrade->id);
}

TreeUpgrade* TreeData::GetOwnedUpgrade(int upgradeId) const {
    for (const std::unique_ptr<TreeUpgrade>& owned : upgrades)
        if (owned->id == upgradeId) return owned.get();
    return nullptr;
}

TimeUpgrade* TreeData::GetTimeUpgrade() const {
    // Gives the first one in the order they were added, while MaxTimeResource sums the bonuses of
    // them all.
    for (const std::unique_ptr<TreeUpgrade>& owned : upgrades)
        if (auto* time = dynamic_cast<TimeUpgrade*>(owned.get())) return time;
    return nullptr;
}

// Rules and draws

Engine::Random& TreeData::Source() {
    // Covers draws made before InitializeTree. The noise offset is not drawn on this path, so the
    // sequence starts one step earlier than it does there with a texture.
    if (!random) random.emplace(Engine::StringHash(seed));
    return *random;
}

std::string_view TreeData::ChooseRule(char16_t key) {
    auto found = rulesDictionary.find(key);
    if (found == rulesDictionary.end()) {
        // A key without a rule stands for itself, so 'F' yields "F" and takes no draw. A key of
        // 256 or more lies outside the table and yields an empty text, which drops it.
        if (key < Characters().size()) return {&Characters()[key], 1};
        return {};
    }
    return found->second.Choose(Source());
}

TreePart& TreeData::GetPart(char16_t key) const {
    auto found = partsDictionary.find(key);
    // An unbound key and a binding without a part throw separate messages, so the content error
    // can be told apart; callers need no null check on the result.
    if (found == partsDictionary.end()) throw TreeContentError("no part is bound to '" + KeyText(key) + "'");
    if (!found->second) throw TreeContentError("the part bound to '" + KeyText(key) + "' is missing");
    return *found->second;
}

std::string TreeData::ApplyReplacementRules(std::string path) const {
    std::string replaced;
    // Rules run in order, each on the result of the one before, and each comma-separated pattern
    // is a pass of its own: "A,B" with replacement "C" turns "ABA" into "CBC" and then "CCC".
    for (const TreeReplaceRule& rule : replacementRules) {
        std::size_t start = 0;
        // The <= lets the loop see an empty pattern after a trailing comma or in an empty rule, so
        // that it is reported instead of passed over.
        while (start <= rule.pattern.size()) {
            std::size_t comma = std::min(rule.pattern.find(',', start), rule.pattern.size());
            std::string_view pattern = std::string_view(rule.pattern).substr(start, comma - start);
            start = comma + 1;
            // An empty pattern matches without moving forward, so the search below would not end.
            if (pattern.empty()) throw TreeContentError("a replacement rule has an empty pattern");
            replaced.clear();
            std::size_t from = 0;
            for (std::size_t at = path.find(pattern); at != std::string::npos;
                 at = path.find(pattern, from)) {
                // Builds a second string instead of editing in place, so inserted text is not
                // searched again in the same pass: "A" to "AA" turns "AA" into "AAAA" and stops.
                replaced.append(path, from, at - from);
                replaced += rule.replacement;
                from = at + pattern.size();
            }
            replaced.append(path, from, std::string::npos);
            // Swapping hands the result on without a copy and keeps both buffers for the next
            // pass.
            std::swap(path, replaced);
            if (path.size() > LSystem::MaxLength)
                throw TreeContentError("the replacement rules grow the tree string past " +
                                       std::to_string(LSystem::MaxLength) + " characters");
        }
    }
    return path;
}

Engine::Quaternion TreeData::GetRotation(Engine::Vector3 axis, float multiplier) {
    return Engine::Rotation::AngleAxis(GetRotationAngle(multiplier), axis);
}

float TreeData::GetRotationAngle(float multiplier) {
    int k = Source().Range(0, 10);
    // The draw picks a tenth of the span: with growthAngle (10, 30) a 5 gives 20, and a multiplier
    // of -1 makes it -20.
    return (growthAngle.x + (growthAngle.y - growthAngle.x) * static_cast<float>(k) / 10.0f) * multiplier;
}

// The part draws from the tree's own source, so sizing a part also moves the sequence on.
float TreeData::GetSize(const TreePart& part) { return part.GetSize(Source()); }

float TreeData::GetRandom() {
    // Starting at 1 keeps the result above zero; a draw of 250 gives 0.25.
    int k = Source().Range(1, 1000);
    return static_cast<float>(k) * 0.001f;
}

// Engine::Random gives the minimum of an empty range without drawing, so the growth-order walk's
// draw at a fork of childless parts takes nothing from the sequence.
int TreeData::GetRandom(int min, int max) { return Source().Range(min, max); }

void TreeData::ReadNoise() const {
    // Remembers which texture was read, so GetVariance reads again when another one is set, but
    // not when the pixels of the same one change.
    noiseRead_ = noiseTexture.Get();
    const Engine::Image& pixels = noiseTexture->Pixels();
    // At least 1 each way, so that GetVariance has a texel to read and no modulo by zero.
    noiseWidth_ = std::max(pixels.width, 1);
    noiseHeight_ = std::max(pixels.height, 1);
    noiseGrey_.resize(static_cast<std::size_t>(noiseWidth_) * static_cast<std::size_t>(noiseHeight_));
    for (int v = 0; v < noiseHeight_; ++v) {
        for (int u = 0; u < noiseWidth_; ++u) {
            Engine::Color texel = noiseTexture->GetPixel(u, v);
            // The three weights add up to 1, so white gives 1 and black 0. Rows lie one after
            // another, as GetVariance reads them.
            noiseGrey_[static_cast<std::size_t>(v) * static_cast<std::size_t>(noiseWidth_) +
                       static_cast<std::size_t>(u)] = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
        }
    }
}

float TreeData::GetVariance(Engine::Vector2 position) const {
    if (!noiseTexture) return 0;
    if (noiseRead_ != noiseTexture.Get()) ReadNoise();
    auto cell = [this](float coordinate, int size) {
        double scaled = std::trunc(static_cast<double>(noiseScale) * coordinate);
        // Far or broken positions read the texture's first texel rather than overflowing.
        if (!std::isfinite(scaled) || std::abs(scaled) > 1e15) scaled = 0;
        auto index =
            static_cast<unsigned long long>(std::llabs(noiseOffset + static_cast<long long>(scaled)));
        auto count = static_cast<unsigned long long>(size);
        // A narrow division is several times quicker than a wide one, most indices are small and
        // most textures are a power of two wide.
        if (index < count) return static_cast<int>(index);
        // For a power of two the mask equals the remainder: 27 & 15 is 11, just as 27 % 16 is.
        if ((count & (count - 1)) == 0) return static_cast<int>(index & (count - 1));
        if (index <= 0xffffffffu)
            return static_cast<int>(static_cast<std::uint32_t>(index) % static_cast<std::uint32_t>(count));
        return static_cast<int>(index % count);
    };
    int u = cell(position.x, noiseWidth_);
    int v = cell(position.y, noiseHeight_);
    float grey = noiseGrey_[static_cast<std::size_t>(v) * static_cast<std::size_t>(noiseWidth_) +
                            static_cast<std::size_t>(u)];
    // Spreads a grey from 0 to 1 over -1 to 1, so 0.75 gives 0.5 and middle grey 0, the same as
    // having no texture.
    return (grey - 0.5f) * 2.0f;
}

// Levels

GrowOperation* TreeData::GrowthOp() const {
    // A level outside the list gives null, and so can an entry without an operation; Growth and
    // MaxEnergy turn both into 0.
    if (growthLevel < 0 || growthLevel >= static_cast<int>(growthOperations.size())) return nullptr;
    return growthOperations[static_cast<std::size_t>(growthLevel)].Get();
}

GrowOperation* TreeData::NextGrowthOp() const {
    int next = growthLevel + 1;
    // On the last level there is no next one, which GrowToNextOperation reports instead of
    // advancing.
    if (next < 0 || next >= static_cast<int>(growthOperations.size())) return nullptr;
    return growthOperations[static_cast<std::size_t>(next)].Get();
}

float TreeData::Growth() const {
    const GrowOperation* op = GrowthOp();
    return op ? op->growthUpperLimit : 0;
}

int TreeData::MaxEnergy() const {
    const GrowOperation* op = GrowthOp();
    return op ? op->energyLimit : 0;
}

bool TreeData::IsGrowOperationComplete(const GrowOperation* op) const {
    int index = GetOperationIndex(op);
    // Levels below the current one are done. An operation not in the list has index -1 and counts
    // as done only once the whole tree is complete.
    return (index >= 0 && index < growthLevel) || IsComplete();
}

int TreeData::GetOperationIndex(const GrowOperation* op) const {
    for (std::size_t i = 0; i < growthOperations.size(); ++i)
        if (op && growthOperations[i].Get() == op) return static_cast<int>(i);
    return -1;
}

int TreeData::GetOperationIndex(float growth) const {
    // Takes the first level whose limit reaches the growth, which expects limits in rising order:
    // with 0.1, 0.4 and 1, a growth of 0.3 gives index 1. Growth beyond them all gives the last
    // index, and an empty list gives -1.
    for (std::size_t i = 0; i < growthOperations.size(); ++i)
        if (growthOperations[i] && growthOperations[i]->growthUpperLimit >= growth)
            return static_cast<int>(i);
    return static_cast<int>(growthOperations.size()) - 1;
}

Engine::Vector2 TreeData::GetCurrentOpertationNutrientLimits() const {
    const GrowOperation* op = GrowthOp();
    const GrowOperation* previous =
        growthLevel > 0 && growthLevel <= static_cast<int>(growthOperations.size())
            ? growthOperations[static_cast<std::size_t>(growthLevel - 1)].Get()
            : nullptr;
    return {previous ? static_cast<float>(previous->energyLimit) : 0.0f,
            op ? static_cast<float>(op->energyLimit) : 0.0f};
}

Engine::Vector2 TreeData::GetCurrentOpertationGrowthLimits() const {
    const GrowOperation* op = GrowthOp();
    const GrowOperation* previous =
        growthLevel > 0 && growthLevel <= static_cast<int>(growthOperations.size())
            ? growthOperations[static_cast<std::size_t>(growthLevel - 1)].Get()
            : nullptr;
    // At level 0 the lower bound is 0; otherwise the range starts where the previous level's
    // growth ended.
    return {previous ? previous->growthUpperLimit : 0.0f, op ? op->growthUpperLimit : 0.0f};
}

int TreeData::AvailableEnergy() const {
    // Subtracts in 64 bits, as a negative score could push the difference past int. Without a
    // score the level's whole limit is free.
    return energyScore ? ClampToInt(std::int64_t{MaxEnergy()} - energyScore->Value()) : MaxEnergy();
}

// Time charges

int TreeData::MaxTimeResource() const {
    // The plot's TimeMultiplier is a plain addend here: a base of 10, a multiplier of 5 and one
    // upgrade bonus of 3 give 18.
    std::int64_t maximum = std::int64_t{maxTimeResource} + SelectedPlot::TimeMultiplier();
    for (const std::unique_ptr<TreeUpgrade>& owned : upgrades)
        if (const auto* time = dynamic_cast<const TimeUpgrade*>(owned.get()))
            maximum += time->TimeResourceBonus();
    return ClampToInt(maximum);
}

void TreeData::AddTimeResource(float amount) {
    // Charges already above the maximum are not cut off, but they cannot rise: with a maximum of
    // 10, a value of 12 stays 12 on a gain and drops to 11 when one is spent.
    float ceiling = std::max(static_cast<float>(MaxTimeResource()), timeResource);
    timeResource = std::clamp(timeResource + amount, 0.0f, ceiling);
}

std::string TreeData::AgeHeader() const {
    // Whole days count from 1: 0.9 days gives "Day 1" and 1.5 gives "Day 2". A start date in the
    // future also reads "Day 1".
    double days = std::max((Now() - startDate).TotalDays(), 0.0);
    return "Day " + std::to_string(static_cast<long long>(days) + 1);
}

// Nutrients, materials and bonuses

int TreeData::TotalNutrients() const {
    // Summed in 64 bits, so several large counts are clamped at the end instead of overflowing on
    // the way.
    std::int64_t total = 0;
    for (const auto& [key, nutrient] : nutrientsDictionary) total += nutrient->Count();
    return ClampToInt(total);
}

int TreeData::GetNutrientTypeCount() const {
    return static_cast<int>(std::ranges::count_if(
        nutrientsDictionary, [](const auto& entry) { return entry.second->Count() > 0; }));
}

NutrientEntity* TreeData::GetNutrient(const std::string& nutrientName) const {
    auto own = nutrientsDictionary.find(nutrientName);
    // Hands out the tree's own clone, which the dictionary keeps owning.
    if (own != nutrientsDictionary.end()) return own->second.get();
    Engine::Log::Error("{}: the tree has no nutrient '{}'", name, nutrientName);
    return nullptr;
}

float TreeData::GetNutrientAffect(const NutrientEntity* nutrient) const {
    if (!nutrient) return 0;
    // The minimum damps the share while few taps exist: if it were 50, a nutrient with 10 of 10
    // taps would give 0.2 and not 1.
    auto counted = static_cast<float>(std::max(TotalNutrients(), MIN_NUTRIENT_EFFECT_CLICKS));
    return std::clamp(static_cast<float>(nutrient->Count()) / counted, 0.0f, 1.0f);
}

int TreeData::GetNutrientEnergyCost(const NutrientEntity* nutrient) const {
    for (const NutrientEntityStarter& starter : nutrients)
        if (nutrient && starter.nutrient.Get() == nutrient) return starter.startEnergyCost;
    Engine::Log::Error("{}: the tree does not take the nutrient {}", name,
                       nutrient ? nutrient->name : "(none)");
    // The largest int serves as a price out of reach, so that a nutrient the tree does not take
    // does not look free.
    return std::numeric_limits<std::int32_t>::max();
}

Engine::Material* TreeData::GetMaterial(const std::string& key) const {
    auto own = materialsDictionary.find(key);
    if (own != materialsDictionary.end()) return own->second.get();
    Engine::Log::Error("{}: the tree has no material '{}'", name, key);
    return nullptr;
}

std::vector<Ostrello::Entity*> TreeData::ActiveBonuses() const {
    std::vector<Ostrello::Entity*> active;
    // Bonuses count once the tree is complete; until then the list is empty, and entries without
    // an entity are left out.
    if (!IsComplete()) return active;
    active.reserve(bonuses.size());
    for (const Engine::Ref<Ostrello::Entity>& bonus : bonuses)
        if (Ostrello::Entity* entity = bonus.Get()) active.push_back(entity);
    return active;
}
