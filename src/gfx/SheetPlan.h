// How the frames of a sheet are packed into pages of at most 1024 x 1024 texels.
#pragma once

constexpr int kSheetPageSide = 1024;

struct SheetCell {
    int page = 0;
    int column = 0;  // cell column on its page
    int row = 0;     // cell row on its page
};

struct SheetPlan {
    int frameWidth = 0;
    int frameHeight = 0;
    int perRow = 0;     // columns of a full page
    int perColumn = 0;  // rows of a full page
    int perPage = 0;
    int frameCount = 0;
    int pageCount = 0;

    // False when there is nothing to pack or a frame side is below 1. A frame wider or taller
    // than 1024 gets a page of its own, as large as the frame needs.
    static bool make(int frameCount, int frameWidth, int frameHeight, SheetPlan& out);

    int framesOnPage(int page) const;
    int pageWidth(int page) const;
    int pageHeight(int page) const;
    // Cells a row of this page holds: the page width over the frame width.
    int cellsPerRow(int page) const;
    // Where frame k (0-based within the sheet) is placed.
    SheetCell cellOf(int frame) const;
};
