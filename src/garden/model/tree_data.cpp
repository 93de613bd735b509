#include "garden/model/tree_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/log.h"
#include "base/rotation.h"
#include "base/string_hash.h"
#include "engine/scene/random_source.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"
#include "garden/model/tree_part.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"

namespace {

Engine::DateTime Now() { return Engine::World::Current().GetClock().LocalNow(); }

bool Playing() {
    const Engine::World* world = Engine::World::CurrentOrNull();
    return world && world->IsPlaying();
}

// Every character as a one-character string, for keys that have no rule.
const std::array<char, 256>& Characters() {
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
        .Field("rules", &TreeData::rules)
        .Field("replacementRules", &TreeData::replacementRules)
        .Field("parts", &TreeData::parts)
        .Field("bonuses", &TreeData::bonuses)
        .Method("InitializeTree", &TreeData::InitializeTree)
        .Method("Save", &TreeData::Save)
        .Method("Stop", &TreeData::Stop)
        .Method("LoadTimeResource", &TreeData::LoadTimeResource)
        .Method("ClearSave", &TreeData::ClearSave)
        .Method("AddTimeResource", &TreeData::AddTimeResource);
}

void TreeData::OnCreated() {
    Entity::OnCreated();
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
    bool newSeed = Playing() ? (randomizeSeed && !stored) || seed.empty() : randomizeSeed || seed.empty();
    if (newSeed) seed = std::to_string(Engine::RandomSource::Shared().Range(0, 2147483647));
    // A tree without a record was planted now, whether or not its seed is new.
    if (newSeed || !stored) startDate = Now();
    random.emplace(Engine::StringHash(seed));
    int width = noiseTexture ? static_cast<int>(noiseTexture->Pixels().width) : 0;
    noiseOffset = random->Range(0, width);
}

void TreeData::Load(std::string_view key, const SerializableTreeData& record) {
    saveData = record;
    saveKey = std::string(key);
    seed = record.seed;
    growthLevel = record.growthLevel;
    energy = record.energy;
    startDate = record.startDate;
    timeResource = record.timeResource;
    InitializeTree();
}

void TreeData::Save() {
    if (!saveData) saveData.emplace();
    saveData->Save(*this);
    Ostrello::PersistentData::SetString(saveKey,
                                        Ostrello::Serialization::Serialize::SerializeObject(*saveData));
}

std::vector<Ostrello::Entity*> TreeData::ActiveBonuses() const {
    std::vector<Ostrello::Entity*> active;
    if (!IsComplete()) return active;
    active.reserve(bonuses.size());
    for (const Engine::Ref<Ostrello::Entity>& bonus : bonuses)
        if (Ostrello::Entity* entity = bonus.Get()) active.push_back(entity);
    return active;
}

void TreeData::LoadTimeResource() {
    if (saveData) timeResource = saveData->GetTimeResource(*this);
}

void TreeData::ClearSave() { Ostrello::PersistentData::DeleteKey(saveKey); }

void TreeData::Simulate() {
    if (IsComplete()) return;
    if (timeResourceDelay > 0) AddTimeResource(Engine::Time::DeltaTime() / timeResourceDelay);
}

// Rules and draws

Engine::Random& TreeData::Source() {
    if (!random) random.emplace(Engine::StringHash(seed));
    return *random;
}

std::string_view TreeData::ChooseRule(char16_t key) {
    auto found = rulesDictionary.find(key);
    if (found == rulesDictionary.end()) {
        if (key < Characters().size()) return {&Characters()[key], 1};
        return {};
    }
    return found->second.Choose(Source());
}

TreePart& TreeData::GetPart(char16_t key) const {
    auto found = partsDictionary.find(key);
    if (found == partsDictionary.end()) throw TreeContentError("no part is bound to '" + KeyText(key) + "'");
    if (!found->second) throw TreeContentError("the part bound to '" + KeyText(key) + "' is missing");
    return *found->second;
}

std::string TreeData::ApplyReplacementRules(std::string path) const {
    std::string replaced;
    for (const TreeReplaceRule& rule : replacementRules) {
        std::size_t start = 0;
        while (start <= rule.pattern.size()) {
            std::size_t comma = std::min(rule.pattern.find(',', start), rule.pattern.size());
            std::string_view pattern = std::string_view(rule.pattern).substr(start, comma - start);
            start = comma + 1;
            if (pattern.empty()) throw TreeContentError("a replacement rule has an empty pattern");
            replaced.clear();
            std::size_t from = 0;
            for (std::size_t at = path.find(pattern); at != std::string::npos;
                 at = path.find(pattern, from)) {
                replaced.append(path, from, at - from);
                replaced += rule.replacement;
                from = at + pattern.size();
            }
            replaced.append(path, from, std::string::npos);
            std::swap(path, replaced);
            if (path.size() > LSystem::MaxLength)
                throw TreeContentError("the replacement rules grow the tree string past " +
                                       std::to_string(LSystem::MaxLength) + " characters");
        }
    }
    return path;
}

Engine::Quaternion TreeData::GetRotation(Engine::Vector3 axis, float multiplier) {
    int k = Source().Range(0, 10);
    float angle =
        (growthAngle.x + (growthAngle.y - growthAngle.x) * static_cast<float>(k) / 10.0f) * multiplier;
    return Engine::Rotation::AngleAxis(angle, axis);
}

float TreeData::GetSize(const TreePart& part) { return part.GetSize(Source()); }

float TreeData::GetRandom() {
    int k = Source().Range(1, 1000);
    return static_cast<float>(k) * 0.001f;
}

// Engine::Random gives the minimum of an empty range without drawing, so the growth-order walk's
// draw at a fork of childless parts takes nothing from the sequence.
int TreeData::GetRandom(int min, int max) { return Source().Range(min, max); }

void TreeData::ReadNoise() const {
    noiseRead_ = noiseTexture.Get();
    const Engine::Image& pixels = noiseTexture->Pixels();
    noiseWidth_ = std::max(pixels.width, 1);
    noiseHeight_ = std::max(pixels.height, 1);
    noiseGrey_.resize(static_cast<std::size_t>(noiseWidth_) * static_cast<std::size_t>(noiseHeight_));
    for (int v = 0; v < noiseHeight_; ++v) {
        for (int u = 0; u < noiseWidth_; ++u) {
            Engine::Color texel = noiseTexture->GetPixel(u, v);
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
        return static_cast<int>(std::llabs(noiseOffset + static_cast<long long>(scaled)) % size);
    };
    int u = cell(position.x, noiseWidth_);
    int v = cell(position.y, noiseHeight_);
    float grey = noiseGrey_[static_cast<std::size_t>(v) * static_cast<std::size_t>(noiseWidth_) +
                            static_cast<std::size_t>(u)];
    return (grey - 0.5f) * 2.0f;
}

// Levels

GrowOperation* TreeData::GrowthOp() const {
    if (growthLevel < 0 || growthLevel >= static_cast<int>(growthOperations.size())) return nullptr;
    return growthOperations[static_cast<std::size_t>(growthLevel)].Get();
}

GrowOperation* TreeData::NextGrowthOp() const {
    int next = growthLevel + 1;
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
    return (index >= 0 && index < growthLevel) || IsComplete();
}

int TreeData::GetOperationIndex(const GrowOperation* op) const {
    for (std::size_t i = 0; i < growthOperations.size(); ++i)
        if (op && growthOperations[i].Get() == op) return static_cast<int>(i);
    return -1;
}

int TreeData::GetOperationIndex(float growth) const {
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
    return {previous ? previous->growthUpperLimit : 0.0f, op ? op->growthUpperLimit : 0.0f};
}

// Time charges

int TreeData::MaxTimeResource() const { return maxTimeResource; }

void TreeData::AddTimeResource(float amount) {
    float ceiling = std::max(static_cast<float>(MaxTimeResource()), timeResource);
    timeResource = std::clamp(timeResource + amount, 0.0f, ceiling);
}

std::string TreeData::AgeHeader() const {
    double days = std::max((Now() - startDate).TotalDays(), 0.0);
    return "Day " + std::to_string(static_cast<long long>(days) + 1);
}
