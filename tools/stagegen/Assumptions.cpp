/*
 * Tells whether fixing an edge to a value contradicts the current bounds, and runs the propagator
 * only when memory has no answer. A contradiction is kept as a flag. A propagation that succeeds
 * becomes a witness for each edge it newly decided, and it counts only while its bounds lie within
 * the caller's. That test is made once per generation, so generation_ has to change whenever the
 * bounds do.
 */
#include "tools/stagegen/Assumptions.h"

namespace stagegen {

namespace {

bool within(const Bounds& inner, const Bounds& outer) {
    for (size_t e = 0; e < outer.lo.size(); ++e) {
        if (inner.lo[e] < outer.lo[e] || inner.hi[e] > outer.hi[e]) return false;
    }
    return true;
}

}  // namespace

bool Assumptions::holds(int witness, const Bounds& bounds) {
    Witness& w = witnesses_[static_cast<size_t>(witness)];
    // A dead witness is never tested again, which is right only while bounds narrow: wider ones
    // could contain it once more.
    if (w.alive && w.checkedAt != generation_) {
        w.alive = within(w.bounds, bounds);
        w.checkedAt = generation_;
    }
    return w.alive;
}

void Assumptions::addWitness(const Bounds& settled, const Bounds& bounds) {
    const int id = static_cast<int>(witnesses_.size());
    witnesses_.push_back({settled, true, generation_});
    for (size_t e = 0; e < settled.lo.size(); ++e) {
        if (!settled.decided(static_cast<int>(e)) || bounds.decided(static_cast<int>(e))) continue;
        Memory& m = at(static_cast<int>(e), settled.lo[e]);
        // A witness that still holds keeps its place; only an empty or dead entry is taken over.
        if (m.witness < 0 || !holds(m.witness, bounds)) m.witness = id;
    }
}

bool Assumptions::knownToHold(const Bounds& bounds, int edge, int value) {
    const Memory& m = at(edge, value);
    return !m.contradicts && m.witness >= 0 && holds(m.witness, bounds);
}

bool Assumptions::contradicts(const Bounds& bounds, int edge, int value) {
    if (at(edge, value).contradicts) return true;
    if (knownToHold(bounds, edge, value)) return false;
    Bounds attempt = bounds;
    if (propagator_.assume(attempt, edge, value, value)) {
        addWitness(attempt, bounds);
        return false;
    }
    knowContradicts(edge, value);
    return true;
}

}  // namespace stagegen
