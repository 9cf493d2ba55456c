#include "tools/stagegen/CutLabels.h"

#include <algorithm>
#include <array>
#include <bit>

namespace stagegen {

namespace {

// cover() keeps labels with this many wires gone, to leave judge() room for more.
constexpr int kMostRemovedWhenCovering = 4;
// Up to this many wires taken away, each of the 2^n combinations of their labels is looked up;
// past it, each open wire's label is checked against them.
constexpr int kMostLookedUp = 5;

// Each wire's label when outside the tree: SplitMix64's finaliser of its number, fixed so that
// runs repeat exactly, and well spread.
constexpr std::array<std::uint64_t, kMaxEdges> kWireLabels = [] {
    std::array<std::uint64_t, kMaxEdges> labels{};
    for (int e = 0; e < kMaxEdges; ++e) {
        std::uint64_t z = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(e + 1);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        labels[e] = z ^ (z >> 31);
    }
    return labels;
}();

// Labels combined by exclusive or, kept with distinct top bits in falling order, so that a label
// reduces to 0 exactly when some of them combine to it.
class Span {
  public:
    // False when `x` is already a combination of the others.
    bool add(std::uint64_t x) {
        x = reduce(x);
        if (x == 0) return false;
        int at = size_++;
        for (; at > 0 && basis_[at - 1] < x; --at) basis_[at] = basis_[at - 1];
        basis_[at] = x;
        return true;
    }
    bool holds(std::uint64_t x) const { return reduce(x) == 0; }
    int size() const { return size_; }
    std::uint64_t operator[](int k) const { return basis_[k]; }

  private:
    std::uint64_t reduce(std::uint64_t x) const {
        for (int k = 0; k < size_; ++k) x = std::min(x, x ^ basis_[k]);
        return x;
    }
    std::array<std::uint64_t, CutLabels::kMostRemoved> basis_;
    int size_ = 0;
};

}  // namespace

void CutLabels::cover(const Puzzle& puzzle, std::span<const std::int8_t> hi, Removed& removed) {
    removed.clear();
    bool covered = connected_ && labelledHi_.size() == hi.size();
    for (size_t e = 0; e < hi.size() && covered; ++e) {
        if (hi[e] >= 1) {
            covered = labelledHi_[e] >= 1;
        } else if (labelledHi_[e] >= 1) {
            covered = removed.size() < kMostRemovedWhenCovering;
            if (covered) removed.push_back(static_cast<int>(e));
        }
    }
    if (covered) return;
    removed.clear();
    labelledHi_.assign(hi.size(), 0);
    std::copy(hi.begin(), hi.end(), labelledHi_.begin());
    connected_ = label(puzzle, hi);
    ++made_;
}

CutLabels::Verdict CutLabels::judge(std::span<const int> removed, std::span<const std::int8_t> lo,
                                    std::span<const std::int8_t> hi) const {
    // Fewer wires than a disconnected graph's are disconnected too.
    if (!connected_ || removed.size() > kMostRemoved) return Verdict::Unknown;
    Span span;
    for (int e : removed) {
        // Some of the wires taken away that cancel out are a cut: pieces, almost always.
        if (!span.add(labels_[e])) return Verdict::Unknown;
    }
    const auto open = [&](int e) { return lo[e] < 1 && hi[e] >= 1; };
    for (int e : bridges_) {
        if (open(e)) return Verdict::MayCutOff;
    }
    if (span.size() <= kMostLookedUp) {
        // Each combination of the wires taken away, in Gray code order, looked up.
        std::uint64_t x = 0;
        for (unsigned i = 1; i < 1u << span.size(); ++i) {
            x ^= span[std::countr_zero(i)];
            for (unsigned slot = slotOf(x); byLabel_[slot] >= 0; slot = (slot + 1) % kSlots) {
                if (labels_[byLabel_[slot]] == x && open(byLabel_[slot])) return Verdict::MayCutOff;
            }
        }
        return Verdict::NothingCutOff;
    }
    for (size_t e = 0; e < hi.size(); ++e) {
        if (open(static_cast<int>(e)) && span.holds(labels_[e])) return Verdict::MayCutOff;
    }
    return Verdict::NothingCutOff;
}

bool CutLabels::label(const Puzzle& puzzle, std::span<const std::int8_t> hi) {
    const int n = static_cast<int>(puzzle.cells().size());
    const int edges = static_cast<int>(hi.size());
    const PuzzleCell* cells = puzzle.cells().data();
    const PuzzleEdge* wires = puzzle.edges().data();
    // A walk from all power sources at once: the tree hangs from them as from one cell.
    std::array<int, kMaxCells> parentEdge, parent, order;
    std::array<bool, kMaxCells> seen;
    std::fill_n(seen.begin(), n, false);
    int reached = 0;
    for (int i = 0; i < n; ++i) {
        if (cells[i].power) seen[i] = true, parentEdge[i] = -1, order[reached++] = i;
    }
    for (int k = 0; k < reached; ++k) {
        const int v = order[k];
        const PuzzleCell& cell = cells[v];
        for (size_t slot = 0; slot < cell.edges.size(); ++slot) {
            const int e = cell.edges[slot], w = cell.neighbours[slot];
            if (hi[e] < 1 || seen[w]) continue;
            seen[w] = true, parentEdge[w] = e, parent[w] = v, order[reached++] = w;
        }
    }
    if (reached < n) return false;
    bridges_.clear();
    std::fill(byLabel_.begin(), byLabel_.end(), -1);
    const auto file = [this](int e) {
        if (labels_[e] == 0) {
            bridges_.push_back(static_cast<std::int16_t>(e));
            return;
        }
        unsigned slot = slotOf(labels_[e]);
        while (byLabel_[slot] >= 0) slot = (slot + 1) % kSlots;
        byLabel_[slot] = static_cast<std::int16_t>(e);
    };
    std::array<std::uint64_t, kMaxCells> below;
    std::fill_n(below.begin(), n, 0);
    for (int e = 0; e < edges; ++e) {
        const PuzzleEdge& edge = wires[e];
        const bool inTree = parentEdge[edge.a] == e || parentEdge[edge.b] == e;
        labels_[e] = 0;
        if (hi[e] < 1 || inTree) continue;
        labels_[e] = kWireLabels[e];
        below[edge.a] ^= labels_[e];
        below[edge.b] ^= labels_[e];
        file(e);
    }
    // Leaves first: a tree wire's label is what crosses out of the cells below it.
    for (int k = reached - 1; k >= 0; --k) {
        const int v = order[k], e = parentEdge[v];
        if (e < 0) continue;
        labels_[e] = below[v];
        below[parent[v]] ^= below[v];
        file(e);
    }
    return true;
}

}  // namespace stagegen
