#pragma once
// What a grading learned about assuming a wire's value, kept from one trial to the next.
//
// The deductions are monotone at settled bounds: from any bounds that contain settled,
// contradiction-free bounds, they never remove a value those contain. The grader's bounds only
// narrow. Hence:
//  - an assumption that met a contradiction meets one from every later bounds;
//  - settled bounds reached by assuming a value without a contradiction (a witness) prove that
//    the assumptions they decide meet none, for as long as the grader's bounds still hold them.
// A solution is such a witness, and decides every wire.

#include <cstdint>
#include <vector>

#include "tools/stagegen/Propagation.h"

namespace stagegen {

class Assumptions {
  public:
    explicit Assumptions(const Propagator& propagator) : propagator_(propagator) {}

    // Call whenever the bounds given to the other calls have narrowed.
    void boundsNarrowed() { ++generation_; }

    // Witnesses are only kept while they lie within `bounds`.
    void addWitness(const Bounds& settled, const Bounds& bounds);

    // Whether assuming edge = value in these settled bounds meets a contradiction: from what is
    // known, or by propagating (which then adds what it learns).
    bool contradicts(const Bounds& bounds, int edge, int value);
    // Known without propagating: a witness still holds the value.
    bool knownToHold(const Bounds& bounds, int edge, int value);
    void knowContradicts(int edge, int value) { at(edge, value).contradicts = true; }

    // The fewest rounds a trial took when last followed to its end: later ones are no longer,
    // so these are tried first.
    int roundsAtMost(int edge, int value) const { return at(edge, value).roundsAtMost; }
    void setRounds(int edge, int value, int rounds) {
        at(edge, value).roundsAtMost = static_cast<std::int8_t>(rounds);
    }
    // Whether the counting and crossing rules alone led this trial to a contradiction before.
    bool aloneBefore(int edge, int value) const { return at(edge, value).alone; }
    void setAlone(int edge, int value, bool alone) { at(edge, value).alone = alone; }

  private:
    struct Memory {
        bool contradicts = false;
        bool alone = false;
        std::int8_t roundsAtMost = 127;
        int witness = -1;
    };
    struct Witness {
        Bounds bounds;
        bool alive = true;
        int checkedAt = -1;
    };

    Memory& at(int edge, int value) { return memory_[static_cast<size_t>(3 * edge + value)]; }
    const Memory& at(int edge, int value) const {
        return memory_[static_cast<size_t>(3 * edge + value)];
    }
    bool holds(int witness, const Bounds& bounds);

    const Propagator& propagator_;
    std::vector<Memory> memory_ = std::vector<Memory>(3 * kMaxEdges);
    std::vector<Witness> witnesses_;
    int generation_ = 0;
};

}  // namespace stagegen
