// The in-game interface pictures (HUD, panels, text boxes, spell-book buttons, icons), loaded
// together once and handed out by picture index; their users draw them.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "world/assets/InterfacePictureSource.h"

class InterfaceGraphics {
  public:
    // Loads the whole set through the image loader.
    InterfaceGraphics();
    // Loads the whole set through the given source; the set keeps the source for later loads.
    explicit InterfaceGraphics(std::unique_ptr<InterfacePictureSource> source);
    ~InterfaceGraphics();
    InterfaceGraphics(const InterfaceGraphics&) = delete;
    InterfaceGraphics& operator=(const InterfaceGraphics&) = delete;

    // The image of pictures 0, 7, 12, 15, 16, 19, 20, 26 to 29, 31, 34, 38, 41 to 47 (29 once
    // a class chose it); null for every other index.
    Image* textureForSlot(int index) const;
    // The sheets of pictures 13, 14 (the spinning pentagrams), 21 and 30; null for others.
    ImageSheet* sheet(int index) const;
    // A numbered button (2, 5, 21 to 33); null for other keys.
    Image* button(int key) const;
    // A spell icons' colour table (0 to 4); null for other keys.
    const DataBuffer* colourTable(int key) const;

    // Replaces the inventory background with the picture of the hero's class.
    Image* loadInventoryBackground(int heroClass);
    // Replaces the star-map picture with picture n's file.
    IcelData* loadStarMapPicture(int n);
    void releaseStarMapPicture();
    IcelData* starMapPicture() const { return starMap_.get(); }

  private:
    void loadSet();

    std::unique_ptr<InterfacePictureSource> source_;
    std::map<int, std::unique_ptr<Image>> images_;
    std::map<int, std::unique_ptr<ImageSheet>> sheets_;
    std::map<int, std::unique_ptr<Image>> buttons_;
    std::map<int, std::unique_ptr<DataBuffer>> colourTables_;
    std::unique_ptr<IcelData> starMap_;
};
