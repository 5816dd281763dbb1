// Short texts (damage, healing, "IMMUNE") that rise from where they happened and vanish after
// a short flight, and the store of the info panel's lines.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Singletons.h"

struct Camera;
class RenderContext;

struct FloatingText {
    std::int32_t dead = 0;
    std::int32_t colour = 0;  // 1..5, see floatingTextStyle
    std::int32_t kind = 0;    // 0, 1 or 2: start height, speed and length of the flight
    double x = 0.0;           // map pixels
    double y = 0.0;
    double angle = 0.0;  // degrees, 75..125
    double travelled = 0.0;
    float speed = 0.0f;  // pixels per millisecond
    std::string text;

    // One step of the flight; marks the text dead once it has flown past its kind's length.
    void advance(std::int32_t milliseconds);
};

// The font and text colour of a colour code: codes 1 to 4 pick small-font colours, 5 the
// medium font's plain glyphs in the current colour, anything else small-font colour 0.
struct FloatingTextStyle {
    bool mediumFont = false;
    std::int32_t textColour = 0;
};
FloatingTextStyle floatingTextStyle(std::int32_t colourCode);

// The game's shade a text stands on, so that it reads over the lit floor, a wall or a monster
// alike: the cells of its glyphs and two pixels round them, in canvas pixels.
struct FloatingTextShade {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Where and how one text is drawn this frame.
struct FloatingTextPlacement {
    std::int32_t x = 0;  // centre of the text, canvas pixels
    std::int32_t y = 0;
    std::int32_t colour = 0;
    const std::string* text = nullptr;
    FloatingTextShade shade;
};

class FloatingTextList {
  public:
    // Above this many texts in flight a new one is dropped.
    static constexpr std::size_t kMaxBeforeRefusal = 50;

    static FloatingTextList& instance();
    static FloatingTextList* existing();

    FloatingTextList();
    ~FloatingTextList();
    FloatingTextList(const FloatingTextList&) = delete;
    FloatingTextList& operator=(const FloatingTextList&) = delete;

    // Draws the angle from the game's generator; nothing happens with more than 50 in flight.
    void add(const std::string& text, std::int32_t colour, std::int32_t kind, std::int32_t x,
             std::int32_t y);
    // Moves every text by the current tick's milliseconds and deletes the finished ones.
    void update();
    void draw(RenderContext* context);
    void clear();

    // The texts draw would draw on a canvas of that width, in the order of the map.
    std::vector<FloatingTextPlacement> placements(std::int32_t canvasWidth) const;

    std::size_t size() const { return texts_.size(); }
    const FloatingText* find(std::int32_t id) const;
    std::int32_t nextId() const { return nextId_; }
    bool enabled = true;

    // Start height above the given point, speed and flight length of a kind.
    static std::int32_t startHeight(std::int32_t kind);
    static float speedOf(std::int32_t kind);
    static std::int32_t flightOf(std::int32_t kind);

  private:
    // By id, so the texts draw oldest first and a newer one lies over an older one.
    std::map<std::int32_t, std::unique_ptr<FloatingText>> texts_;
    Camera* camera_;
    std::int32_t nextId_ = 0;
};

// The game messages of the six-row info panel: filled by the monsters, read by the panel.
class InfoTextStore {
  public:
    static constexpr std::int32_t kDisplayMilliseconds = 10000;

    // A message and its kind; kinds 19 to 21 stand out in the list.
    struct Entry {
        std::string text;
        std::int32_t kind = 0;
    };

    static InfoTextStore& instance();

    static std::string emptyText() { return "NO INFORMATION"; }

    void add(const std::string& text, std::int32_t kind) { entries.push_back({text, kind}); }

    std::vector<Entry> entries;
    std::int32_t displayTime = kDisplayMilliseconds;
};
