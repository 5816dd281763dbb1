// The interface pictures as compiled-in data: the 48 files by picture index (the code the panels
// ask with), how the interface set loads each, its numbered buttons and its colour tables.
#pragma once
#include <string>

namespace interfacepictures {

constexpr int kPictureCount = 48;

constexpr int kSmallPentagram = 14;
constexpr int kLargePentagram = 13;
constexpr int kScrollSlider = 21;
constexpr int kDurabilityIcons = 30;
constexpr int kInventoryBackground = 29;

bool validPicture(int index);
// The archive file of picture 0 to 47: "" for 29 (chosen by class), "notused" for 37.
const char* pictureFile(int index);

enum class LoadKind { IcelImage, AcelImage, PngImage, IcelSheet };

// How the set loads one picture. An image is frame 0; a sheet holds frames first to end - 1 in
// cells of width x height. A width of 0 keeps the file's frame size.
struct SetPicture {
    int index;
    LoadKind kind;
    int width;
    int height;
    bool compressed;
    int firstFrame;
    int endFrame;
};

constexpr int kSetPictureCount = 24;
const SetPicture& setPicture(int row);

// A numbered button: one frame of a picture as an image of its own.
struct ButtonTexture {
    int key;
    int picture;
    int frame;
    int width;
    int height;
};

constexpr int kButtonCount = 15;
const ButtonTexture& buttonTexture(int row);

// The spell icons' colour-mix tables by key 0 to 4.
constexpr int kColourTableCount = 5;
const char* colourTableFile(int key);

// The inventory backgrounds, loaded as compressed ICEL images of frame 0 when a class is set.
constexpr int kInventoryPictures[3] = {9, 10, 11};
// The inventory background's picture for a hero class: 10 for classes 1 and 5, 11 for 2 and 4,
// 9 for the others.
int inventoryBackgroundPicture(int heroClass);

// "items\map\mapz%s.cel" with "000n" for 0 to 9, "doom" above 30 and "00n" otherwise.
std::string starMapFile(int n);

}  // namespace interfacepictures
