/*
 * Checks how a tree's rules are chosen, mirrored, expanded and replaced, and how its random draws
 * and noise keep to their ranges. The first tests work on a bare TreeRule with generators of their
 * own. The Expansion tests share the fixture's `data_`: they add rules, call InitializeTree and
 * let LSystem::Generate rewrite the string pass by pass, with ApplyReplacementRules as a separate
 * step on the result. Where a draw decides the outcome, the seed is set before InitializeTree, so
 * the run can be repeated.
 */
#include <map>
#include <string>

#include "tree_fixture.h"

#include "garden/model/tree_rules.h"

namespace {

using Testing::TreeTest;

// How often each result comes up in `count` choices, and how many draws they took.
std::map<std::string, int> Tally(TreeRule& rule, int count, int& draws) {
    std::map<std::string, int> seen;
    Engine::Random random(5);
    Engine::Random untouched(5);
    for (int i = 0; i < count; ++i) ++seen[rule.GetRule(random)];
    // Draws are counted by stepping a second generator, started from the same seed, until the
    // states match. If they never match, the loop stops at count + 1, so a value above 0 still
    // means that the state has moved.
    draws = 0;
    while (untouched.GetState() != random.GetState() && draws <= count) {
        untouched.NextUInt();
        ++draws;
    }
    return seen;
}

TEST(TreeRules, AlternativesAndTheirMirrorsAreDrawnOnlyWhenThereIsAChoice) {
    struct Case {
        std::string rule;
        bool mirror;
        std::map<std::string, int> results;  // each result's share of 4000 choices, roughly
        bool draws;
    };
    // "+F*,/F" with mirroring has its own two alternatives plus "-F/" and "*F", so 4000 / 4 = 1000
    // each. The trailing comma of "A,B," makes an empty third alternative, and 4000 / 3 is about
    // 1333.
    const std::vector<Case> cases = {
        {"F[+F]", false, {{"F[+F]", 4000}}, false},
        {"F[+F]", true, {{"F[+F]", 2000}, {"F[-F]", 2000}}, true},
        {"+F*,/F", true, {{"+F*", 1000}, {"-F/", 1000}, {"/F", 1000}, {"*F", 1000}}, true},
        {"A,B,", false, {{"A", 1333}, {"B", 1333}, {"", 1333}}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.rule);
        TreeRule rule;
        rule.rule = row.rule;
        rule.autoMirror = row.mirror;
        int draws = 0;
        std::map<std::string, int> seen = Tally(rule, 4000, draws);
        // Has to come before the loop: `seen[result]` inserts a missing key with 0, which would
        // change the size. It also catches a result that no row expects, as the loop looks up just
        // the expected ones.
        ASSERT_EQ(seen.size(), row.results.size());
        for (const auto& [result, share] : row.results) EXPECT_NEAR(seen[result], share, 150) << result;
        EXPECT_EQ(draws > 0, row.draws);
    }
}

TEST(TreeRules, FlipSwapsTurnsButLeavesTheSideTurnsAlone) {
    EXPECT_EQ(TreeRule::Flip("+*<F/->"), "+*<F/->,-/<F*+>");
    EXPECT_EQ(TreeRule::Flip(""), "");
}

class Expansion : public TreeTest {};

TEST_F(Expansion, PassesRewriteEveryCharacterThatHasARule) {
    Rule(u'X', "F[X]");
    Rule(u'F', "FF");
    data_->InitializeTree();
    EXPECT_EQ(LSystem::Generate(*data_, 0), "X");
    EXPECT_EQ(LSystem::Generate(*data_, -2), "X");
    EXPECT_EQ(LSystem::Generate(*data_, 1), "F[X]");
    // The passes give "F[X]", then "FF[F[X]]", then this: the F's already there double while X
    // opens one more bracket. Brackets have no rule and are carried over.
    EXPECT_EQ(LSystem::Generate(*data_, 3), "FFFF[FF[F[X]]]");
}

TEST_F(Expansion, AQuestionMarkPicksACharacterAndExpandsItsRule) {
    Rule(u'X', "??");
    // The two marks draw separately. "AB" counts by its A alone: B never turns up in the results,
    // and A becomes "aa" within the same pass.
    Rule(u'?', "AB,C");
    Rule(u'A', "aa");
    Rule(u'C', "cc");
    std::map<std::string, int> seen;
    for (int seed = 0; seed < 40; ++seed) {
        data_->seed = std::to_string(seed);
        data_->InitializeTree();
        ++seen[LSystem::Generate(*data_, 2)];
    }
    EXPECT_EQ(seen.size(), 4u);  // aaaa, aacc, ccaa, cccc
    for (const auto& [path, count] : seen)
        EXPECT_TRUE(path == "aaaa" || path == "aacc" || path == "ccaa" || path == "cccc") << path;

    data_->rules.clear();
    Rule(u'X', "F?!");
    EXPECT_EQ(LSystem::Generate(*data_, 3), "F?!");  // without rules they stay
}

TEST_F(Expansion, TheSameSeedGrowsTheSameStringAndAnotherSeedAnother) {
    Rule(u'X', "F[+X]F[-X]+X,F[-X]F[+X]-X,FX");
    Rule(u'F', "FF,F", true);
    auto grow = [&](const std::string& seed) {
        data_->seed = seed;
        data_->InitializeTree();
        return LSystem::Generate(*data_, 5);
    };
    std::string first = grow("oak");
    EXPECT_EQ(grow("oak"), first);
    EXPECT_NE(grow("elm"), first);
}

TEST_F(Expansion, ReplacementRulesRunInOrderWithoutOverlap) {
    TreeReplaceRule pairs;  // the defaults: "FF" becomes "f"
    data_->replacementRules = {pairs};
    // Matches are taken from the left and used up, so the third F finds no partner.
    EXPECT_EQ(data_->ApplyReplacementRules("FFF"), "fF");
    EXPECT_EQ(data_->ApplyReplacementRules("FFFF"), "ff");
    TreeReplaceRule both;
    both.pattern = "f,F+";
    both.replacement = "F+";
    data_->replacementRules.push_back(both);
    // "fF+" -> "F+F+" (the first pattern) -> "F+F+" (the second, replacing itself).
    EXPECT_EQ(data_->ApplyReplacementRules("FFF+"), "F+F+");
}

TEST_F(Expansion, RulesThatCannotBeExpandedStopWithAnError) {
    struct Case {
        std::vector<std::pair<char16_t, std::string>> rules;
        std::string replacementPattern;
        std::string error;
    };
    // Eight X per X makes 8^7 = 2097152 after seven passes, exactly the limit, and the eighth pass
    // goes past it.
    const std::vector<Case> cases = {
        {{{u'X', "?"}, {u'?', ",A"}}, "", "chose an empty alternative"},
        {{{u'X', "XXXXXXXX"}}, "", "past 2097152 characters"},
        {{{u'X', "F"}}, ",F", "empty pattern"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.error);
        data_->rules.clear();
        for (const auto& [key, rule] : row.rules) Rule(key, rule);
        data_->replacementRules.clear();
        // Without a pattern the error has to come from Generate. The ",F" row expands normally and
        // fails later, at the empty piece before the comma.
        if (!row.replacementPattern.empty()) data_->replacementRules.push_back({row.replacementPattern, "f"});
        data_->seed = "3";  // draws the empty alternative first
        data_->InitializeTree();
        try {
            data_->ApplyReplacementRules(LSystem::Generate(*data_, 8));
            ADD_FAILURE() << "no error";
        } catch (const TreeContentError& error) {
            EXPECT_NE(std::string(error.what()).find(row.error), std::string::npos) << error.what();
        }
    }
}

TEST_F(Expansion, DrawsFollowTheirRangesAndTheNoiseIsMirroredByItsSign) {
    data_->InitializeTree();
    for (int i = 0; i < 200; ++i) {
        float unit = data_->GetRandom();
        EXPECT_GE(unit, 0.001f);
        EXPECT_LE(unit, 0.999f);
        int whole = data_->GetRandom(3, 7);
        EXPECT_GE(whole, 3);
        EXPECT_LT(whole, 7);
        float turn = glm::degrees(glm::angle(data_->GetRotation({0, 0, 1}, 1)));
        EXPECT_GE(turn, 19.99f);
        EXPECT_LE(turn, 29.01f);  // 20, 21, ..., 29: the top is never reached
    }
    EXPECT_EQ(data_->GetRandom(4, 4), 4);

    // A texture dark on the left half and white on the right.
    auto noise = Engine::Texture2D::FromBytes(
        "art/halves.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
        R"(<rect width="4" height="8" fill="#000000"/><rect x="4" width="4" height="8" fill="#ffffff"/></svg>)");
    data_->noiseTexture = noise.get();
    data_->noiseScale = 1;
    data_->noiseOffset = 0;
    // With scale 1 and offset 0 a position reads as a pixel: x = 1 is dark and gives -1. Below, 12
    // wraps to 12 - 8 = 4, the first white column.
    EXPECT_FLOAT_EQ(data_->GetVariance({1, 0}), -1);
    EXPECT_FLOAT_EQ(data_->GetVariance({5.5f, 3}), 1);
    EXPECT_FLOAT_EQ(data_->GetVariance({-5.5f, -3}), 1);  // through the absolute value
    EXPECT_FLOAT_EQ(data_->GetVariance({12, 0}), 1);      // wrapping past the width
}

}  // namespace
