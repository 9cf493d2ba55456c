#include "tools/stagegen/Propagation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

namespace stagegen {

// Sections: Run (worklist and count/cross rules), connection rules, Propagator.

bool Bounds::allDecided() const {
    for (size_t e = 0; e < lo.size(); ++e) {
        if (lo[e] != hi[e]) return false;
    }
    return true;
}

namespace {

// Groups of cells joined by edges accepted by a filter.
class Groups {
  public:
    explicit Groups(int n) { std::iota(parent_.begin(), parent_.begin() + n, 0); }
    int find(int i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(int i, int j) { parent_[find(i)] = find(j); }

  private:
    std::array<int, kMaxCells> parent_;
};

// One bit a wire (or a cell).
using WireBits = std::array<std::uint64_t, (kMaxEdges + 63) / 64>;
void add(WireBits& bits, int i) {
    const auto u = static_cast<unsigned>(i);
    bits[u / 64] |= std::uint64_t{1} << (u % 64);
}
bool has(const WireBits& bits, int i) {
    const auto u = static_cast<unsigned>(i);
    return bits[u / 64] >> (u % 64) & 1;
}
// In rising order.
template <typename F>
void forEachBit(const WireBits& bits, F&& f) {
    for (size_t w = 0; w < bits.size(); ++w) {
        for (std::uint64_t x = bits[w]; x != 0; x &= x - 1) {
            f(static_cast<int>(64 * w) + std::countr_zero(x));
        }
    }
}

// Per-cell scratch tables of the connection rules, on the stack.
template <typename T>
using PerCell = std::array<T, kMaxCells>;

}  // namespace

class Propagator::Run {
  public:
    Run(const Propagator& owner, Bounds& bounds, DeductionCounts* counts)
        : p_(owner.puzzle_),
          cuts_(owner.cuts_),
          b_(bounds),
          counts_(counts),
          spare_(owner.spareTables()) {
        sumUp();
        for (int i = 0; i < static_cast<int>(p_.cells().size()); ++i) {
            queued_[i] = true;
            queue_.push_back(i);
        }
        for (int e = 0; e < static_cast<int>(bounds.lo.size()); ++e) {
            if (bounds.lo[e] >= 1) crossOut(e);
        }
    }

    // Bounds that a finished run left: every cell's count and every laid wire's crossings are
    // already applied, so only the cells of the wires that change next need a look.
    Run(const Propagator& owner, Bounds& bounds, SettledTables& settled)
        : p_(owner.puzzle_),
          cuts_(owner.cuts_),
          b_(bounds),
          counts_(nullptr),
          settled_(&settled),
          spare_(owner.spareTables()) {
        startFromSettled();
        graphSettledAt_ = possible_;
        closedGroupsLooked_ = true;
    }

    // Rounds: every rule reads the bounds as they stood when the round began and writes into
    // the next bounds, so the round number is how far a deduction lies from the start.
    enum class RoundEnd { Changed, Stuck, Contradiction };
    Run(const Propagator& owner, Bounds& bounds, Bounds& next)
        : p_(owner.puzzle_),
          cuts_(owner.cuts_),
          b_(bounds),
          counts_(nullptr),
          next_(&next),
          spare_(owner.spareTables()) {
        sumUp();
    }

    // Round mode from settled bounds with one wire then set: before it was set no rule had
    // anything left to do, so in the first round only that wire's cells and crossings can deduce,
    // and the graph rules only when the wire is no longer possible.
    struct OneWireSet {
        int edge, value;
    };
    Run(const Propagator& owner, Bounds& bounds, Bounds& next, SettledTables& settled,
        OneWireSet set)
        : p_(owner.puzzle_),
          cuts_(owner.cuts_),
          b_(bounds),
          counts_(nullptr),
          next_(&next),
          settled_(&settled),
          spare_(owner.spareTables()) {
        startFromSettled();
        graphSettledAt_ = possible_;
        const int e = set.edge;
        const int lo = b_.lo[e], hi = b_.hi[e];
        b_.lo[e] = b_.hi[e] = static_cast<std::int8_t>(set.value);
        addToSums(p_.edges()[e], set.value - lo, set.value - hi);
        possible_ += (set.value >= 1) - (hi >= 1);
        if (hi >= 1 && set.value < 1) noteRemoved(e);
        if (set.value > lo) noteRaised(e, lo);
        noteChanged(e, set.value > lo);
        closedGroupsLooked_ = true;
        firstRound_ = false;
        touch(p_.edges()[set.edge].a);
        touch(p_.edges()[set.edge].b);
        if (set.value >= 1) justLaid_.push_back(set.edge);
    }

    // Rounds until a contradiction: its round, or 0 when the rules run dry first or `maxRounds`
    // pass without one.
    int roundsToContradiction(bool connect, int maxRounds) {
        for (int round = 1; round <= maxRounds; ++round) {
            switch (this->round(connect)) {
                case RoundEnd::Contradiction:
                    return round;
                case RoundEnd::Stuck:
                    return 0;
                case RoundEnd::Changed:
                    break;
            }
        }
        return 0;
    }

    // After the first round, a cell none of whose wires changed would only repeat what it
    // wrote in the round before, and so would a wire laid before that round: both are skipped.
    // Every rule reads only the bounds the round began with, so the order they look in is free.
    RoundEnd round(bool connect) {
        *next_ = b_;
        if (firstRound_) {
            const int n = static_cast<int>(p_.cells().size());
            const int edges = static_cast<int>(b_.lo.size());
            for (int i = 0; i < n && ok_; ++i) countRule(i);
            for (int e = 0; e < edges && ok_; ++e) {
                if (b_.lo[e] >= 1) crossOut(e);
            }
        } else {
            for (size_t k = 0; k < touched_.size() && ok_; ++k) countRule(touched_[k]);
            for (size_t k = 0; k < justLaid_.size() && ok_; ++k) crossOut(justLaid_[k]);
        }
        if (ok_ && connect) connectionRules();
        if (!ok_) return RoundEnd::Contradiction;
        for (int i : touched_) isTouched_[i] = false;
        touched_.clear();
        justLaid_.clear();
        const bool changed = !changedInRound_.empty();
        for (int e : changedInRound_) {
            isChangedInRound_[e] = false;
            const PuzzleEdge& edge = p_.edges()[e];
            touch(edge.a);
            touch(edge.b);
            addToSums(edge, next_->lo[e] - b_.lo[e], next_->hi[e] - b_.hi[e]);
            if (b_.hi[e] >= 1 && next_->hi[e] < 1) --possible_, noteRemoved(e);
            if (next_->lo[e] > b_.lo[e]) noteRaised(e, b_.lo[e]);
            noteChanged(e, next_->lo[e] > b_.lo[e]);
            if (b_.lo[e] < 1 && next_->lo[e] >= 1) {
                justLaid_.push_back(e);
                if (laidGroupsKept_) joinLaid(edge.a, edge.b);
            }
        }
        changedInRound_.clear();
        firstRound_ = false;
        b_ = *next_;
        return changed ? RoundEnd::Changed : RoundEnd::Stuck;
    }

    void touch(int cell) {
        if (!isTouched_[cell]) isTouched_[cell] = true, touched_.push_back(cell);
    }

    bool run() {
        while (ok_) {
            drainQueue();
            if (!ok_) break;
            if (!connectionRules()) break;  // nothing new: done
        }
        if (ok_) keepFor(spare_);
        return ok_;
    }

    bool countsAndCrossings() {
        drainQueue();
        return ok_;
    }

    bool narrow(int e, int lo, int hi) {
        tighten(e, lo, hi);
        return ok_;
    }

  private:
    // --- count and cross -------------------------------------------------------------------

    // Returns whether the bounds changed.
    bool tighten(int e, int lo, int hi) {
        if (next_) return tightenNext(e, lo, hi);
        const int wasLo = b_.lo[e], wasHi = b_.hi[e];
        if (lo <= wasLo && hi >= wasHi) return false;
        if (lo > wasLo) b_.lo[e] = static_cast<std::int8_t>(lo), noteRaised(e, wasLo);
        if (hi < wasHi) b_.hi[e] = static_cast<std::int8_t>(hi), ++lowered_;
        addToSums(p_.edges()[e], b_.lo[e] - wasLo, b_.hi[e] - wasHi);
        if (wasHi >= 1 && b_.hi[e] < 1) --possible_, noteRemoved(e);
        noteChanged(e, lo > wasLo);
        const bool wasLaid = wasLo >= 1;
        if (b_.lo[e] > b_.hi[e]) {
            ok_ = false;
            return true;
        }
        if (!wasLaid && b_.lo[e] >= 1 && laidGroupsKept_)
            joinLaid(p_.edges()[e].a, p_.edges()[e].b);
        enqueue(p_.edges()[e].a);
        enqueue(p_.edges()[e].b);
        if (!wasLaid && b_.lo[e] >= 1) crossOut(e);
        return true;
    }

    bool tightenNext(int e, int lo, int hi) {
        Bounds& n = *next_;
        bool changed = false;
        if (lo > n.lo[e]) n.lo[e] = static_cast<std::int8_t>(lo), changed = true;
        if (hi < n.hi[e]) n.hi[e] = static_cast<std::int8_t>(hi), changed = true;
        if (n.lo[e] > n.hi[e]) ok_ = false;
        if (changed && !isChangedInRound_[e]) {
            isChangedInRound_[e] = true;
            changedInRound_.push_back(e);
        }
        return changed;
    }

    void crossOut(int e) {
        for (int f : p_.edges()[e].crossing) {
            if (b_.hi[f] > 0 && tighten(f, 0, 0) && counts_) ++counts_->cross;
            if (!ok_) return;
        }
    }

    void enqueue(int cell) {
        if (!queued_[cell]) queued_[cell] = true, queue_.push_back(cell);
    }

    void drainQueue() {
        while (ok_ && !queue_.empty()) {
            const int cell = queue_[queue_.size() - 1];
            queue_.pop_back();
            queued_[cell] = false;
            if (countRule(cell) && counts_) ++counts_->count;
        }
    }

    bool countRule(int i) {
        const PuzzleCell& cell = p_.cells()[i];
        // As they stood before this cell's wires were narrowed.
        const int sumLo = sumLo_[i], sumHi = sumHi_[i];
        if (sumLo > cell.maxEnds || sumHi < cell.minEnds) {
            ok_ = false;
            return false;
        }
        // A wire narrows only when its width (at most 2) passes the cell's slack on a side.
        if (sumHi - cell.minEnds >= 2 && cell.maxEnds - sumLo >= 2) return false;
        bool changed = false;
        for (int e : cell.edges) {
            const int lo = cell.minEnds - (sumHi - b_.hi[e]);
            const int hi = cell.maxEnds - (sumLo - b_.lo[e]);
            // The round's next bounds are never wider than these, so this narrows neither.
            if (lo <= b_.lo[e] && hi >= b_.hi[e]) continue;
            changed |= tighten(e, lo, hi);
            if (!ok_) return changed;
        }
        return changed;
    }

    // --- connection rules ------------------------------------------------------------------

    // Returns whether any bound changed (false also on a contradiction, with ok_ cleared).
    bool connectionRules() {
        // The first two rules read only which wires are possible, and a top only ever comes
        // down: with as many possible wires as when they last ran, the graph is the same, they
        // passed, and every wire they found is laid.
        bool changed = false;
        const int possible = possible_;
        if (possible != graphSettledAt_) {
            switch (judgeCuts()) {
                case CutLabels::Verdict::NothingCutOff:
                    break;
                case CutLabels::Verdict::MayCutOff:
                    // No walk to find each group's power sources: with one on the board, every
                    // cell reaching it makes one group that holds it; else cutWires() finds them.
                    keepLaidGroups();
                    groupsAt_ = -1;
                    if (p_.powerCount() == 1) {
                        std::fill_n(groupPowers_.begin(), p_.cells().size(), 1);
                        groupsAt_ = lowered_;
                    }
                    changed = cutWires();
                    if (!ok_) return false;
                    break;
                case CutLabels::Verdict::Unknown:
                    if (!everyGroupCanReachPowerAndNoCutWireIsOpen()) {
                        if (!ok_) return false;
                        changed = cutWires();
                        if (!ok_) return false;
                    }
                    break;
            }
            graphSettledAt_ = possible;
        }
        changed |= closedGroups();
        return ok_ && changed;
    }

    // The cut labels cover the bounds a run began from, or for a run from unsettled bounds, the
    // bounds it first asks at; the runs from the same settled bounds share them. The wires the
    // run takes away after that are noted as it goes.
    CutLabels::Verdict judgeCuts() {
        CutLabels::Removed* before = &coveredRemoved_;
        if (settled_) {
            before = &settled_->cutsRemoved;
            if (settled_->cutsCoveredAt != cuts_.made()) {
                cuts_.cover(p_, {settled_->hi.data(), settled_->hi.size()}, *before);
                settled_->cutsCoveredAt = cuts_.made();
            }
        } else if (!cutsCovered_ || before->size() + removed_.size() > CutLabels::kMostRemoved) {
            cuts_.cover(p_, {b_.hi.data(), b_.hi.size()}, *before);
            cutsCovered_ = true;
            removed_.clear();
        }
        if (before->size() + removed_.size() > CutLabels::kMostRemoved) {
            return CutLabels::Verdict::Unknown;
        }
        CutLabels::Removed removed = *before;
        for (int e : removed_) removed.push_back(e);
        return cuts_.judge({removed.data(), removed.size()}, {b_.lo.data(), b_.lo.size()},
                           {b_.hi.data(), b_.hi.size()});
    }

    // Wires whose bottom rose in a run from settled bounds: the groups of laid wires are those
    // of the settled bounds, joined by these.
    void noteRaised(int e, int wasLo) {
        if (settled_ && !laidGroupsKept_ && wasLo == settled_->lo[e]) raised_.push_back(e);
    }

    void noteRemoved(int e) {
        if (removed_.size() <= CutLabels::kMostRemoved) removed_.push_back(e);
    }

    // The graph rules' answer without changing anything: clears ok_ when a group can reach no
    // power source, and is true when cutWires() would lay nothing, so that it need not run.
    // Otherwise leaves each cell's group's power sources for cutWires().
    //
    // Cells joined by laid wires stay joined whatever the open wires do, and cutWires() never
    // lays a laid wire again, so the question is asked of the much smaller graph of those
    // groups and the open wires between them: a wire is a bridge there exactly when it is one
    // among the cells, with the same power sources on either side.
    bool everyGroupCanReachPowerAndNoCutWireIsOpen() {
        const int n = static_cast<int>(p_.cells().size());
        keepLaidGroups();
        // Groups go by their label, a cell of theirs; only labels have open wires and slots.
        const auto& groupOf = label_;
        const auto& power = groupPower_;
        PerCell<int> degree;
        std::fill_n(degree.begin(), n, 0);
        const int groups = n;
        struct Link {
            int a, b;
        };
        SmallList<Link, kMaxEdges> links;  // an open wire inside one group is no bridge
        for (int e = 0; e < static_cast<int>(b_.lo.size()); ++e) {
            if (b_.hi[e] < 1 || b_.lo[e] >= 1) continue;
            const int a = groupOf[p_.edges()[e].a], b = groupOf[p_.edges()[e].b];
            if (a != b) links.push_back({a, b}), ++degree[a], ++degree[b];
        }
        std::array<int, kMaxCells + 1> first;  // each group's slots in `ends`
        first[0] = 0;
        for (int g = 0; g < groups; ++g) first[g + 1] = first[g] + degree[g];
        struct End {
            int link, other;
        };
        std::array<End, kMaxEdges> ends;
        for (int g = 0; g < groups; ++g) degree[g] = first[g];  // now the next free slot
        for (int k = 0; k < static_cast<int>(links.size()); ++k) {
            ends[degree[links[k].a]++] = {k, links[k].b};
            ends[degree[links[k].b]++] = {k, links[k].a};
        }
        // Tarjan's low links over the groups, iteratively.
        PerCell<int> order, low, below, parentLink, reach;
        std::fill_n(order.begin(), groups, -1);
        struct Frame {
            int group, slot;
        };
        SmallList<Frame, kMaxCells> stack;
        SmallList<int, kMaxCells> members, bridgePowers;
        int counter = 0;
        bool mustLay = false;
        for (int root = 0; root < groups; ++root) {
            if (groupOf[root] != root || order[root] >= 0) continue;
            members.clear();
            bridgePowers.clear();
            stack.push_back({root, first[root]});
            members.push_back(root);
            order[root] = low[root] = counter++;
            below[root] = power[root];
            parentLink[root] = -1;
            while (!stack.empty()) {
                Frame& top = stack[stack.size() - 1];
                const int v = top.group;
                if (top.slot < first[v + 1]) {
                    const End end = ends[top.slot++];
                    if (end.link == parentLink[v]) continue;
                    const int w = end.other;
                    if (order[w] < 0) {
                        order[w] = low[w] = counter++;
                        below[w] = power[w];
                        parentLink[w] = end.link;
                        stack.push_back({w, first[w]});
                        members.push_back(w);
                    } else {
                        low[v] = std::min(low[v], order[w]);
                    }
                    continue;
                }
                stack.pop_back();
                if (stack.empty()) break;
                const int up = stack[stack.size() - 1].group;
                low[up] = std::min(low[up], low[v]);
                below[up] += below[v];
                if (low[v] > order[up]) bridgePowers.push_back(below[v]);
            }
            const int total = below[root];
            if (total == 0) return ok_ = false;
            for (int g : members) reach[g] = total;
            for (int side : bridgePowers) mustLay |= side == 0 || side == total;
        }
        if (!mustLay) return true;
        for (int i = 0; i < n; ++i) groupPowers_[i] = reach[groupOf[i]];
        groupsAt_ = lowered_;
        return false;
    }

    // Bridges of the graph of possible wires (Tarjan's low links, iteratively). A bridge with
    // no power source on one side must be laid.
    bool cutWires() {
        const int n = static_cast<int>(p_.cells().size());
        PerCell<int> order, low, powersBelow, parentEdge;
        std::fill_n(order.begin(), n, -1);
        std::fill_n(parentEdge.begin(), n, -1);
        struct Frame {
            int cell;
            size_t slot;  // next edge to look at
        };
        SmallList<Frame, kMaxCells> stack;
        int counter = 0;
        bool changed = false;
        for (int root = 0; root < n; ++root) {
            if (order[root] >= 0) continue;
            // A wire ruled out since the groups were found may have split this one.
            const int rootPowers =
                lowered_ == groupsAt_ ? groupPowers_[root] : componentPowers(root);
            stack.push_back({root, 0});
            order[root] = low[root] = counter++;
            powersBelow[root] = p_.cells()[root].power;
            while (!stack.empty() && ok_) {
                auto& [v, slot] = stack[stack.size() - 1];
                const PuzzleCell& cell = p_.cells()[v];
                if (slot < cell.edges.size()) {
                    const int w = cell.neighbours[slot];
                    const int e = cell.edges[slot++];
                    if (b_.hi[e] < 1 || e == parentEdge[v]) continue;
                    if (order[w] < 0) {
                        order[w] = low[w] = counter++;
                        parentEdge[w] = e;
                        powersBelow[w] = p_.cells()[w].power;
                        stack.push_back({w, 0});
                    } else {
                        low[v] = std::min(low[v], order[w]);
                    }
                    continue;
                }
                const int done = v;
                stack.pop_back();
                if (stack.empty()) break;
                const int up = stack[stack.size() - 1].cell;
                low[up] = std::min(low[up], low[done]);
                powersBelow[up] += powersBelow[done];
                const int e = parentEdge[done];
                const bool bridge = low[done] > order[up];
                const bool cutsOff = powersBelow[done] == 0 || powersBelow[done] == rootPowers;
                if (bridge && cutsOff && b_.lo[e] < 1) {
                    changed |= tighten(e, 1, b_.hi[e]);
                    if (counts_) ++counts_->connect;
                }
            }
            if (!ok_) return false;
        }
        return changed;
    }

    int componentPowers(int root) {
        PerCell<char> seen{};
        SmallList<int, kMaxCells> todo;
        todo.push_back(root);
        seen[root] = 1;
        int powers = 0;
        while (!todo.empty()) {
            const int v = todo[todo.size() - 1];
            todo.pop_back();
            powers += p_.cells()[v].power;
            const PuzzleCell& cell = p_.cells()[v];
            for (size_t k = 0; k < cell.edges.size(); ++k) {
                const int w = cell.neighbours[k];
                if (b_.hi[cell.edges[k]] >= 1 && !seen[w]) seen[w] = 1, todo.push_back(w);
            }
        }
        return powers;
    }

    // A wire that would leave a group of laid wires without a power source and with no wire
    // end to spare is kept below that value: 1-1 may not be joined, 2=2 not doubled.
    bool closedGroups() {
        keepLaidGroups();
        bool changed = false;
        WireBits look = changedWires_;
        if (!closedGroupsLooked_) {
            look.fill(~std::uint64_t{0});
            closedGroupsLooked_ = true;
        } else {
            // Since the last look found nothing more, only a wire whose bounds changed, or one
            // at a group without a power source whose wire ends changed, can be kept lower now.
            WireBits groupsSeen{};
            forEachBit(raisedAt_, [&](int cell) {
                const int g = label_[cell];
                if (groupPower_[g] || has(groupsSeen, g)) return;
                add(groupsSeen, g);
                int m = g;
                do {
                    for (int e : p_.cells()[m].edges) add(look, e);
                    m = nextMember_[m];
                } while (m != g);
            });
        }
        changedWires_ = {}, raisedAt_ = {};
        const int edges = static_cast<int>(b_.lo.size());
        forEachBit(look, [&](int e) {
            if (e >= edges || !ok_ || b_.decided(e)) return;
            const int ga = label_[p_.edges()[e].a], gb = label_[p_.edges()[e].b];
            if (groupPower_[ga] || groupPower_[gb]) return;
            const int free = groupSpare_[ga] + (ga == gb ? 0 : groupSpare_[gb]);
            // Raising the wire to its top uses 2 * (hi - lo) of the free ends; the count rule
            // already keeps every lower value from using them all.
            if (free == 2 * (b_.hi[e] - b_.lo[e])) {
                changed |= tighten(e, b_.lo[e], b_.hi[e] - 1);
                if (counts_) ++counts_->connect;
            }
        });
        return changed;
    }

    void noteChanged(int e, bool bottomRose) {
        add(changedWires_, e);
        if (bottomRose) add(raisedAt_, p_.edges()[e].a), add(raisedAt_, p_.edges()[e].b);
    }

    // --- groups of laid wires ----------------------------------------------------------------

    // Both graph rules and the closed-group rule ask for the groups of laid wires. Within a run
    // wires are only ever laid, never lifted, so the groups are found once, when first asked
    // for, and then only joined. Each group is known by its label, one cell of it; the label's
    // slots hold the group's power sources and its wire ends still free.
    void keepLaidGroups() {
        if (laidGroupsKept_) return;
        if (settled_) {
            keepLaidGroupsFromSettled();
        } else {
            findLaidGroups(b_.lo, sumLo_);
        }
        laidGroupsKept_ = true;
    }

    void findLaidGroups(const EdgeValues& lo, const PerCell<int>& sumLo) {
        const int n = static_cast<int>(p_.cells().size());
        for (int i = 0; i < n; ++i) {
            label_[i] = nextMember_[i] = i;
            groupSize_[i] = 1;
            groupPower_[i] = p_.cells()[i].power;
            groupSpare_[i] = p_.cells()[i].maxEnds - sumLo[i];
        }
        for (int e = 0; e < static_cast<int>(lo.size()); ++e) {
            if (lo[e] >= 1) joinLaid(p_.edges()[e].a, p_.edges()[e].b);
        }
    }

    // The settled bounds' groups, found once for all runs from them, then the wires this run
    // has raised since it began.
    void keepLaidGroupsFromSettled() {
        SettledTables& t = *settled_;
        const int n = static_cast<int>(p_.cells().size());
        const auto keep = [n](PerCell<int>& from, PerCell<int>& to) {
            std::copy_n(from.begin(), n, to.begin());
        };
        if (t.groupsKept) {
            keep(t.label, label_), keep(t.nextMember, nextMember_), keep(t.groupSize, groupSize_);
            keep(t.groupPower, groupPower_), keep(t.groupSpare, groupSpare_);
        } else {
            findLaidGroups(t.lo, t.sumLo);
            keep(label_, t.label), keep(nextMember_, t.nextMember), keep(groupSize_, t.groupSize);
            keep(groupPower_, t.groupPower), keep(groupSpare_, t.groupSpare);
            t.groupsKept = true;
        }
        std::sort(raised_.begin(), raised_.end());
        for (int e : raised_) {
            const int raised = b_.lo[e] - t.lo[e];
            const PuzzleEdge& edge = p_.edges()[e];
            groupSpare_[label_[edge.a]] -= raised, groupSpare_[label_[edge.b]] -= raised;
            if (t.lo[e] < 1 && b_.lo[e] >= 1) joinLaid(edge.a, edge.b);
        }
    }

    // The smaller group takes the larger one's label.
    void joinLaid(int a, int b) {
        int keep = label_[a], gone = label_[b];
        if (keep == gone) return;
        if (groupSize_[keep] < groupSize_[gone]) std::swap(keep, gone);
        int m = gone;
        do {
            label_[m] = keep;
            m = nextMember_[m];
        } while (m != gone);
        std::swap(nextMember_[keep], nextMember_[gone]);  // one ring of members
        groupSize_[keep] += groupSize_[gone];
        groupPower_[keep] += groupPower_[gone];
        groupSpare_[keep] += groupSpare_[gone];
    }

    // The settled bounds a run ends with, with all that a run from them would work out first.
    void keepFor(SettledTables& t) const {
        const int n = static_cast<int>(p_.cells().size());
        const auto keep = [n](const PerCell<int>& from, PerCell<int>& to) {
            std::memcpy(to.data(), from.data(), sizeof(int) * static_cast<size_t>(n));
        };
        t.lo = b_.lo, t.hi = b_.hi;
        keep(sumLo_, t.sumLo), keep(sumHi_, t.sumHi);
        t.possible = possible_;
        t.groupsKept = laidGroupsKept_;
        if (laidGroupsKept_) {
            keep(label_, t.label), keep(nextMember_, t.nextMember), keep(groupSize_, t.groupSize);
            keep(groupPower_, t.groupPower), keep(groupSpare_, t.groupSpare);
        }
        t.cutsCoveredAt = -1;
        t.filled = true;
    }

    // Each cell's sums of its wires' bounds, kept up to date with `b_`.
    void sumUp() {
        const int n = static_cast<int>(p_.cells().size());
        std::fill_n(sumLo_.begin(), n, 0);
        std::fill_n(sumHi_.begin(), n, 0);
        possible_ = 0;
        for (int e = 0; e < static_cast<int>(b_.lo.size()); ++e) {
            addToSums(p_.edges()[e], b_.lo[e], b_.hi[e]);
            possible_ += b_.hi[e] >= 1;
        }
    }

    // The sums of settled bounds, worked out once for all runs from them.
    void startFromSettled() {
        SettledTables& t = *settled_;
        const int n = static_cast<int>(p_.cells().size());
        if (t.filled && t.lo == b_.lo && t.hi == b_.hi) {
            std::copy_n(t.sumLo.begin(), n, sumLo_.begin());
            std::copy_n(t.sumHi.begin(), n, sumHi_.begin());
            possible_ = t.possible;
            return;
        }
        sumUp();
        t.lo = b_.lo, t.hi = b_.hi;
        std::copy_n(sumLo_.begin(), n, t.sumLo.begin());
        std::copy_n(sumHi_.begin(), n, t.sumHi.begin());
        t.possible = possible_;
        t.groupsKept = false;
        t.cutsCoveredAt = -1;
        t.filled = true;
    }

    void addToSums(const PuzzleEdge& edge, int lo, int hi) {
        sumLo_[edge.a] += lo, sumLo_[edge.b] += lo;
        sumHi_[edge.a] += hi, sumHi_[edge.b] += hi;
        if (laidGroupsKept_) groupSpare_[label_[edge.a]] -= lo, groupSpare_[label_[edge.b]] -= lo;
    }

    const Puzzle& p_;
    CutLabels& cuts_;
    Bounds& b_;
    DeductionCounts* counts_;
    Bounds* next_ = nullptr;            // the round's results, in round mode
    SettledTables* settled_ = nullptr;  // when the run began from settled bounds
    SettledTables& spare_;              // for the bounds the run settles on
    // Power sources in each cell's group of possible wires, as found after `groupsAt_` wires had
    // their top lowered (of `lowered_` so far).
    PerCell<int> groupPowers_;
    int lowered_ = 0, groupsAt_ = -1;
    int graphSettledAt_ = -1;   // possible wires when the graph rules last ran
    bool cutsCovered_ = false;  // by the cut labels, in a run from unsettled bounds
    CutLabels::Removed coveredRemoved_;
    // Wires no longer possible since the cut labels covered the run (one past the most judged).
    SmallList<int, CutLabels::kMostRemoved + 1> removed_;
    SmallList<int, kMaxEdges> raised_;  // see noteRaised()
    // Whether closedGroups() has looked at every wire since the run began (or the run began from
    // settled bounds, where it found nothing to do), and what changed since its last look.
    bool closedGroupsLooked_ = false;
    WireBits changedWires_{}, raisedAt_{};
    int possible_ = 0;  // wires whose top is 1 or more, kept up to date with `b_`
    // Groups of laid wires, once asked for (see keepLaidGroups()).
    bool laidGroupsKept_ = false;
    PerCell<int> label_, nextMember_, groupSize_, groupPower_, groupSpare_;
    // Round mode: cells with a wire changed, wires laid, in the last round; wires changed in
    // this one.
    bool firstRound_ = true;
    SmallList<int, kMaxCells> touched_;
    PerCell<bool> isTouched_{};
    SmallList<int, kMaxEdges> justLaid_, changedInRound_;
    std::array<bool, kMaxEdges> isChangedInRound_{};
    PerCell<int> sumLo_, sumHi_;
    PerCell<bool> queued_{};
    SmallList<int, kMaxCells> queue_;
    bool ok_ = true;
};

Bounds Propagator::initialBounds() const {
    Bounds b;
    b.lo.assign(puzzle_.edges().size(), 0);
    b.hi.assign(puzzle_.edges().size(), 2);
    return b;
}

Propagator::SettledTables& Propagator::settledFor(const Bounds& bounds) const {
    SettledTables& other = spareTables();
    if (other.filled && other.lo == bounds.lo && other.hi == bounds.hi) settledAt_ = 1 - settledAt_;
    return tables_[settledAt_];
}

bool Propagator::propagate(Bounds& bounds, DeductionCounts* counts) const {
    return Run(*this, bounds, counts).run();
}

// The count and cross rules only narrow, and narrow more from narrower bounds, so the bounds they
// settle on do not depend on the order the cells are looked at; the connection rules always see
// those settled bounds. Starting from the two cells of the changed wire thus ends in the same
// bounds as looking at every cell. Only the counts of each rule's steps depend on the order, so
// a counted run looks at every cell as ever.
bool Propagator::assume(Bounds& bounds, int edge, int lo, int hi, DeductionCounts* counts) const {
    if (counts) {
        Run run(*this, bounds, counts);
        return run.narrow(edge, lo, hi) && run.run();
    }
    Run run(*this, bounds, settledFor(bounds));
    return run.narrow(edge, lo, hi) && run.run();
}

bool Propagator::countsAndCrossingsContradict(Bounds bounds, int edge, int value) const {
    Run run(*this, bounds, settledFor(bounds));
    return !(run.narrow(edge, value, value) && run.countsAndCrossings());
}

int Propagator::roundsToContradiction(Bounds bounds, int edge, int value, bool connect,
                                      int maxRounds) const {
    bounds.lo[edge] = bounds.hi[edge] = static_cast<std::int8_t>(value);
    Bounds next;
    return Run(*this, bounds, next).roundsToContradiction(connect, maxRounds);
}

int Propagator::roundsToContradictionFromSettled(Bounds bounds, int edge, int value, bool connect,
                                                 int maxRounds) const {
    Bounds next;
    return Run(*this, bounds, next, settledFor(bounds), Run::OneWireSet{edge, value})
        .roundsToContradiction(connect, maxRounds);
}

}  // namespace stagegen
