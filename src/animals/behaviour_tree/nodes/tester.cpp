/*
 * Answers RUNNING until its own tick counter reaches `successCount`, then FAIL or SUCCESS as
 * `fail` says.
 */
#include "animals/behaviour_tree/nodes/tester.h"

namespace Ostrello {

void Tester::Describe(Engine::TypeBuilder<Tester>& type) {
    type.Field("successCount", &Tester::successCount)
        .Field("fail", &Tester::fail)
        .Field("count", &Tester::count);
}

int Tester::Tick() {
    // Counted before the test, so with `successCount` 100 the first 99 ticks run and the 100th
    // answers.
    ++count;
    if (count < successCount) return RUNNING;
    return fail ? FAIL : SUCCESS;
}

}  // namespace Ostrello
