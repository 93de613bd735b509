#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "engine/object/ref.h"
#include "engine/object/type_builder.h"

class TreePart;

/// A tree's content cannot be grown: bad rules, bindings or brackets. It ends that tree's
/// generation; the message names what is wrong.
class TreeContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Rewrites one character of the tree string into one of its alternatives.
struct TreeRule {
    static void Describe(Engine::TypeBuilder<TreeRule>& type);

    /// One alternative, drawn when there are two or more (after mirroring), else `rule` itself
    /// without a draw.
    std::string GetRule(Engine::Random& random);
    /// The same choice without copying it; the view lives as long as this rule is unchanged.
    std::string_view Choose(Engine::Random& random);
    /// `rule`, a comma, then `rule` with '*' and '/' and '+' and '-' swapped; empty for empty.
    static std::string Flip(std::string_view rule);

    char16_t key = u'F';
    bool autoMirror = false;
    std::string rule = "FF";

private:
    void Prepare();

    // The alternatives of `rule` as last prepared; rebuilt when `rule` or `autoMirror` change.
    std::vector<std::string> choices_;
    std::string preparedRule_;
    bool preparedMirror_ = false;
    bool prepared_ = false;
};

/// Replaces every occurrence of any of its comma-separated patterns after expansion.
struct TreeReplaceRule {
    static void Describe(Engine::TypeBuilder<TreeReplaceRule>& type);

    std::string pattern = "FF";
    std::string replacement = "f";
};

/// Binds a character of the tree string to the part it grows.
struct TreeRulePart {
    static void Describe(Engine::TypeBuilder<TreeRulePart>& type);

    char16_t key = u'F';
    Engine::Ref<TreePart> part;
};

class TreeData;

/// Expands the start string by a tree's rules.
namespace LSystem {

inline constexpr std::string_view AXIOM = "X";
/// Longest tree string a generation may reach; rules that grow past it are a content error.
inline constexpr std::size_t MaxLength = std::size_t{1} << 21;

/// The tree string after `iterations` passes; throws `TreeContentError` for rules that cannot be
/// expanded or that grow beyond `MaxLength`.
std::string Generate(TreeData& data, int iterations);

}  // namespace LSystem
