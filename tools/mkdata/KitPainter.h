// Painting the kit's figures on an indexed frame: ellipses, thick lines with round ends,
// triangles and four-sided shapes, every shape clipped to the frame; and the town palette
// entry nearest a colour.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "encoders/IndexedImage.h"

namespace datakit {

constexpr double kPi = 3.14159265358979323846;

// The screen step of a cell's walk in each direction, 0 down the screen and then clockwise:
// the figures face and step along it.
constexpr std::array<std::array<int, 2>, 8> kGroundSteps = {
    {{0, 32}, {-32, 16}, {-64, 0}, {-32, -16}, {0, -32}, {32, -16}, {64, 0}, {32, 16}}};

// The nearest town palette entry to a colour among the indexes first..last. Figures keep their
// parts in bands of indexes, so that the parts stay apart in the dungeon palettes too, whose
// entries there are greys as bright as their index.
std::uint8_t townIndexNear(int r, int g, int b, int first, int last);

class Painter {
  public:
    explicit Painter(encoders::IndexedImage& image) : image_(image) {}

    void ellipse(double cx, double cy, double rx, double ry, std::uint8_t colour) {
        if (rx <= 0 || ry <= 0) return;
        for (int y = top(cy - ry); y <= bottom(cy + ry); ++y) {
            for (int x = left(cx - rx); x <= right(cx + rx); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) image_.set(x, y, colour);
            }
        }
    }
    // The same ellipse turned by `angle` radians (clockwise on the screen).
    void ellipse(double cx, double cy, double rx, double ry, double angle, std::uint8_t colour) {
        if (rx <= 0 || ry <= 0) return;
        const double c = std::cos(angle), s = std::sin(angle), r = std::max(rx, ry);
        for (int y = top(cy - r); y <= bottom(cy + r); ++y) {
            for (int x = left(cx - r); x <= right(cx + r); ++x) {
                const double px = x + 0.5 - cx, py = y + 0.5 - cy;
                const double dx = (px * c + py * s) / rx, dy = (py * c - px * s) / ry;
                if (dx * dx + dy * dy <= 1.0) image_.set(x, y, colour);
            }
        }
    }
    // A line `width` pixels thick with round ends.
    void line(double x0, double y0, double x1, double y1, double width, std::uint8_t colour) {
        const double r = width / 2.0;
        const double lx = x1 - x0, ly = y1 - y0, length2 = lx * lx + ly * ly;
        for (int y = top(std::min(y0, y1) - r); y <= bottom(std::max(y0, y1) + r); ++y) {
            for (int x = left(std::min(x0, x1) - r); x <= right(std::max(x0, x1) + r); ++x) {
                const double px = x + 0.5 - x0, py = y + 0.5 - y0;
                const double t =
                    length2 > 0 ? std::clamp((px * lx + py * ly) / length2, 0.0, 1.0) : 0.0;
                const double dx = px - t * lx, dy = py - t * ly;
                if (dx * dx + dy * dy <= r * r) image_.set(x, y, colour);
            }
        }
    }
    void triangle(const double (&p)[3][2], std::uint8_t colour) {
        const double minX = std::min({p[0][0], p[1][0], p[2][0]});
        const double maxX = std::max({p[0][0], p[1][0], p[2][0]});
        const double minY = std::min({p[0][1], p[1][1], p[2][1]});
        const double maxY = std::max({p[0][1], p[1][1], p[2][1]});
        auto side = [&p](int a, int b, double x, double y) {
            return (p[b][0] - p[a][0]) * (y - p[a][1]) - (p[b][1] - p[a][1]) * (x - p[a][0]);
        };
        for (int y = top(minY); y <= bottom(maxY); ++y) {
            for (int x = left(minX); x <= right(maxX); ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                const double s0 = side(0, 1, cx, cy), s1 = side(1, 2, cx, cy),
                             s2 = side(2, 0, cx, cy);
                if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
                    image_.set(x, y, colour);
            }
        }
    }
    // A convex four-sided shape, its corners in order round it.
    void quad(const double (&p)[4][2], std::uint8_t colour) {
        const double a[3][2] = {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}};
        const double b[3][2] = {{p[0][0], p[0][1]}, {p[2][0], p[2][1]}, {p[3][0], p[3][1]}};
        triangle(a, colour);
        triangle(b, colour);
    }

  private:
    int left(double x) const { return std::max(0, static_cast<int>(std::floor(x))); }
    int right(double x) const { return std::min(image_.width - 1, static_cast<int>(x)); }
    int top(double y) const { return std::max(0, static_cast<int>(std::floor(y))); }
    int bottom(double y) const { return std::min(image_.height - 1, static_cast<int>(y)); }

    encoders::IndexedImage& image_;
};

// A point on the frame.
struct PenPoint {
    double x, y;
};

// The dark rim a figure pen draws round its rimmed shapes: a band of frame pixels, as wide at
// any size, or one in the figure's own units that grows and shrinks with it.
struct Rim {
    std::uint8_t colour = 0;
    double radius = 1.15;  // added to an ellipse's radii
    double width = 2.3;    // added to a line's width, and an edge's own
    bool scaled = false;   // in the figure's units rather than the frame's pixels
};

// Painting a figure in its own units: points relative to where it stands on the frame, y up
// the screen negative, scaled, perhaps stretched across and squashed down (a figure falling
// flat) and leaned about its feet; each shape also with a rim of a dark colour round it, so
// that the figure reads on any ground.
class FigurePen {
  public:
    FigurePen(encoders::IndexedImage& image, double x, double y, double scale, const Rim& rim)
        : paint_(image), x_(x), y_(y), s_(scale), sx_(scale), sy_(scale), rim_(rim) {}
    FigurePen(encoders::IndexedImage& image, double x, double y, double scale, std::uint8_t rim)
        : FigurePen(image, x, y, scale, Rim{rim}) {}

    // Lengths across times `across` and lengths down times `down`, on top of the scale; lines
    // keep the scale's width.
    void stretch(double across, double down) {
        sx_ = s_ * across;
        sy_ = s_ * down;
    }
    // Turned by `angle` radians about where the figure stands, clockwise on the screen.
    void lean(double angle) {
        lean_ = angle;
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
    }

    // Where a point of the figure lies on the frame.
    PenPoint at(double x, double y) const {
        const double u = x * sx_, v = y * sy_;
        return {x_ + u * cos_ - v * sin_, y_ + u * sin_ + v * cos_};
    }
    PenPoint origin() const { return {x_, y_}; }

    void ellipse(double x, double y, double rx, double ry, std::uint8_t c) {
        frameEllipse(at(x, y), rx * sx_, ry * sy_, c);
    }
    void line(double x0, double y0, double x1, double y1, double w, std::uint8_t c) {
        frameLine(at(x0, y0), at(x1, y1), width(w), c);
    }
    void line(PenPoint a, PenPoint b, double w, std::uint8_t c) { line(a.x, a.y, b.x, b.y, w, c); }
    void triangle(double ax, double ay, double bx, double by, double cx, double cy,
                  std::uint8_t c) {
        const PenPoint a = at(ax, ay), b = at(bx, by), d = at(cx, cy);
        const double p[3][2] = {{a.x, a.y}, {b.x, b.y}, {d.x, d.y}};
        paint_.triangle(p, c);
    }
    void triangle(PenPoint a, PenPoint b, PenPoint d, std::uint8_t c) {
        triangle(a.x, a.y, b.x, b.y, d.x, d.y, c);
    }
    void quad(const double (&q)[4][2], std::uint8_t c) {
        double p[4][2];
        for (int k = 0; k < 4; ++k) {
            const PenPoint a = at(q[k][0], q[k][1]);
            p[k][0] = a.x, p[k][1] = a.y;
        }
        paint_.quad(p, c);
    }
    void rimmedEllipse(double x, double y, double rx, double ry, std::uint8_t c) {
        if (rim_.scaled) {
            ellipse(x, y, rx + rim_.radius, ry + rim_.radius, rim_.colour);
        } else {
            frameEllipse(at(x, y), rx * sx_ + rim_.radius, ry * sy_ + rim_.radius, rim_.colour);
        }
        ellipse(x, y, rx, ry, c);
    }
    void rimmedLine(double x0, double y0, double x1, double y1, double w, std::uint8_t c) {
        if (rim_.scaled) {
            line(x0, y0, x1, y1, w + rim_.width, rim_.colour);
        } else {
            frameLine(at(x0, y0), at(x1, y1), width(w) + rim_.width, rim_.colour);
        }
        line(x0, y0, x1, y1, w, c);
    }
    void rimmedTriangle(double ax, double ay, double bx, double by, double cx, double cy,
                        std::uint8_t c) {
        edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay);
        triangle(ax, ay, bx, by, cx, cy, c);
    }
    void rimmedQuad(const double (&q)[4][2], std::uint8_t c) {
        for (int k = 0; k < 4; ++k) edge(q[k][0], q[k][1], q[(k + 1) % 4][0], q[(k + 1) % 4][1]);
        quad(q, c);
    }
    // The rim along one edge of a shape.
    void edge(double x0, double y0, double x1, double y1) {
        if (rim_.scaled) {
            line(x0, y0, x1, y1, rim_.width, rim_.colour);
        } else {
            frameLine(at(x0, y0), at(x1, y1), rim_.width, rim_.colour);
        }
    }

  private:
    double width(double w) const { return std::max(1.0, w * s_); }
    // An ellipse centred on a frame point, its radii in frame pixels, leaned with the figure.
    void frameEllipse(PenPoint p, double rx, double ry, std::uint8_t c) {
        if (lean_ != 0) {
            paint_.ellipse(p.x, p.y, rx, ry, lean_, c);
        } else {
            paint_.ellipse(p.x, p.y, rx, ry, c);
        }
    }
    void frameLine(PenPoint a, PenPoint b, double w, std::uint8_t c) {
        paint_.line(a.x, a.y, b.x, b.y, w, c);
    }

    Painter paint_;
    double x_, y_, s_, sx_, sy_;
    double lean_ = 0, cos_ = 1, sin_ = 0;
    Rim rim_;
};

}  // namespace datakit
