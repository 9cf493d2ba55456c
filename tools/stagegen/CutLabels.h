#pragma once
// A quick answer to the question the connection rules ask most: does every cell still reach a
// power source, with no open wire whose loss would cut cells off from every one?
//
// Every power source is taken as one cell. Then a wire whose loss would cut cells off is exactly
// a bridge of the graph of possible wires, and cells that reach no power source leave that graph
// in pieces. Each wire outside a spanning tree gets a random label, and each tree wire the
// exclusive or of the labels of the wires whose cycles run through it; then the labels of every
// cut of the graph cancel out. So once some wires are taken away, a bridge's label is the
// exclusive or of some of theirs (0 for a bridge from the start), and pieces show as some of
// theirs cancelling out. When neither happens, nothing is cut off, for sure; when it does,
// almost always something is, and the caller walks the graph to see what. The randomness only
// decides how often that walk is needed, never an answer.
//
// Labels made for some bounds serve all narrower ones, as the search and the grader narrow them,
// while few wires have gone; they are made again when the bounds moved elsewhere.

#include <array>
#include <cstdint>
#include <span>

#include "tools/stagegen/Puzzle.h"
#include "tools/stagegen/SmallList.h"

namespace stagegen {

class CutLabels {
  public:
    // Past this many wires taken away since the labels were made, judge() gives up.
    static constexpr int kMostRemoved = 16;
    using Removed = SmallList<int, kMostRemoved>;

    // Makes labels for the wires possible in `hi` (top 1 or more), unless the labels kept cover
    // them: every such wire was possible when they were made, and few have gone since. Leaves
    // in `removed` the wires possible then and not in `hi`.
    void cover(const Puzzle& puzzle, std::span<const std::int8_t> hi, Removed& removed);
    // Counts the times the labels were made: what cover() found since the count was `n` holds
    // while it still is.
    int made() const { return made_; }

    enum class Verdict {
        NothingCutOff,  // every cell reaches a power source, and no open wire's loss cuts any off
        MayCutOff,      // every cell reaches a power source; some open wire's loss may cut off
        Unknown,        // walk the graph and see
    };
    // The bounds `lo` and `hi` lie within bounds given to cover() since the labels were made;
    // `removed` holds every wire possible when they were made and no longer possible (extra
    // ones do no harm). An open wire has bottom 0 and top 1 or more.
    Verdict judge(std::span<const int> removed, std::span<const std::int8_t> lo,
                  std::span<const std::int8_t> hi) const;

  private:
    // Labels the wires possible in `hi`; false when some cell reaches no power source.
    bool label(const Puzzle& puzzle, std::span<const std::int8_t> hi);

    std::array<std::uint64_t, kMaxEdges> labels_{};
    // The labelled wires by label, open addressing on the label's top bits; those labelled 0,
    // the bridges, apart.
    static constexpr unsigned kSlots = 256;
    static unsigned slotOf(std::uint64_t label) { return static_cast<unsigned>(label >> 56); }
    std::array<std::int16_t, kSlots> byLabel_;
    SmallList<std::int16_t, kMaxEdges> bridges_;
    SmallList<std::int8_t, kMaxEdges> labelledHi_;  // the tops the labels were made from
    bool connected_ = false;                        // what label() said of them
    int made_ = 0;
};

}  // namespace stagegen
