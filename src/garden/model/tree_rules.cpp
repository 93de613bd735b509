/*
 * Turns a tree's rules into the string its parts are grown from. A rule's text is split at commas
 * into alternatives, mirrored where asked, and kept until the rule changes. `Generate` starts from
 * the axiom and rewrites the whole string once per pass, drawing through the tree's own random
 * source. The number and order of draws therefore shape the result: an extra draw anywhere changes
 * what follows for the same seed.
 */
#include "garden/model/tree_rules.h"

#include <array>

#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"

void TreeRule::Describe(Engine::TypeBuilder<TreeRule>& type) {
    type.Field("key", &TreeRule::key)
        .Field("autoMirror", &TreeRule::autoMirror)
        .Field("rule", &TreeRule::rule);
}

void TreeReplaceRule::Describe(Engine::TypeBuilder<TreeReplaceRule>& type) {
    type.Field("pattern", &TreeReplaceRule::pattern).Field("replacement", &TreeReplaceRule::replacement);
}

void TreeRulePart::Describe(Engine::TypeBuilder<TreeRulePart>& type) {
    type.Field("key", &TreeRulePart::key).Field("part", &TreeRulePart::part);
}

namespace {

// Every piece between commas, empty ones included.
std::vector<std::string> Split(std::string_view text) {
    // The result has at least one piece: "F,,G" gives "F", "" and "G", and an empty text gives one
    // empty piece.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

std::string TreeRule::Flip(std::string_view text) {
    if (text.empty()) return {};
    // Characters other than the four turn signs stay as they are, so "F+L" returns "F+L,F-L" and
    // "FF" returns "FF,FF".
    std::string flipped(text);
    for (char& c : flipped) {
        switch (c) {
            case '*':
                c = '/';
                break;
            case '/':
                c = '*';
                break;
            case '+':
                c = '-';
                break;
            case '-':
                c = '+';
                break;
            default:
                break;
        }
    }
    return std::string(text) + "," + flipped;
}

void TreeRule::Prepare() {
    choices_.clear();
    // Splitting comes before mirroring, so each alternative stays next to its mirror: "F+,G"
    // becomes "F+", "F-", "G", "G".
    for (std::string& alternative : Split(rule)) {
        if (!autoMirror) {
            choices_.push_back(std::move(alternative));
            continue;
        }
        // An empty alternative mirrors to nothing: it is offered once, as Flip gives it.
        for (std::string& piece : Split(Flip(alternative))) choices_.push_back(std::move(piece));
    }
    preparedRule_ = rule;
    preparedMirror_ = autoMirror;
    prepared_ = true;
}

std::string_view TreeRule::Choose(Engine::Random& random) {
    // The fields are public and may change after a first use, so the list is checked against them
    // here. A rebuild invalidates views handed out earlier.
    if (!prepared_ || preparedRule_ != rule || preparedMirror_ != autoMirror) Prepare();
    // A lone alternative costs no draw. With mirroring even "FF" counts as two equal choices and
    // does cost one.
    if (choices_.size() < 2) return rule;
    int index = random.Range(0, static_cast<int>(choices_.size()));
    return choices_[static_cast<std::size_t>(index)];
}

std::string TreeRule::GetRule(Engine::Random& random) { return std::string(Choose(random)); }

namespace LSystem {

std::string Generate(TreeData& data, int iterations) {
    std::string current(AXIOM);
    if (iterations <= 0) return current;
    // Every character of the string is one byte: the rules are looked up once, not per character.
    std::array<TreeRule*, 256> rules{};
    // Keys of 256 and above cannot match a one-byte character and are passed over.
    for (auto& [key, rule] : data.rulesDictionary)
        if (key < rules.size()) rules[key] = &rule;
    // A character without a rule stands for itself: `self` points at it.
    auto choose = [&](const char* self) {
        TreeRule* rule = rules[static_cast<unsigned char>(*self)];
        return rule ? data.ChooseRule(*rule) : std::string_view(self, 1);
    };
    std::string next;
    for (int pass = 0; pass < iterations; ++pass) {
        next.clear();
        for (const char& c : current) {
            if (c == '?' || c == '!') {
                // The rule of '?' picks a character, whose own rule is expanded in its place.
                std::string_view picked = choose(&c);
                if (picked.empty())
                    throw TreeContentError(std::string("the rule of '") + c + "' chose an empty alternative");
                // Only the first character picked is used, and it is not resolved again. If '?'
                // picks "L" and L has no rule, "L" itself is added.
                next += choose(picked.data());
            } else {
                next += choose(&c);
            }
            // Checked after each append, so a runaway pass stops early. With X giving "XX", pass
            // 21 lands exactly on the limit and passes; pass 22 throws.
            if (next.size() > MaxLength)
                throw TreeContentError("the rules grow the tree string past " + std::to_string(MaxLength) +
                                       " characters");
        }
        // The finished pass becomes the next input, and the old buffer is cleared and reused.
        std::swap(current, next);
    }
    return current;
}

}  // namespace LSystem
