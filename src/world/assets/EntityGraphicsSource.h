// Where the entity graphics records get their files, sheets and sounds: the archives, the image
// loader and the mixer in the game, a recording double in tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

// An animation file holds one run of frames for each of the eight directions, one run after
// the other.
constexpr int kAnimationDirections = 8;

class AcelData;
class Cl2Data;
class ImageSheet;
class Sound;

class EntityGraphicsSource {
  public:
    virtual ~EntityGraphicsSource() = default;

    // The frames of a CL2 or headed CEL file. A missing file raises the animation file error;
    // a damaged one comes back unloaded.
    virtual std::unique_ptr<Cl2Data> cl2File(const std::string& path) = 0;
    virtual std::unique_ptr<AcelData> celFile(const std::string& path) = 0;

    // Every frame of a CL2 or headed CEL file as one sheet (the loader's whole-file build).
    virtual std::unique_ptr<ImageSheet> cl2Sheet(const std::string& path, bool compressed) = 0;
    virtual std::unique_ptr<ImageSheet> acelSheet(const std::string& path, bool compressed) = 0;
    // The listed frames of a CL2 file, one a cell of width x height.
    virtual std::unique_ptr<ImageSheet> cl2SheetOfFrames(std::vector<int> frames, int width,
                                                         int height, const std::string& path) = 0;
    // Makes a colour-mix table the translation of the sheets built next, until dropped.
    virtual void setColourMix(const std::string& trnFile, bool translate) = 0;
    virtual void dropColourMix() = 0;

    // A sound effect of the monsters' group; null when the file is missing or sound is off.
    virtual std::unique_ptr<Sound> sound(const std::string& path) = 0;
};

// The source over the archives, the image loader and the mixer.
EntityGraphicsSource& loaderGraphicsSource();
