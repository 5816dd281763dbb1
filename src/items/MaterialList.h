// What salvaging an item gives: crafting materials by gem table id, each with its count.
#pragma once
#include <vector>

struct MaterialCount {
    int material;
    int count;
};
using MaterialList = std::vector<MaterialCount>;
