/*
 * Keeps the game's picture as one byte per pixel and draws lines, text, fills, ovals and saved
 * blocks into it. Single pixels go through a clipped plot, while text cells, spans and floods
 * write the pixel rows directly after their own bounds checks. Each path raises a shared version
 * number only when a pixel's value really changes, and the shell compares that number to decide
 * whether the picture must be presented again. Pen colour, pen position, fill pattern and fill
 * colour stay set between calls, so the order of calls decides how a shape looks.
 */
#include "shell/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "shell/Font.h"

namespace zx {

namespace {

// Keeps the low four bits, so 17 becomes 1 and -1 becomes 15; a number out of range wraps instead
// of failing.
std::uint8_t ToColour(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

bool OnScreen(int x, int y) { return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight; }

}  // namespace

Surface::Surface() : pixels_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0) {}

// The shell calls this when graphics open. The pen position needs no line of its own, because
// ClearScreen puts it back to the corner.
void Surface::Reset() {
    ClearScreen();
    pen_ = White;
    fillPattern_ = SolidFill;
    fillColour_ = White;
}

void Surface::Plot(int x, int y, std::uint8_t colour) {
    if (!OnScreen(x, y)) return;
    std::uint8_t& p = pixels_[static_cast<std::size_t>(y) * kScreenWidth + x];
    // Redrawing a pixel in the colour it already has must leave the version alone, or a screen
    // that repaints itself unchanged would be presented again.
    if (p != colour) {
        p = colour;
        ++version_;
    }
}

// Off-screen positions read as 0, so callers such as SaveRect may reach past the edges.
std::uint8_t Surface::Pixel(int x, int y) const {
    return OnScreen(x, y) ? pixels_[static_cast<std::size_t>(y) * kScreenWidth + x] : 0;
}

void Surface::PutPixel(int x, int y, int colour) { Plot(x, y, ToColour(colour)); }

void Surface::ClearScreen() {
    // Nothing drawn since the last clear: it is black still. Otherwise fill
    // without looking first; a scan costs more than the fill.
    if (version_ != clearedAt_) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        // Both counters take the new value, so a second clear finds them equal and skips the fill.
        // This holds only as long as every drawing that changes a pixel raises version_.
        clearedAt_ = ++version_;
    }
    penX_ = 0;
    penY_ = 0;
}

void Surface::SetPenColour(int colour) { pen_ = ToColour(colour); }

// Only the set bits of a glyph are drawn; whatever lies behind the letter shows through. x and y
// are the top-left corner of the first cell, and there is no line wrap.
void Surface::DrawText(int x, int y, std::string_view cp437) {
    bool changed = false;
    for (const char ch : cp437) {
        const Glyph8& glyph = GlyphOf(static_cast<std::uint8_t>(ch));
        if (x >= 0 && y >= 0 && x + 8 <= kScreenWidth && y + 8 <= kScreenHeight) {
            // A cell wholly on the screen: no clipping per pixel.
            for (int row = 0; row < 8; ++row) {
                std::uint8_t* line =
                    &pixels_[static_cast<std::size_t>(y + row) * kScreenWidth + static_cast<std::size_t>(x)];
                for (int column = 0; column < 8; ++column) {
                    // 0x80 is the leftmost column of the cell, so a row byte of 0xC0 sets columns
                    // 0 and 1.
                    if ((glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) && line[column] != pen_) {
                        line[column] = pen_;
                        changed = true;
                    }
                }
            }
        } else {
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 8; ++column) {
                    if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) PlotPen(x + column, y + row);
                }
            }
        }
        x += 8;
    }
    // One step for all the cells written directly, however many pixels changed. Cells crossing an
    // edge go through PlotPen instead and do not set this flag.
    if (changed) ++version_;
}

void Surface::DrawLine(int x1, int y1, int x2, int y2) {
    // Bresenham, both end points included.
    const int dx = std::abs(x2 - x1);
    // Kept negative so that one error term serves both axes. From (0,0) to (4,2), dx is 4, dy is
    // -2 and error starts at 2; the points are (0,0), (1,1), (2,1), (3,2), (4,2).
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        PlotPen(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        // Taken once before both tests, since the first branch changes error and the second must
        // still judge the old value. Both may apply, which gives a diagonal step.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void Surface::MovePen(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// Leaves the pen at the end point, so successive calls draw a connected outline, as DrawBoxOutline
// does.
void Surface::DrawLineTo(int x, int y) {
    DrawLine(penX_, penY_, x, y);
    MovePen(x, y);
}

void Surface::SetFill(int pattern, int colour) {
    // Only the empty and the solid pattern exist here; the game fills
    // solid throughout, so any other pattern number fills solid too.
    fillPattern_ = pattern == EmptyFill ? EmptyFill : SolidFill;
    fillColour_ = ToColour(colour);
}

// The empty pattern paints black over what is there; it does not leave the area untouched.
std::uint8_t Surface::FillColourAt() const { return fillPattern_ == EmptyFill ? std::uint8_t{Black} : fillColour_; }

// Expects x1 <= x2 and does not swap them. A span wholly beside the screen is clipped to x1 > x2
// and draws nothing.
void Surface::FillSpan(int x1, int x2, int y) {
    const std::uint8_t colour = FillColourAt();
    // Must come before the row pointer is formed, which would otherwise index outside the pixels.
    if (y < 0 || y >= kScreenHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kScreenWidth - 1);
    std::uint8_t* line = &pixels_[static_cast<std::size_t>(y) * kScreenWidth];
    bool changed = false;
    for (int x = x1; x <= x2; ++x) {
        if (line[x] != colour) {
            line[x] = colour;
            changed = true;
        }
    }
    if (changed) ++version_;
}

void Surface::FillBox(int left, int top, int right, int bottom) {
    // Corners may come in either order; they are sorted before clipping, because each clamp below
    // assumes which side it holds.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kScreenWidth - 1);
    bottom = std::min(bottom, kScreenHeight - 1);
    for (int y = top; y <= bottom; ++y) FillSpan(left, right, y);
}

// Fills everything reachable from the start by horizontal and vertical steps until the border
// colour or the screen edge. Other colours inside are painted over, and a start on the border or
// off screen does nothing.
void Surface::FloodRegion(int x, int y, int borderColour) {
    const std::uint8_t border = ToColour(borderColour);
    if (!OnScreen(x, y) || Pixel(x, y) == border) return;
    const std::uint8_t colour = FillColourAt();
    // Scanline fill with an explicit stack and a visited map: no
    // recursion, and a fill colour that differs from the border still ends.
    std::vector<bool> visited(pixels_.size(), false);
    auto open = [&](int px, int py) {
        if (!OnScreen(px, py)) return false;
        const std::size_t at = static_cast<std::size_t>(py) * kScreenWidth + static_cast<std::size_t>(px);
        return !visited[at] && pixels_[at] != border;
    };
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        // Several seeds can lead into the same run, so one may already be filled when its turn
        // comes.
        if (!open(sx, sy)) continue;
        int left = sx;
        while (open(left - 1, sy)) --left;
        int right = sx;
        while (open(right + 1, sy)) ++right;
        const std::size_t line = static_cast<std::size_t>(sy) * kScreenWidth;
        bool changed = false;
        for (std::size_t at = line + static_cast<std::size_t>(left); at <= line + static_cast<std::size_t>(right);
             ++at) {
            visited[at] = true;
            if (pixels_[at] != colour) {
                pixels_[at] = colour;
                changed = true;
            }
        }
        if (changed) ++version_;
        for (const int ny : {sy - 1, sy + 1}) {
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                // One seed per open run is enough, since the run is widened both ways when popped.
                // If columns 2, 3, 5 and 6 are open beside a run from 2 to 6, the seeds are 2 and
                // 5.
                if (o && !inRun) stack.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
}

void Surface::DrawCircle(int x, int y, int radius) {
    if (radius < 0) radius = -radius;
    // Midpoint circle: an 8-connected, closed outline.
    int px = radius;
    int py = 0;
    int error = 1 - radius;
    while (px >= py) {
        // One eighth of the circle is computed and mirrored. For radius 3 the computed offsets are
        // (3,0), (3,1) and (2,2); radius 0 gives just the centre.
        const int points[8][2] = {{px, py},   {py, px},   {-py, px}, {-px, py},
                                  {-px, -py}, {-py, -px}, {py, -px}, {px, -py}};
        for (const auto& p : points) PlotPen(x + p[0], y + p[1]);
        ++py;
        if (error < 0) {
            error += 2 * py + 1;
        } else {
            --px;
            error += 2 * (py - px) + 1;
        }
    }
}

// Returns offsets from the centre, not screen positions, in no order around the curve and with
// repeats on the axes. Radii 2 and 1 give the quadrant (0,1), (1,1), (2,0).
std::vector<std::pair<int, int>> Surface::EllipsePoints(int xRadius, int yRadius) const {
    xRadius = std::abs(xRadius);
    yRadius = std::abs(yRadius);
    std::vector<std::pair<int, int>> quadrant;
    // A zero radius flattens the ellipse to a straight line, or to a single point when both are
    // zero.
    if (xRadius == 0 || yRadius == 0) {
        for (int i = 0; i <= xRadius; ++i) quadrant.emplace_back(i, 0);
        for (int i = 0; i <= yRadius; ++i) quadrant.emplace_back(0, i);
    } else {
        // Midpoint ellipse in 64-bit arithmetic; first quadrant, y down.
        const std::int64_t a2 = static_cast<std::int64_t>(xRadius) * xRadius;
        const std::int64_t b2 = static_cast<std::int64_t>(yRadius) * yRadius;
        std::int64_t px = 0;
        std::int64_t py = yRadius;
        std::int64_t dx = 0;
        std::int64_t dy = 2 * a2 * py;
        // The midpoint test contains a quarter of a2; multiplying by 4 keeps it whole, so every
        // later step of d1 and d2 carries the same factor.
        std::int64_t d1 = 4 * b2 - 4 * a2 * yRadius + a2;  // scaled by 4
        // While the curve is flatter than a diagonal, x advances each time and y sometimes; the
        // second loop swaps the roles, so no row is skipped on the steep part.
        while (dx < dy) {
            quadrant.emplace_back(static_cast<int>(px), static_cast<int>(py));
            ++px;
            dx += 2 * b2;
            if (d1 < 0) {
                d1 += 4 * (dx + b2);
            } else {
                --py;
                dy -= 2 * a2;
                d1 += 4 * (dx - dy + b2);
            }
        }
        // The decision value is worked out afresh from the point reached, because this loop tests
        // half a step in x and a whole one in y.
        std::int64_t d2 = b2 * (2 * px + 1) * (2 * px + 1) + 4 * a2 * (py - 1) * (py - 1) - 4 * a2 * b2;
        while (py >= 0) {
            quadrant.emplace_back(static_cast<int>(px), static_cast<int>(py));
            --py;
            dy -= 2 * a2;
            if (d2 > 0) {
                d2 += 4 * (a2 - dy);
            } else {
                ++px;
                dx += 2 * b2;
                d2 += 4 * (dx - dy + a2);
            }
        }
    }
    std::vector<std::pair<int, int>> all;
    all.reserve(quadrant.size() * 4);
    for (auto [qx, qy] : quadrant) {
        all.emplace_back(qx, qy);
        all.emplace_back(-qx, qy);
        all.emplace_back(qx, -qy);
        all.emplace_back(-qx, -qy);
    }
    return all;
}

void Surface::DrawArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    const bool whole = std::abs(endAngle - startAngle) >= 360;
    const int start = ((startAngle % 360) + 360) % 360;
    // The sweep is brought into 0 to 359, so an arc may cross zero: from 350 to 10 gives start 350
    // and sweep 20.
    const int sweep = whole ? 360 : (((endAngle - startAngle) % 360) + 360) % 360;
    for (auto [dx, dy] : EllipsePoints(xRadius, yRadius)) {
        if (!whole) {
            // Angles are in degrees, counterclockwise from the right; dy is negated because screen
            // rows grow downward.
            double angle = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / M_PI;
            if (angle < 0) angle += 360.0;
            // Distance from the start angle, going counterclockwise. With start 350 and sweep 20,
            // a point at 5 degrees gives 15 and is drawn, one at 340 gives 350 and is left out.
            double from = angle - start;
            if (from < 0) from += 360.0;
            if (from > sweep) continue;
        }
        PlotPen(x + dx, y + dy);
    }
}

void Surface::FillOval(int x, int y, int xRadius, int yRadius) {
    const auto outline = EllipsePoints(xRadius, yRadius);
    const int ry = std::abs(yRadius);
    // One entry per row, with dy shifted by ry to index from 0. The starting values are reversed
    // extremes, so a row without outline points is skipped below.
    std::vector<int> minX(2 * ry + 1, 1 << 30);
    std::vector<int> maxX(2 * ry + 1, -(1 << 30));
    for (auto [dx, dy] : outline) {
        minX[dy + ry] = std::min(minX[dy + ry], dx);
        maxX[dy + ry] = std::max(maxX[dy + ry], dx);
    }
    for (int dy = -ry; dy <= ry; ++dy) {
        if (minX[dy + ry] <= maxX[dy + ry]) FillSpan(x + minX[dy + ry], x + maxX[dy + ry], y + dy);
    }
    // The outline in the pen colour comes last, since the spans include the edge pixels and would
    // cover it.
    for (auto [dx, dy] : outline) PlotPen(x + dx, y + dy);
}

// Four bytes of header plus one byte per pixel, both corners included: (0,0) to (9,4) needs 4 + 10
// * 5 = 54.
std::size_t Surface::RectImageSize(int left, int top, int right, int bottom) {
    const std::size_t width = static_cast<std::size_t>(std::abs(right - left)) + 1;
    const std::size_t height = static_cast<std::size_t>(std::abs(bottom - top)) + 1;
    return 4 + width * height;
}

void Surface::SaveRect(int left, int top, int right, int bottom, std::span<std::uint8_t> block) const {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    // Each side must fit the header's 16-bit field. The check precedes any write, so a block that
    // fails is left as it was.
    if (block.size() < RectImageSize(left, top, right, bottom) || width > 0xFFFF || height > 0xFFFF) {
        throw std::length_error("SaveRect: block too small");
    }
    // Low byte first, as RestoreRect reads it: a width of 300 is stored as 44, 1.
    block[0] = static_cast<std::uint8_t>(width & 0xFF);
    block[1] = static_cast<std::uint8_t>(width >> 8);
    block[2] = static_cast<std::uint8_t>(height & 0xFF);
    block[3] = static_cast<std::uint8_t>(height >> 8);
    std::size_t i = 4;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) block[i++] = Pixel(x, y);
    }
}

void Surface::RestoreRect(int x, int y, std::span<const std::uint8_t> block, int mode) {
    // A block too short for its header, or below for the size the header claims, draws nothing and
    // raises no error, unlike SaveRect.
    if (block.size() < 4) return;
    const int width = block[0] | (block[1] << 8);
    const int height = block[2] | (block[3] << 8);
    if (block.size() < 4 + static_cast<std::size_t>(width) * height) return;
    std::size_t i = 4;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t source = block[i++];
            const std::uint8_t here = Pixel(x + column, y + row);
            std::uint8_t out = source;
            switch (mode) {
                // Combining by exclusive or is its own inverse: restoring the same block twice at
                // one place brings back the earlier picture.
                case 1: out = here ^ source; break;
                case 2: out = here | source; break;
                case 3: out = here & source; break;
                // Inverting sets the high bits too, so the result is cut back to a colour number:
                // 5 becomes 10.
                case 4: out = ToColour(~source); break;
                default: break;
            }
            Plot(x + column, y + row, out);
        }
    }
}

}  // namespace zx
