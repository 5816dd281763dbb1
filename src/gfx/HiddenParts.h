// Which rows of a frame's tile parts still show once the later parts are drawn over them.
// The level's walls stand in rows that overlap, and most of what an early wall or floor draws
// is painted over by a later opaque wall: the software renderer would pay for every one of
// those pixels. A band of rows left out here is one whose pixels end up the same whether it
// is drawn or not: it shows nothing, or every one of its pixels is later drawn over by an
// opaque texel in an opaque colour.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/FrameBands.h"

struct PlannedPart {
    enum Crop : std::uint8_t {
        Whole,   // its colours change down the part: drawn whole or not at all
        Rows,    // its colours are the same down the part: any rows may be left out
        Blocks,  // one colour all over: any rows, and the covered columns at the sides of a
                 // band, may be left out
    };
    const FrameBand* bands = nullptr;  // the frame's bands; null: drawn whole, hides nothing
    int bandCount = 0;
    int x = 0, y = 0;                  // canvas position of the part's top-left
    int sx = 0, sy = 0, w = 0, h = 0;  // the part of the frame
    Crop crop = Whole;
    bool opaque = false;  // drawn in an opaque colour: its opaque texels hide what is under them
};

// Rows [first, first + count) and columns [left, right) of a frame, drawn as one quad. Columns
// are cut only from parts in one colour (a narrower quad would spread corner colours
// differently). There a run may also take in covered bands, and the bands are cut into runs
// where the pixels left out pay for the extra quads: each quad costs the software renderer its
// setup and the part-covered blocks along its edges.
struct RowRun {
    int first = 0;
    int count = 0;
    int left = 0;
    int right = 0;
};

class HiddenParts {
  public:
    // Pixels above or left of the canvas lie on no target and are never drawn; pixels past its
    // right or bottom edge are never taken as covered.
    void setCanvas(int width, int height);
    // The parts in draw order; afterwards runsBegin(i)..runsEnd(i) are what to draw of part i.
    void plan(const std::vector<PlannedPart>& parts);
    const RowRun* runsBegin(std::size_t part) const { return runs_.data() + first_[part]; }
    const RowRun* runsEnd(std::size_t part) const { return runs_.data() + first_[part + 1]; }

  private:
    bool covered(int x0, int x1, int y0, int y1) const;
    // Narrows [x0, x1) to the columns holding every pixel of rows [y0, y1) not yet covered.
    void narrowToUncovered(int& x0, int& x1, int y0, int y1) const;
    void cover(int x0, int x1, int y0, int y1);
    // Whether the eight pixels from there on all hold the current mark.
    bool eightMarked(const std::uint8_t* pixels) const;
    void planOne(const PlannedPart& part, std::vector<RowRun>& out);
    // Appends the runs that draw bands_ (a part in one colour) at the least cost.
    void joinBands(std::vector<RowRun>& out);

    int width_ = 0, height_ = 0;
    // A pixel is covered while it holds the current mark; a new plan takes the next one.
    std::vector<std::uint8_t> marks_;
    std::uint8_t mark_ = 0;
    std::uint64_t mark8_ = 0;  // the mark in each of eight bytes
    std::vector<std::uint8_t> markRow_;  // a canvas row of the current mark, to compare with
    std::vector<RowRun> runs_;
    std::vector<std::size_t> first_;
    std::vector<std::vector<RowRun>> scratch_;
    std::vector<RowRun> bands_;  // per band of the part planned: its columns, none if covered
    std::vector<long> cost_;
    std::vector<int> from_;
};
